#pragma once

// The arithmetic of the drawn dosing container, apart from any window.

#include <QString>

namespace widgets {

// Where the level lies in the range, from 0 to 1; 0 for an empty range.
[[nodiscard]] double FillingFraction(double level, double minimum, double maximum);
// Segment `index` (0 at the top) of `count` is filled once the level reaches its middle.
[[nodiscard]] bool IsSegmentFilled(double fraction, int index, int count);
// "73 %": the fraction in whole percent, halves away from zero.
[[nodiscard]] QString FillingPercentText(double fraction);

} // namespace widgets
