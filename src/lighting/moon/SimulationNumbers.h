#pragma once

// Where each family keeps its cloud, rain-day and moon settings. Numbers a
// family lacks are nothing.

#include "model/Family.h"

#include <optional>

struct SimulationNumbers
{
    int cloudPause{};                // seconds, 0 = no clouds
    int cloudMinimum{};              // seconds
    int cloudMaximum{};              // seconds
    int cloudDarkening{};            // percent
    std::optional<int> masterOffset; // signed seconds, the lights only
    int moonStart{};                 // minute of the day
    int moonEnd{};                   // minute of the day
    int rainWeekdays{};              // bit 0 Monday to bit 6 Sunday
    int rainDarkening{};             // percent
    // The expanded moon.
    std::optional<int> moonMode; // bit 0 expanded, bit 1 zenith shifts with the phase; the six that follow:
                                 // full-moon day, phase length (days x 1000), zenith minute,
                                 // least and most brightness (percent), daily moonlight minutes
    int expandedSince = 0;       // firmware
};

[[nodiscard]] std::optional<SimulationNumbers> simulationNumbers(model::Family family);

namespace simulation {
inline constexpr int kMoonValue = 10402;    // basic: phase 0 to 100; expanded: brightness percent
inline constexpr int kMoonPosition = 10407; // expanded: 0 to 100 through the cycle, 50 full moon
inline constexpr int kFullMoonDay = 6930;   // 22 December 2018, a full moon
} // namespace simulation
