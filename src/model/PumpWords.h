#pragma once

// The packed settings of a dosing pump. The program holds them in its own bit
// order; the device sends and takes another. Unpacking and packing are exact
// inverses.

#include <cstdint>

namespace model {

struct PumpBitMove
{
    std::uint8_t deviceBit;
    std::uint8_t heldBit;
    std::uint8_t width;
};

[[nodiscard]] std::uint16_t unpackPumpWordA(std::uint16_t device);
[[nodiscard]] std::uint16_t packPumpWordA(std::uint16_t held);
[[nodiscard]] std::uint16_t unpackPumpWordB(std::uint16_t device);
[[nodiscard]] std::uint16_t packPumpWordB(std::uint16_t held);
[[nodiscard]] std::uint8_t unpackPumpModeByte(std::uint8_t device);
[[nodiscard]] std::uint8_t packPumpModeByte(std::uint8_t held);

// Held word B: bits 3-12 motor speed, bit 13 fine resolution.
inline constexpr std::uint16_t kWordBDefault = 0x1FFB;
[[nodiscard]] inline bool fineResolution(std::uint16_t heldWordB)
{
    return (heldWordB >> 13) & 1;
}
// Held word A: bits 0-7 doses per day.
[[nodiscard]] inline std::uint8_t dosesPerDay(std::uint16_t heldWordA)
{
    return static_cast<std::uint8_t>(heldWordA & 0xFF);
}
// Held word A bit 13 (the device's bit 2): the pump is shown on the
// controller's rotating display.
inline constexpr std::uint16_t kShownOnDisplayBit = 1u << 13;
[[nodiscard]] inline bool shownOnDisplay(std::uint16_t heldWordA)
{
    return (heldWordA & kShownOnDisplayBit) != 0;
}
[[nodiscard]] inline std::uint16_t withShownOnDisplay(std::uint16_t heldWordA, bool shown)
{
    return static_cast<std::uint16_t>((heldWordA & ~kShownOnDisplayBit) | (shown ? kShownOnDisplayBit : 0u));
}

} // namespace model
