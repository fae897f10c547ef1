#pragma once
#include <QElapsedTimer>
#include <QtGlobal>

// The clock of a simulated device: its own time, running at real time from
// where it was last set. The time control moves it on without waiting.
class CDeviceClock
{
public:
    // Starts at the PC's local time less `behindSeconds`: a device that nobody
    // set for a while runs a little behind.
    explicit CDeviceClock(qint64 behindSeconds = 0);

    // Minutes since midnight, and days since 1 January 2000, as the device counts them.
    [[nodiscard]] int minuteOfDay() const;
    [[nodiscard]] int day() const;
    // The device's time as seconds since 1970 in UTC, for its time stamps.
    [[nodiscard]] qint64 utcSeconds(int timeZoneHours) const;

    void setMinuteOfDay(int minute);
    void setDay(int day);
    void advance(qint64 seconds) { m_offset += seconds; }

private:
    // Seconds since 1 January 2000, 00:00, in the device's local time.
    [[nodiscard]] qint64 now() const;
    void setNow(qint64 seconds);

    QElapsedTimer m_running;
    qint64 m_offset = 0; // device seconds at the start of m_running
};
