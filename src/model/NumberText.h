#pragma once

// Numbers as the user reads them: fixed decimals with the locale's decimal point.

#include <QString>

namespace model {

// The value rounded to `decimals` places; with `strip` trailing zeros (and a
// decimal point left at the end) are removed.
[[nodiscard]] QString formatNumber(double value, int decimals, bool strip = false);

} // namespace model
