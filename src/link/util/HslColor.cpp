/*
 * Converts a colour between RGB bytes and HSL floats, filling the requested side only while its
 * flag is clear. After changing one side, the caller must clear the other side's flag, or the old
 * values are kept.
 */
#include "link/util/HslColor.h"

#include <algorithm>

namespace devlink {

namespace {

// One colour channel at hue angle h: it climbs from p to q over 60 degrees, stays at q until 180,
// falls back by 240 and then rests at p. A single wrap is enough because callers shift a hue of 0
// to 360 by at most 120.
double channel(double p, double q, double h)
{
    if (h < 0)
        h += 360;
    else if (h > 360)
        h -= 360;
    if (h < 60)
        return p + (q - p) * h / 60;
    if (h < 180)
        return q;
    if (h < 240)
        return p + (q - p) * (240 - h) / 60;
    return p;
}

std::uint8_t toByte(double v)
{
    // The fraction is cut off, not rounded: 0.5 gives 127.
    return static_cast<std::uint8_t>(std::clamp(v * 255.0, 0.0, 255.0));
}

} // namespace

void CHslColor::ComputeHsl()
{
    if (hslValid)
        return;
    const double mx = std::max({red, green, blue});
    const double mn = std::min({red, green, blue});
    lightness = static_cast<float>((mx + mn) / 510.0);
    // Greys have no hue, and the divisions by d below would divide by zero.
    if (mx == mn) {
        hue = 0;
        saturation = 0;
        hslValid = true;
        return;
    }
    const double d = mx - mn;
    saturation = static_cast<float>(lightness <= 0.5f ? d / (mx + mn) : d / (510.0 - mx - mn));
    const double r = (mx - red) / d;
    const double g = (mx - green) / d;
    const double b = (mx - blue) / d;
    double h = 0;
    // Later cases win when two channels share the maximum.
    if (red == mx)
        h = (b - g + 6) * 60;
    if (green == mx)
        h = (r - b + 2) * 60;
    if (blue == mx)
        h = (g - r + 4) * 60;
    // Exactly 360 stays: pure red gives (1 - 1 + 6) * 60 = 360, which converts back like 0.
    if (h > 360)
        h -= 360;
    hue = static_cast<float>(h);
    hslValid = true;
}

ColorRef CHslColor::ComputeRgb()
{
    if (!rgbValid) {
        if (saturation == 0) {
            red = green = blue = toByte(lightness);
        } else {
            const double l = lightness;
            const double s = saturation;
            const double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
            const double p = 2 * l - q;
            red = toByte(channel(p, q, hue + 120.0));
            green = toByte(channel(p, q, hue));
            blue = toByte(channel(p, q, hue - 120.0));
        }
        rgbValid = true;
    }
    return MakeColorRef(red, green, blue);
}

} // namespace devlink
