#include "model/ChannelColour.h"

namespace model {
namespace {
// 255/31 and 255/63 as the devices' own single-precision factors.
constexpr float kFive = 8.225806f;
constexpr float kSix = 4.047619f;
} // namespace

Colorref rgb565ToColorref(std::uint16_t word)
{
    const int r5 = (word >> 11) & 0x1F;
    const int g6 = (word >> 5) & 0x3F;
    const int b5 = word & 0x1F;
    return rgb(static_cast<int>(static_cast<float>(r5) * kFive),
               static_cast<int>(static_cast<float>(g6) * kSix),
               static_cast<int>(static_cast<float>(b5) * kFive));
}

std::uint16_t colorrefToRgb565(Colorref colour)
{
    const auto part = [](int value, float factor, int mask) {
        return static_cast<int>(static_cast<float>(value) / factor + 0.4999999f) & mask;
    };
    const int r5 = part(static_cast<int>(colour & 0xFF), kFive, 0x1F);
    const int g6 = part(static_cast<int>((colour >> 8) & 0xFF), kSix, 0x3F);
    const int b5 = part(static_cast<int>((colour >> 16) & 0xFF), kFive, 0x1F);
    return static_cast<std::uint16_t>(r5 << 11 | g6 << 5 | b5);
}

std::array<Colorref, 32>& ChannelColourTable()
{
    static std::array<Colorref, 32> table{};
    return table;
}

} // namespace model
