/*
 * Edits a start time and a second value whose meaning depends on the type. The type decides which
 * control is shown in the constructor and how store converts it back, so a new type needs a case
 * in both switches and, if it is a number, in valueLimit. The caller's object is written only by
 * store. Deleting merely ends the dialog with its own result, and the caller does the removing.
 */
#include "editors/lighting/EditSwitchingPoint.h"
#include "widgets/ClampingSpinBox.h"

#include "widgets/MinuteOfDayEdit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

// Kept apart from QDialog's Rejected (0) and Accepted (1), since run tells the endings apart by
// this number.
constexpr int kDeleteResult = 3;

// The values are compared with the type number handed in by the caller, so they must not be
// renumbered; the gaps fall into the default cases.
enum Type : std::uint8_t
{
    StartAndEnd = 0,
    StartAndDuration = 1,
    StartAndAmount = 3,
    StartOnly = 4,
    StartAndPortions = 6,
};

} // namespace

// A type whose value is a number needs a limit of at least 1, because the result is the upper
// bound of a std::clamp that starts at 1.
int CEditSwitchingPoint::valueLimit(std::uint8_t type)
{
    switch (type) {
    case StartAndDuration:
        return 300;
    case StartAndAmount:
        return 1000;
    case StartAndPortions:
        return 10;
    default:
        return 0;
    }
}

CEditSwitchingPoint::CEditSwitchingPoint(QWidget* parent, CSwitchtime* time, std::uint8_t type,
                                         bool showDelete)
    : CEditorDialog(parent, tr("Schaltzeit")), m_time(time), m_type(type)
{
    auto* grid = new QGridLayout;
    m_start = new widgets::MinuteOfDayEdit;
    m_start->setObjectName(QStringLiteral("start"));
    m_start->setMinuteOfDay(time->start);
    grid->addWidget(new QLabel(tr("Start")), 0, 0);
    grid->addWidget(m_start, 0, 1);

    m_label = new QLabel;
    m_end = new widgets::MinuteOfDayEdit;
    m_end->setObjectName(QStringLiteral("end"));
    m_value = new CClampingSpinBox;
    m_value->setObjectName(QStringLiteral("value"));
    // A QSpinBox ends at 99 by default and would cut a duration of 300; the range is left wide and
    // holdWithin sets the real one.
    m_value->setRange(-100000, 100000);
    // valueChanged then waits until typing is finished, so the 2 on the way to 250 is not
    // reported.
    m_value->setKeyboardTracking(false);
    // The duration is counted in seconds.
    auto* seconds = new QLabel(tr("s"));
    grid->addWidget(m_label, 1, 0);
    // The end time and the number share one grid cell; each known type hides at least one of them.
    grid->addWidget(m_end, 1, 1);
    grid->addWidget(m_value, 1, 1);
    grid->addWidget(seconds, 1, 2);
    grid->setColumnStretch(3, 1);
    contentLayout()->addLayout(grid);

    seconds->setVisible(type == StartAndDuration);
    const int limit = valueLimit(type);
    switch (type) {
    case StartAndEnd:
        m_label->setText(tr("Ende"));
        m_end->setMinuteOfDay(time->second);
        m_value->hide();
        break;
    case StartAndDuration:
    case StartAndAmount:
    case StartAndPortions:
        m_label->setText(type == StartAndDuration ? tr("Dauer")
                         : type == StartAndAmount ? tr("Menge/Dosierung [mL]")
                                                  : tr("Futterportionen"));
        // A stored 0 is shown as 1 and a duration of 500 as 300, and OK stores the number shown.
        m_value->setValue(std::clamp<int>(time->second, 1, limit));
        m_end->hide();
        holdWithin(m_value, 1, limit);
        break;
    case StartOnly:
        m_label->hide();
        m_end->hide();
        m_value->hide();
        break;
    default:
        // Both fields as laid out, neither of them stored.
        m_label->setText(tr("Ende"));
        m_value->setValue(0);
        m_end->setMinuteOfDay(0);
        break;
    }

    m_delete = buttons()->addButton(tr("&Löschen"), QDialogButtonBox::DestructiveRole);
    m_delete->setVisible(showDelete);
    connect(m_delete, &QPushButton::clicked, this, [this] { done(kDeleteResult); });
}

// Closing the dialog in any way other than OK or delete counts as Cancel.
EditResult CEditSwitchingPoint::run()
{
    const int r = exec();
    if (r == QDialog::Accepted)
        return EditResult::Ok;
    return r == kDeleteResult ? EditResult::Delete : EditResult::Cancel;
}

// The start is stored for every type, including those the switch does not know.
void CEditSwitchingPoint::store()
{
    m_time->start = static_cast<std::uint16_t>(m_start->minuteOfDay());
    switch (m_type) {
    case StartAndEnd:
        m_time->second = static_cast<std::uint16_t>(m_end->minuteOfDay());
        break;
    case StartAndDuration:
    case StartAndAmount:
    case StartAndPortions:
        // The clamp also guarantees that the number fits 16 bits, as the largest limit is 1000.
        m_time->second = static_cast<std::uint16_t>(std::clamp(m_value->value(), 1, valueLimit(m_type)));
        break;
    case StartOnly:
        m_time->second = 0;
        break;
    default:
        break;
    }
}
