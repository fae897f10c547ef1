#include "platform/Clock.h"

#include <thread>

namespace platform {

namespace {
SystemClock g_systemClock;
IClock* g_clock = &g_systemClock;
} // namespace

TimePoint SystemClock::now() const
{
    return std::chrono::steady_clock::now();
}

QDateTime SystemClock::localNow() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::sleepFor(Millis duration)
{
    if (duration.count() > 0)
        std::this_thread::sleep_for(duration);
}

ManualClock::ManualClock(QDateTime localStart)
    : m_now(std::chrono::steady_clock::time_point{} + std::chrono::hours(1)), m_start(m_now),
      m_localStart(std::move(localStart))
{}

QDateTime ManualClock::localNow() const
{
    return m_localStart.addMSecs(std::chrono::duration_cast<Millis>(m_now - m_start).count());
}

IClock& clock()
{
    return *g_clock;
}

ScopedClock::ScopedClock(IClock& replacement) : m_previous(g_clock)
{
    g_clock = &replacement;
}

ScopedClock::~ScopedClock()
{
    g_clock = m_previous;
}

Millis elapsedSince(TimePoint since)
{
    return std::chrono::duration_cast<Millis>(clock().now() - since);
}

} // namespace platform
