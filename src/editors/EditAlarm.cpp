/*
 * Shows the eight bits of the alarm byte as two rows of four check boxes and puts them together
 * again in store(). The caller's byte must outlive the dialog, which keeps a reference to it.
 */
#include "editors/EditAlarm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CEditAlarm::CEditAlarm(QWidget* parent, std::uint8_t& alarm)
    : CEditorDialog(parent, tr("Alarm")), m_alarm(alarm)
{
    contentLayout()->addWidget(new QLabel(tr("Alarmüberwachung abschalten bei"), this));
    auto* grid = new QGridLayout;
    const QString rows[] = {tr("Wartung"), tr("Futterpause")};
    for (int r = 0; r < 2; ++r) {
        grid->addWidget(new QLabel(rows[r], this), r, 0);
        for (int n = 0; n < 4; ++n) {
            auto* box = new QCheckBox(QString::number(n + 1), this);
            // Feed pause 3 is row 1, box 2, which gives bit 6.
            const int bit = r * 4 + n;
            box->setChecked((alarm >> bit) & 1U);
            m_boxes[static_cast<std::size_t>(bit)] = box;
            grid->addWidget(box, r, n + 1);
        }
    }
    grid->setColumnStretch(5, 1);
    contentLayout()->addLayout(grid);
}

void CEditAlarm::store()
{
    // Can start from 0 because every bit has a box, so none is lost.
    std::uint8_t value = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (m_boxes[static_cast<std::size_t>(bit)]->isChecked())
            value |= static_cast<std::uint8_t>(1U << bit);
    }
    m_alarm = value;
}
