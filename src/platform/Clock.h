#pragma once

// Time for everything that waits or counts: one injectable clock.
//
// Product code asks platform::clock() for the time and never calls
// std::chrono clocks or QDateTime::currentDateTime() itself, so that a test can
// install a ManualClock and pass a 10 s time-out in no time at all.

#include <QDateTime>

#include <chrono>

namespace platform {

using Millis = std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;

class IClock
{
public:
    virtual ~IClock() = default;

    // Monotonic time, for time-outs and intervals.
    [[nodiscard]] virtual TimePoint now() const = 0;
    // The local wall-clock time, for what the user sees and what a device is set to.
    [[nodiscard]] virtual QDateTime localNow() const = 0;
    // Blocks the calling thread. Only the wait primitive and code that must
    // not pump events (the bus lock) call it.
    virtual void sleepFor(Millis duration) = 0;
    // True when sleeping passes time without the thread really sleeping,
    // so that a waiting loop must not block in the event dispatcher.
    [[nodiscard]] virtual bool isVirtual() const { return false; }
};

// The real clock.
class SystemClock final : public IClock
{
public:
    [[nodiscard]] TimePoint now() const override;
    [[nodiscard]] QDateTime localNow() const override;
    void sleepFor(Millis duration) override;
};

// A clock for tests: time moves only when something sleeps or the test advances it.
class ManualClock final : public IClock
{
public:
    explicit ManualClock(QDateTime localStart = QDateTime(QDate(2026, 6, 1), QTime(12, 0)));

    [[nodiscard]] TimePoint now() const override { return m_now; }
    [[nodiscard]] QDateTime localNow() const override;
    void sleepFor(Millis duration) override { advance(duration); }
    [[nodiscard]] bool isVirtual() const override { return true; }

    void advance(Millis duration) { m_now += duration; }

private:
    TimePoint m_now;
    TimePoint m_start;
    QDateTime m_localStart;
};

// The clock in use; the system clock unless a test installed another.
[[nodiscard]] IClock& clock();

// Installs a clock for the life of the object (tests), then puts the previous one back.
class ScopedClock
{
public:
    explicit ScopedClock(IClock& replacement);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    IClock* m_previous;
};

// Milliseconds from `since` to now on the current clock.
[[nodiscard]] Millis elapsedSince(TimePoint since);

} // namespace platform
