/*
 * Converts between calendar dates and the day, minute and production-date numbers of the devices.
 * DeviceDayToDate and DateToDeviceDay walk over years and months with the same two length helpers,
 * so a change to the leap-year rule reaches both. DayOfYear keeps a table of its own, because its
 * February has 28 days in any year.
 */
#include "model/DeviceCalendar.h"

#include <cmath>

namespace model {
namespace {

int daysInYear(int year)
{
    return (year - 2000) % 4 == 0 ? 366 : 365;
}

int daysInMonth(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && daysInYear(year) == 366)
        return 29;
    return lengths[month - 1];
}

} // namespace

std::uint32_t TimeToMinuteOfDay(const QDateTime& time)
{
    if (!time.isValid())
        return 65535u * 60u + 65535u;
    return static_cast<std::uint32_t>(time.time().hour() * 60 + time.time().minute());
}

QDate DeviceDayToDate(int deviceDay)
{
    int year = 2000;
    // Negative days count as day 0. Day 59 passes January (31), leaves 28, which is less than the
    // 29 of February 2000, and so gives 29 February.
    int left = std::max(deviceDay, 0);
    while (left >= daysInYear(year)) {
        left -= daysInYear(year);
        ++year;
    }
    int month = 1;
    while (left >= daysInMonth(year, month)) {
        left -= daysInMonth(year, month);
        ++month;
    }
    return QDate(year, month, left + 1);
}

std::uint16_t DateToDeviceDay(const QDate& date)
{
    // Such dates give the same 0 as 1 January 2000.
    if (!date.isValid() || date.year() < 2000)
        return 0;
    int days = 0;
    for (int year = 2000; year < date.year(); ++year)
        days += daysInYear(year);
    for (int month = 1; month < date.month(); ++month)
        days += daysInMonth(date.year(), month);
    days += date.day() - 1;
    return static_cast<std::uint16_t>(days);
}

QDate FirstDeviceDate()
{
    return QDate(2000, 1, 1);
}

QDate LastDeviceDate()
{
    return DeviceDayToDate(65535);
}

int DayOfYear(int day, int month)
{
    // Eleven lengths are enough, since just the months before the given one are added: 1 March
    // gives 0 + 31 + 28 = 59.
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    int result = day - 1;
    for (int m = 1; m < month && m <= 11; ++m)
        result += lengths[m - 1];
    return result;
}

QDate ProductionDateFromValue(std::uint32_t value)
{
    // 150307 splits into day 15, month 3 and year 2007.
    const int day = static_cast<int>(value / 10000);
    const int month = static_cast<int>((value / 100) % 100);
    const int year = 2000 + static_cast<int>(value % 100);
    return QDate(year, month, day);
}

long long nearest(double value)
{
    return std::llround(value);
}

} // namespace model
