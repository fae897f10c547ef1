#pragma once

// A colour held as RGB and HSL side by side: set one side and its flag, clear
// the other flag, and ask for the other side.

#include <cstdint>

namespace devlink {

// Red in the low byte, then green, then blue.
using ColorRef = std::uint32_t;

[[nodiscard]] constexpr ColorRef MakeColorRef(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}

struct CHslColor
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    float hue = 0;        // degrees, 0 to 360
    float saturation = 0; // 0 to 1
    float lightness = 0;  // 0 to 1
    bool rgbValid = false;
    bool hslValid = false;

    void ComputeHsl();
    ColorRef ComputeRgb();
};

} // namespace devlink
