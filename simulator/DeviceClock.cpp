#include "DeviceClock.h"

#include <QDateTime>

namespace {
constexpr qint64 kDay = 86400;

QDateTime epoch()
{
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
}
} // namespace

CDeviceClock::CDeviceClock(qint64 behindSeconds)
{
    // The local wall time, taken as if it were UTC, counts the device's seconds.
    const QDateTime local = QDateTime::currentDateTime();
    const QDateTime wall(local.date(), local.time(), Qt::UTC);
    m_offset = epoch().secsTo(wall) - behindSeconds;
    m_running.start();
}

qint64 CDeviceClock::now() const
{
    return m_offset + m_running.elapsed() / 1000;
}

void CDeviceClock::setNow(qint64 seconds)
{
    m_offset = seconds - m_running.elapsed() / 1000;
}

int CDeviceClock::minuteOfDay() const
{
    return static_cast<int>((now() % kDay) / 60);
}

int CDeviceClock::day() const
{
    return static_cast<int>(now() / kDay);
}

qint64 CDeviceClock::utcSeconds(int timeZoneHours) const
{
    return epoch().toSecsSinceEpoch() + now() - timeZoneHours * 3600LL;
}

void CDeviceClock::setMinuteOfDay(int minute)
{
    // The seconds start again at 0, as on a device whose clock was set.
    setNow(day() * kDay + qBound(0, minute, 1439) * 60LL);
}

void CDeviceClock::setDay(int day)
{
    setNow(qMax(0, day) * kDay + (now() % kDay));
}
