#pragma once

// The bars of a timer's day chart: x in minutes of the day, one bar per
// on-period (a dosing, a feeding), split at midnight.

#include "editors/switching/TimerPara.h"

#include <QString>

#include <vector>

namespace switching {

struct TimerBar
{
    double from = 0;
    double to = 0;
    QString label;
    bool operator==(const TimerBar&) const = default;
};

struct DosingSettings
{
    double flowRate = 0;   // mL per minute
    double amount = 0;     // mL per dosing
    int dosingsPerDay = 0; // automatic dosing
};

// `timerIndex` spreads the automatic dosings of the timers over the day.
[[nodiscard]] std::vector<TimerBar> timerBars(const CTimerPara& timer, const DosingSettings& dosing,
                                              int timerIndex);

} // namespace switching
