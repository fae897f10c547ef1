#pragma once

// The figures of the communication monitor: the most recent response times
// (0 = a failed try), their average and the running counts.

#include <QColor>

#include <cstdint>
#include <deque>

class CResponseTimeLog
{
public:
    static constexpr std::size_t kShown = 26;
    // The chart's scale: a bar of this many ms fills the plot height.
    static constexpr int kFullScaleMs = 500;

    void record(std::uint16_t milliseconds);
    void reset();

    [[nodiscard]] const std::deque<std::uint16_t>& times() const { return m_times; }
    // The mean of the successful tries shown, 0 when there is none.
    [[nodiscard]] std::uint32_t average() const { return m_average; }
    [[nodiscard]] std::uint32_t failed() const { return m_failed; }
    [[nodiscard]] std::uint32_t total() const { return m_total; }

    // A bar's share of the plot height (failures and slow answers fill it).
    [[nodiscard]] static double barShare(std::uint16_t milliseconds);
    [[nodiscard]] static QColor barColour(std::uint16_t milliseconds);

private:
    std::deque<std::uint16_t> m_times;
    std::uint32_t m_average = 0;
    std::uint32_t m_failed = 0;
    std::uint32_t m_total = 0;
};
