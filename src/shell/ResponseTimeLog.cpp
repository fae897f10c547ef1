#include "shell/ResponseTimeLog.h"

void CResponseTimeLog::record(std::uint16_t milliseconds)
{
    while (m_times.size() >= kShown)
        m_times.pop_front();
    m_times.push_back(milliseconds);

    std::uint64_t sum = 0;
    std::uint32_t good = 0;
    for (std::uint16_t t : m_times) {
        if (t != 0) {
            sum += t;
            ++good;
        }
    }
    m_average = good == 0 ? 0 : static_cast<std::uint32_t>(sum / good);
    ++m_total;
    if (milliseconds == 0)
        ++m_failed;
}

void CResponseTimeLog::reset()
{
    m_times.clear();
    m_average = 0;
    m_failed = 0;
    m_total = 0;
}

double CResponseTimeLog::barShare(std::uint16_t milliseconds)
{
    if (milliseconds == 0 || milliseconds > kFullScaleMs)
        return 1.0;
    return static_cast<double>(milliseconds) / kFullScaleMs;
}

QColor CResponseTimeLog::barColour(std::uint16_t milliseconds)
{
    if (milliseconds == 0)
        return Qt::black;
    if (milliseconds < 180)
        return {0, 200, 50};
    if (milliseconds < 350)
        return {225, 225, 0};
    return {255, 0, 0};
}
