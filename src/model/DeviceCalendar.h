#pragma once

// How devices count days and minutes. A device day counts days from
// 1 January 2000 (day 0); the devices take every fourth year from 2000 as a
// leap year, 2100 included.

#include <QDate>
#include <QDateTime>

#include <cstdint>

namespace model {

// hour x 60 + minute; an invalid time gives 65535 x 60 + 65535.
[[nodiscard]] std::uint32_t TimeToMinuteOfDay(const QDateTime& time);
[[nodiscard]] QDate DeviceDayToDate(int deviceDay);
[[nodiscard]] std::uint16_t DateToDeviceDay(const QDate& date);
// The first and the last date a device day can name (day 0 and day 65535).
[[nodiscard]] QDate FirstDeviceDate();
[[nodiscard]] QDate LastDeviceDate();
// 0-based day of the year with February always 28 days long.
[[nodiscard]] int DayOfYear(int day, int month);
// The production date parameter: a decimal DDMMYY number.
[[nodiscard]] QDate ProductionDateFromValue(std::uint32_t value);

// The nearest integer, halves away from zero.
[[nodiscard]] long long nearest(double value);

} // namespace model
