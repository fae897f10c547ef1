#pragma once

// The programs of a current-pump group as plain data: row 0 is the group's
// standard program, rows 1 to 12 additional programs. Rows activated by a
// timer, a switch channel or activities come first in the user's priority
// order; the time-controlled rows follow by their start, and their windows
// are trimmed so that none runs into the next.

#include "editors/water/CurrentPumpGroupParaSet.h"

#include <vector>

namespace pumpprograms {

inline constexpr int kMaxPrograms = 13;

using Programs = std::vector<CCurrentPumpGroupParaSet>;

// Start + 2000 for a time-controlled row, 0 for any other.
[[nodiscard]] int sortKey(const CCurrentPumpGroupParaSet& program);

// Sorts rows 1 to the last by their key (a stable order) and trims the windows.
void normalise(Programs& programs);

// Exchanges two rows when both are valid and different.
bool swap(Programs& programs, int a, int b);

// A time-controlled program of two hours from `minute` at `intensity` percent.
[[nodiscard]] CCurrentPumpGroupParaSet newProgram(int minute, int intensity);

// A program's bar was moved on the chart: its window from x1 to x2 (minutes,
// truncated) and its height y (0 to 1).
void applyBar(CCurrentPumpGroupParaSet& program, double x1, double x2, double y);

} // namespace pumpprograms
