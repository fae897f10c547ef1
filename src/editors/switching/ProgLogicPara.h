#pragma once

// One programmable logic gate as the program holds it.

#include <QString>

#include <cstdint>

struct CProgLogicInput
{
    std::uint8_t type = 0;    // a switch function type, 0 to 31
    std::uint8_t index = 0;   // its instance or sensor
    std::uint8_t further = 0; // six bits of the device's word, carried unchanged

    bool operator==(const CProgLogicInput&) const = default;

    [[nodiscard]] static constexpr CProgLogicInput fromDevice(std::uint16_t word)
    {
        return {static_cast<std::uint8_t>((word >> 11) & 0x1F), static_cast<std::uint8_t>((word >> 6) & 0x1F),
                static_cast<std::uint8_t>(word & 0x3F)};
    }
    [[nodiscard]] constexpr std::uint16_t toDevice() const
    {
        return static_cast<std::uint16_t>(((type & 0x1F) << 11) | ((index & 0x1F) << 6) | (further & 0x3F));
    }
};

struct CProgLogicPara
{
    CProgLogicInput input1;
    CProgLogicInput input2;
    // Bits 0-5 the logic function (0 to 12), bit 6 input 1 inverted, bit 7 input 2 inverted.
    std::uint8_t function = 0;
    std::uint16_t time = 0; // seconds, for the functions 7 to 10
    QString description;

    bool operator==(const CProgLogicPara&) const = default;

    [[nodiscard]] int logicFunction() const { return function & 0x3F; }
    [[nodiscard]] static bool takesTime(int logicFunction)
    {
        return logicFunction >= 7 && logicFunction <= 10;
    }

    // The device's function byte: bit 0 input 2 inverted, bit 1 input 1 inverted, bits 2-7 the function.
    [[nodiscard]] static constexpr std::uint8_t functionFromDevice(std::uint8_t b)
    {
        return static_cast<std::uint8_t>((b >> 2) | (((b >> 1) & 1) << 6) | ((b & 1) << 7));
    }
    [[nodiscard]] static constexpr std::uint8_t functionToDevice(std::uint8_t f)
    {
        return static_cast<std::uint8_t>(((f & 0x3F) << 2) | (((f >> 6) & 1) << 1) | ((f >> 7) & 1));
    }
};

static_assert(CProgLogicPara::functionFromDevice(0x26) == (9 | 0x40));
static_assert(CProgLogicPara::functionToDevice(9 | 0x40) == 0x26);
