#pragma once

// Colours as the program stores them in its settings and the devices keep
// them: a COLORREF, red in the low byte, then green, then blue (0x00BBGGRR).

#include <QColor>

#include <cstdint>

namespace widgets {

[[nodiscard]] inline QColor fromColorRef(std::uint32_t colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

[[nodiscard]] inline std::uint32_t toColorRef(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

} // namespace widgets
