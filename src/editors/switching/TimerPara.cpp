/*
 * Orders a timer's switching times and checks them as a daily cycle. Both functions trust neither
 * the count in the mode word nor the vector's size alone, but use the smaller. The check takes the
 * times in their stored order, so sort first.
 */
#include "editors/switching/TimerPara.h"

#include <algorithm>

void SortSwitchtimes(CTimerPara& timer)
{
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(timer.count()), timer.switchTimes.size());
    std::stable_sort(timer.switchTimes.begin(), timer.switchTimes.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const CSwitchtime& a, const CSwitchtime& b) { return a.start < b.start; });
}

SwitchtimeProblem ValidateSwitchtimes(const CTimerPara& timer)
{
    const int count = std::min(timer.count(), static_cast<int>(timer.switchTimes.size()));
    const SwitchingMode mode = timer.switchingMode();
    // Cyclic times hold waiting seconds, not minutes of the day. An empty list must leave here,
    // before front() is called.
    if (count == 0 || mode == SwitchingMode::Cyclic)
        return SwitchtimeProblem::None;
    // The starts in order, then the first again on the next day, unwrapped over midnight.
    std::vector<double> p;
    p.reserve(count);
    for (int k = 0; k < count; ++k)
        p.push_back(timer.switchTimes[static_cast<std::size_t>(k)].start);
    p.push_back(timer.switchTimes.front().start);
    // Starts 600 and 1200 become 600, 1200, 2040. Two equal starts of 600 become 600, 2040, 3480
    // and are reported as beyond two days.
    for (int i = 0; i < count; ++i)
        while (p[static_cast<std::size_t>(i)] >= p[static_cast<std::size_t>(i) + 1])
            p[static_cast<std::size_t>(i) + 1] += 1440;
    if (std::any_of(p.begin(), p.end(), [](double v) { return v >= 2880; }))
        return SwitchtimeProblem::BeyondTwoDays;
    if (mode == SwitchingMode::EventStart)
        return SwitchtimeProblem::None;
    for (int k = 0; k < count; ++k) {
        const CSwitchtime& t = timer.switchTimes[static_cast<std::size_t>(k)];
        double duration = 0;
        // An end not after the start lies on the next day: 1380 to 60 lasts 120 minutes.
        if (mode == SwitchingMode::Normal)
            duration = t.second > t.start ? t.second - t.start : t.second - t.start + 1440.0;
        else if (mode == SwitchingMode::ShortTime)
            duration = static_cast<float>(t.second) / 60.0F;
        // An end that just touches the next start already counts as overlap.
        if (p[static_cast<std::size_t>(k)] + duration >= p[static_cast<std::size_t>(k) + 1])
            return SwitchtimeProblem::Overlap;
    }
    return SwitchtimeProblem::None;
}
