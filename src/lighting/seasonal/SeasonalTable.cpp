#include "lighting/seasonal/SeasonalTable.h"

#include <algorithm>
#include <cmath>

namespace lighting {

namespace {

// The step of the cosine is taken with this value of two pi, so that the
// table is the one the lights' own set-up makes.
constexpr double kTwoPi = 6.28;
constexpr double kStep = static_cast<double>(kDaysOfYear) / kMaxSeasonalPoints;

std::uint8_t percentBetween(int low, double weight)
{
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(low + (100 - low) * weight), 0, 100));
}

} // namespace

void SortSeasonalPoints(std::vector<SeasonalPoint>& points)
{
    std::stable_sort(points.begin(), points.end(),
                     [](const SeasonalPoint& a, const SeasonalPoint& b) { return a.day < b.day; });
}

std::vector<SeasonalPoint> FillSeasonalYear(int longestDay, int shortestBrightness, int shortestDuration)
{
    const int b = std::clamp(shortestBrightness, 0, 100);
    const int d = std::clamp(shortestDuration, 0, 100);
    std::vector<SeasonalPoint> points;
    points.reserve(kMaxSeasonalPoints);
    double day = std::clamp(longestDay, 0, kDaysOfYear - 1);
    for (int i = 0; i < kMaxSeasonalPoints; ++i) {
        const double weight = (std::cos(static_cast<double>(i) / kMaxSeasonalPoints * kTwoPi) + 1.0) * 0.5;
        points.push_back(
            {static_cast<std::uint16_t>(day), percentBetween(b, weight), percentBetween(d, weight)});
        day += kStep;
        if (day >= kDaysOfYear)
            day -= kDaysOfYear;
    }
    SortSeasonalPoints(points);
    return points;
}

SeasonalFactors SeasonalFactorsFor(const std::vector<SeasonalPoint>& table, int dayOfYear)
{
    if (table.size() < 2)
        return {};
    // A table read from the device may be in any order.
    std::vector<SeasonalPoint> points = table;
    SortSeasonalPoints(points);
    const SeasonalPoint& first = points.front();
    const SeasonalPoint& last = points.back();
    const auto c = static_cast<float>(dayOfYear);
    const SeasonalPoint* lower = &last;
    const SeasonalPoint* upper = &first;
    float f = 0;
    float g = 0;
    if (dayOfYear < first.day) {
        f = static_cast<float>(last.day - kDaysOfYear);
        g = static_cast<float>(first.day);
    } else if (dayOfYear > last.day) {
        f = static_cast<float>(last.day);
        g = static_cast<float>(first.day + kDaysOfYear);
    } else {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            if (points[i].day <= dayOfYear && dayOfYear <= points[i + 1].day) {
                lower = &points[i];
                upper = &points[i + 1];
                break;
            }
        }
        f = static_cast<float>(lower->day);
        g = static_cast<float>(upper->day);
    }
    const auto between = [c, f, g](int low, int high) {
        // Two points on the same day: the day takes the first one's values.
        const float step = g > f ? static_cast<float>(high - low) * (c - f) / (g - f) : 0.0F;
        return static_cast<double>((static_cast<float>(low) + step) / 100.0F);
    };
    return {between(lower->brightness, upper->brightness), between(lower->duration, upper->duration)};
}

} // namespace lighting
