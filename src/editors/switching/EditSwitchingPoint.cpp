/*
 * Edits one switching time whose second number changes its meaning with the mode. Mode 0 shows an
 * end time, modes 1, 3 and 6 a number with a limit, and the others the start alone. upperLimit()
 * decides this for both the constructor and store(), so what is shown and what is written agree.
 * Deleting is reported through the dialog's result code.
 */
#include "editors/switching/EditSwitchingPoint.h"

#include "widgets/CEditEx.h"
#include "widgets/MinuteOfDayEdit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace {

// The upper limit of the value a mode edits; 0 for the modes without one.
int upperLimit(int type)
{
    switch (type) {
    case 1:
        return 300;
    case 3:
        return 1000;
    case 6:
        return 10;
    default:
        return 0;
    }
}

// Tries the user's locale first and then the C locale, and cuts off fractions: with a decimal
// comma "2,5" gives 2. Unreadable or empty text gives 0, which store() raises to 1.
int wholeNumber(const QLineEdit* edit)
{
    bool ok = false;
    double v = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(edit->text().trimmed(), &ok);
    return ok ? static_cast<int>(v) : 0;
}

} // namespace

CEditSwitchingPoint::CEditSwitchingPoint(QWidget* parent, CSwitchtime& time, int type, bool showDelete)
    : CEditorDialog(parent, tr("Schaltzeit")), m_time(time), m_type(type)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Start"), this), 0, 0);
    m_start = new widgets::MinuteOfDayEdit(this);
    m_start->setObjectName(QStringLiteral("start"));
    m_start->setMinuteOfDay(time.start);
    grid->addWidget(m_start, 0, 1);
    m_label = new QLabel(this);
    grid->addWidget(m_label, 1, 0);
    m_end = new widgets::MinuteOfDayEdit(this);
    m_end->setObjectName(QStringLiteral("end"));
    m_value = new widgets::CEditEx(this);
    m_value->setObjectName(QStringLiteral("value"));
    grid->addWidget(m_end, 1, 1);
    grid->addWidget(m_value, 1, 2);
    grid->setColumnStretch(3, 1);
    contentLayout()->addLayout(grid);

    const int limit = upperLimit(type);
    m_end->setVisible(type == 0);
    m_value->setVisible(limit > 0);
    m_label->setVisible(type == 0 || limit > 0);
    switch (type) {
    case 0:
        m_label->setText(tr("Ende"));
        m_end->setMinuteOfDay(time.value);
        break;
    case 1:
        m_label->setText(tr("Dauer"));
        break;
    case 3:
        m_label->setText(tr("Menge/Dosierung [mL]"));
        break;
    case 6:
        m_label->setText(tr("Futterportionen"));
        break;
    default:
        break;
    }
    if (limit > 0) {
        // A stored value outside the mode's range is shown at the nearest limit, for example 0 as
        // 1.
        m_value->setText(QString::number(std::clamp<int>(time.value, 1, limit)));
        holdWithin(m_value, 1, limit);
    }
    m_delete = buttons()->addButton(tr("&Löschen"), QDialogButtonBox::DestructiveRole);
    m_delete->setVisible(showDelete);
    // The result 3 differs from QDialog::Rejected (0) and QDialog::Accepted (1), so the caller can
    // tell a deletion apart.
    connect(m_delete, &QPushButton::clicked, this, [this] { done(kDelete); });
}

// The value is limited again here: in mode 3 a typed 1500 is stored as 1000. Mode 4 clears the
// value, while the remaining modes without a value field leave it as it was.
void CEditSwitchingPoint::store()
{
    m_time.start = static_cast<std::uint16_t>(m_start->minuteOfDay());
    if (m_type == 0)
        m_time.value = static_cast<std::uint16_t>(m_end->minuteOfDay());
    else if (upperLimit(m_type) > 0)
        m_time.value = static_cast<std::uint16_t>(std::clamp(wholeNumber(m_value), 1, upperLimit(m_type)));
    else if (m_type == 4)
        m_time.value = 0;
}
