#pragma once

// The seasonal light table as values: up to 24 days of the year, each with
// the day's brightness and length in percent of the longest and brightest
// day, and what the table means for one chosen day. The days count a year of
// 365 days with February always 28 days long (0 = 1 January).

#include <cstdint>
#include <vector>

namespace lighting {

struct SeasonalPoint
{
    std::uint16_t day = 0;
    std::uint8_t brightness = 100; // percent
    std::uint8_t duration = 100;   // percent
    friend bool operator==(const SeasonalPoint&, const SeasonalPoint&) = default;
};

inline constexpr int kMaxSeasonalPoints = 24;
inline constexpr int kDaysOfYear = 365;

// Ascending by day; points of the same day keep their order.
void SortSeasonalPoints(std::vector<SeasonalPoint>& points);

// A whole year in 24 points along a cosine: the first on `longestDay` with
// 100 % and 100 %, the one half a year later with the shortest day's values,
// sorted by day.
[[nodiscard]] std::vector<SeasonalPoint> FillSeasonalYear(int longestDay, int shortestBrightness,
                                                          int shortestDuration);

// The factors a day program is scaled with on one day of the year.
struct SeasonalFactors
{
    double brightness = 1.0;
    double duration = 1.0;
};

// Between the two points that enclose `dayOfYear`, across the turn of the
// year where it lies before the first or after the last. Fewer than two
// points change nothing (1.0 and 1.0). The table need not be sorted; of
// points on the same day the first counts.
[[nodiscard]] SeasonalFactors SeasonalFactorsFor(const std::vector<SeasonalPoint>& table, int dayOfYear);

} // namespace lighting
