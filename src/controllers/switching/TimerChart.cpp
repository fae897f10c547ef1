#include "controllers/switching/TimerChart.h"

#include <algorithm>
#include <cmath>

namespace switching {
namespace {

constexpr double kDay = 1440;

// An on-period that runs past midnight goes on from the start of the day, but
// never over its own beginning.
void addPeriod(std::vector<TimerBar>& bars, double from, double to, const QString& label = {})
{
    if (from >= kDay) {
        const double days = std::floor(from / kDay) * kDay;
        from -= days;
        to -= days;
    }
    if (to > kDay) {
        bars.push_back({from, kDay, label});
        bars.push_back({0, std::min(to - kDay, from), {}});
        return;
    }
    bars.push_back({from, to, label});
}

} // namespace

std::vector<TimerBar> timerBars(const CTimerPara& timer, const DosingSettings& dosing, int timerIndex)
{
    std::vector<TimerBar> bars;
    const int count = std::min(timer.count(), static_cast<int>(timer.switchTimes.size()));
    const SwitchingMode mode = timer.switchingMode();
    if (mode == SwitchingMode::AutoDosing) {
        // Without a flow rate or a number of dosings there is nothing to draw.
        if (dosing.flowRate <= 0 || dosing.dosingsPerDay <= 0)
            return bars;
        const int step = 86400 / dosing.dosingsPerDay;
        int t = (timerIndex % 8) * 450;
        for (int i = 0; i < dosing.dosingsPerDay; ++i, t += step)
            addPeriod(bars, t / 60.0, (t + dosing.amount * 60.0 / dosing.flowRate) / 60.0);
        return bars;
    }
    for (int k = 0; k < count; ++k) {
        const CSwitchtime& s = timer.switchTimes[static_cast<std::size_t>(k)];
        switch (mode) {
        case SwitchingMode::Normal:
            // The end is a minute of the day; an end at or before the start lies
            // in the next day, so an end equal to the start is a whole day.
            addPeriod(bars, s.start, s.second > s.start ? s.second : s.second + kDay);
            break;
        case SwitchingMode::ShortTime:
            // NOLINTNEXTLINE(bugprone-integer-division): the chart counts whole minutes
            addPeriod(bars, s.start, s.start + s.second / 60);
            break;
        case SwitchingMode::ManualDosing:
            if (dosing.flowRate > 0)
                addPeriod(bars, s.start, s.start + s.second / dosing.flowRate);
            break;
        case SwitchingMode::EventStart:
            bars.push_back({double(s.start), s.start + 1.0, QString()});
            break;
        case SwitchingMode::Feeding:
            bars.push_back({double(s.start), s.start + 1.0, QString::number(s.second)});
            break;
        default:
            break;
        }
    }
    return bars;
}

} // namespace switching
