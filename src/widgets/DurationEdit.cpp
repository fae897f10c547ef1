/*
 * Maps whole seconds onto the time of day that the base class edits, with m_setting muting
 * secondsChanged while code changes the value.
 */
#include "widgets/DurationEdit.h"

#include "widgets/TimeValues.h"

namespace widgets {

DurationEdit::DurationEdit(QWidget* parent) : SectionTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("H:mm:ss"));
    setTimeRange(QTime(0, 0), QTime(23, 59, 59));
    setTime(QTime(0, 0));
    setKeyboardTracking(false);
    connect(this, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (!m_setting)
            Q_EMIT secondsChanged(secondsFromTime(time));
    });
}

int DurationEdit::seconds() const
{
    return secondsFromTime(time());
}

void DurationEdit::setSeconds(int seconds)
{
    m_setting = true;
    setTime(timeFromSeconds(seconds));
    m_setting = false;
}

void DurationEdit::setSecondsRange(int minimum, int maximum)
{
    // A new range can push the current time to its nearest limit, which would otherwise be sent as
    // the user's change.
    m_setting = true;
    setTimeRange(timeFromSeconds(minimum), timeFromSeconds(maximum));
    m_setting = false;
}

} // namespace widgets
