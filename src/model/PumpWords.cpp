#include "model/PumpWords.h"

#include <span>

namespace model {
namespace {

// One row per field: where it lies on the device and where the program keeps it.
constexpr PumpBitMove kWordA[] = {
    {8, 0, 8},             // doses per day
    {7, 8, 1},  {4, 9, 3}, // dosing mode
    {3, 12, 1},            // alarm below the minimum
    {2, 13, 1},            // shown on the display
    {0, 14, 2},            // maximum speed selection
};
constexpr PumpBitMove kWordB[] = {
    {15, 0, 1}, {14, 1, 1}, {13, 2, 1}, // record the dosings
    {3, 3, 10},                         // motor speed, stored inverted on the device
    {2, 13, 1},                         // fine resolution
    {0, 14, 2},
};
constexpr PumpBitMove kModeByte[] = {{7, 0, 1}, {5, 1, 2}, {2, 3, 3}, {0, 6, 2}};

std::uint32_t fieldMask(std::uint8_t width)
{
    return (1u << width) - 1u;
}

std::uint32_t toHeld(std::uint32_t device, std::span<const PumpBitMove> moves)
{
    std::uint32_t held = 0;
    for (const PumpBitMove& m : moves)
        held |= ((device >> m.deviceBit) & fieldMask(m.width)) << m.heldBit;
    return held;
}

std::uint32_t toDevice(std::uint32_t held, std::span<const PumpBitMove> moves)
{
    std::uint32_t device = 0;
    for (const PumpBitMove& m : moves)
        device |= ((held >> m.heldBit) & fieldMask(m.width)) << m.deviceBit;
    return device;
}

constexpr std::uint32_t kSpeedOnDevice = 0x3FFu << 3;

} // namespace

std::uint16_t unpackPumpWordA(std::uint16_t device)
{
    return static_cast<std::uint16_t>(toHeld(device, kWordA));
}

std::uint16_t packPumpWordA(std::uint16_t held)
{
    return static_cast<std::uint16_t>(toDevice(held, kWordA));
}

std::uint16_t unpackPumpWordB(std::uint16_t device)
{
    return static_cast<std::uint16_t>(toHeld(device ^ kSpeedOnDevice, kWordB));
}

std::uint16_t packPumpWordB(std::uint16_t held)
{
    return static_cast<std::uint16_t>(toDevice(held, kWordB) ^ kSpeedOnDevice);
}

std::uint8_t unpackPumpModeByte(std::uint8_t device)
{
    return static_cast<std::uint8_t>(toHeld(device, kModeByte));
}

std::uint8_t packPumpModeByte(std::uint8_t held)
{
    return static_cast<std::uint8_t>(toDevice(held, kModeByte));
}

} // namespace model
