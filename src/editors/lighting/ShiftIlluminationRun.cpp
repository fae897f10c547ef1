/*
 * Asks for an amount of time and a direction and hands them back as one signed number of minutes.
 * It moves no points itself; the caller applies the result. The pointer must stay valid until the
 * dialog has closed.
 */
#include "editors/lighting/ShiftIlluminationRun.h"

#include "widgets/MinuteOfDayEdit.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

CShiftIlluminationRun::CShiftIlluminationRun(QWidget* parent, int* minutes)
    : CEditorDialog(parent, tr("Beleuchtungsverlauf verschieben")), m_minutes(minutes)
{
    auto* text = new QLabel(
        tr("Mit dieser Funktion können Sie alle Punkte eines Beleuchtungsverlaufs auf einmal verschieben."));
    text->setWordWrap(true);
    contentLayout()->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Um diese Zeit")));
    m_time = new widgets::MinuteOfDayEdit;
    m_time->setObjectName(QStringLiteral("time"));
    // The same limit holds for both directions, so the result lies between -720 and 720.
    m_time->setMinuteRange(0, 720);
    m_time->setMinuteOfDay(0);
    row->addWidget(m_time);
    m_earlier = new QRadioButton(tr("früher"));
    m_later = new QRadioButton(tr("später"));
    m_earlier->setChecked(true);
    row->addWidget(m_earlier);
    row->addWidget(m_later);
    row->addStretch();
    contentLayout()->addLayout(row);
    buttons()->button(QDialogButtonBox::Ok)->setText(tr("Jetzt verschieben"));
}

void CShiftIlluminationRun::store()
{
    // 01:30 with "früher" gives -90, with "später" 90; 00:00 gives 0 either way. The radio buttons
    // exclude each other, so asking one is enough.
    const int m = m_time->minuteOfDay();
    *m_minutes = m_earlier->isChecked() ? -m : m;
}
