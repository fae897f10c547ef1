/*
 * Converts between QTime and whole minutes or seconds; an invalid QTime counts as 0.
 */
#include "widgets/TimeValues.h"

#include <algorithm>

namespace widgets {

QTime timeFromMinuteOfDay(int minuteOfDay)
{
    // 1439 gives 23:59, while 1440 falls back to 00:00 instead of clamping.
    if (minuteOfDay < 0 || minuteOfDay >= kMinutesPerDay)
        return QTime(0, 0);
    return QTime(minuteOfDay / 60, minuteOfDay % 60);
}

int minuteOfDayFromTime(QTime time)
{
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}

QTime timeFromSeconds(int seconds)
{
    // 90000 becomes 86399, which is 23:59:59.
    seconds = std::clamp(seconds, 0, 24 * 3600 - 1);
    return QTime(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int secondsFromTime(QTime time)
{
    return time.isValid() ? time.hour() * 3600 + time.minute() * 60 + time.second() : 0;
}

} // namespace widgets
