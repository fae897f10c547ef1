/*
 * Maps a time picker's value to a minute number and back. Changes made by the program run with
 * m_setting raised, so the timeChanged handler passes on only the others.
 */
#include "widgets/MinuteOfDayEdit.h"

#include "widgets/TimeValues.h"

namespace widgets {

MinuteOfDayEdit::MinuteOfDayEdit(QWidget* parent) : SectionTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm"));
    setTimeRange(QTime(0, 0), QTime(23, 59));
    setTime(QTime(0, 0));
    setKeyboardTracking(false);
    connect(this, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (!m_setting)
            Q_EMIT minuteChanged(minuteOfDayFromTime(time));
    });
}

int MinuteOfDayEdit::minuteOfDay() const
{
    return minuteOfDayFromTime(time());
}

void MinuteOfDayEdit::setMinuteOfDay(int minuteOfDay)
{
    m_setting = true;
    setTime(timeFromMinuteOfDay(minuteOfDay));
    m_setting = false;
}

void MinuteOfDayEdit::setMinuteRange(int minimum, int maximum)
{
    // A narrower range can move the current time, which would send timeChanged; the flag keeps
    // that silent too.
    m_setting = true;
    setTimeRange(timeFromMinuteOfDay(minimum), timeFromMinuteOfDay(maximum));
    m_setting = false;
}

} // namespace widgets
