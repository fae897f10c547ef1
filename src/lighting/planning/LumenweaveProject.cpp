/*
 * Works out the light mix for any minute from a project's timed mixes, treating the day as a
 * circle, and turns a colour temperature into a screen colour. GetMixAtTime finds the neighbours
 * of the minute and blend interpolates between them.
 */
#include "lighting/planning/LumenweaveProject.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDay = 1440;

// A source missing from one mix counts as 0 there: {80} and {40, 20} at t = 0.25 give {70, 5}.
CLWPLightMix blend(const CLWPLightMix& a, const CLWPLightMix& b, double t)
{
    CLWPLightMix m;
    const std::size_t n = std::max(a.brightness.size(), b.brightness.size());
    m.brightness.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = i < a.brightness.size() ? a.brightness[i] : 0.0;
        const double y = i < b.brightness.size() ? b.brightness[i] : 0.0;
        m.brightness[i] = x + (y - x) * t;
    }
    m.kelvin = a.kelvin + (b.kelvin - a.kelvin) * t;
    return m;
}

} // namespace

CLWPLightMix CLumenweaveProject::GetMixAtTime(int minute) const
{
    if (mixes.empty())
        return CLWPLightMix{{}, 0};
    if (mixes.size() == 1)
        return mixes.front().mix;
    // A sorted copy leaves the project's order alone. Of mixes at the same minute, the last serves
    // as before and the first as after.
    std::vector<TimedMix> sorted = mixes;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TimedMix& x, const TimedMix& y) { return x.minute < y.minute; });
    // The second modulo brings negative minutes into the day: -10 becomes 1430.
    const int m = ((minute % kDay) + kDay) % kDay;
    // The mixes before and after the minute, across midnight when needed.
    const TimedMix* before = &sorted.back();
    // With mixes at 360 and 1200, minute 60 lies between -240 and 360, so t = 300 / 600 = 0.5.
    int beforeMinute = sorted.back().minute - kDay;
    const TimedMix* after = &sorted.front();
    int afterMinute = sorted.front().minute + kDay;
    for (const TimedMix& t : sorted) {
        if (t.minute <= m) {
            before = &t;
            beforeMinute = t.minute;
        }
    }
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        if (it->minute > m) {
            after = &*it;
            afterMinute = it->minute;
        }
    }
    const int span = afterMinute - beforeMinute;
    const double t = span > 0 ? static_cast<double>(m - beforeMinute) / span : 0.0;
    return blend(before->mix, after->mix, t);
}

QColor KelvinToRgb(double kelvin)
{
    // A fit of the Planck locus in hundreds of kelvin, valid from 1000 K to 40000 K.
    const double t = std::clamp(kelvin, 1000.0, 40000.0) / 100.0;
    double r = 255;
    double g = 0;
    double b = 255;
    if (t > 66) {
        r = 329.698727446 * std::pow(t - 60, -0.1332047592);
        g = 288.1221695283 * std::pow(t - 60, -0.0755148492);
    } else {
        g = 99.4708025861 * std::log(t) - 161.1195681661;
    }
    // At or below 1900 K blue is 0, which also keeps the logarithm away from t = 10, where its
    // argument is zero.
    if (t < 66)
        b = t <= 19 ? 0 : 138.5177312231 * std::log(t - 10) - 305.0447927307;
    // The fit can overshoot: at 6600 K green comes to about 255.6, and the clamp makes it 255.
    const auto byte = [](double v) { return static_cast<int>(std::clamp(std::round(v), 0.0, 255.0)); };
    return QColor(byte(r), byte(g), byte(b));
}
