#pragma once

// Times of day and durations as the devices keep them, and as pickers show them.
//
// A device keeps a time of day as a minute of day (hour x 60 + minute). A
// value of 1440 or more has an hour above 23 and is shown as 00:00. Durations
// are whole seconds.

#include <QTime>

namespace widgets {

inline constexpr int kMinutesPerDay = 1440;

// The time a picker shows for a minute of day; 00:00 for values outside the day.
[[nodiscard]] QTime timeFromMinuteOfDay(int minuteOfDay);
// Hour x 60 + minute; seconds are dropped.
[[nodiscard]] int minuteOfDayFromTime(QTime time);

// A duration of up to 23:59:59 as a time; longer or negative ones clamp.
[[nodiscard]] QTime timeFromSeconds(int seconds);
[[nodiscard]] int secondsFromTime(QTime time);

} // namespace widgets
