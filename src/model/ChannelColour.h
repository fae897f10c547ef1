#pragma once

// Channel colours: a COLORREF (0x00BBGGRR) as the Vantorix 3 stores it, or an
// RGB565 word as the Vantorix 4 and the Vazu store it; and the program-wide
// table of each channel's last written colour.

#include <array>
#include <cstdint>

namespace model {

using Colorref = std::uint32_t;

[[nodiscard]] constexpr Colorref rgb(int red, int green, int blue)
{
    return static_cast<Colorref>(red & 0xFF) | static_cast<Colorref>(green & 0xFF) << 8 |
           static_cast<Colorref>(blue & 0xFF) << 16;
}

[[nodiscard]] Colorref rgb565ToColorref(std::uint16_t word);
[[nodiscard]] std::uint16_t colorrefToRgb565(Colorref colour);

// The last written colour of each channel number; black until written.
[[nodiscard]] std::array<Colorref, 32>& ChannelColourTable();

} // namespace model
