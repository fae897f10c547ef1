#pragma once

// The words in which the devices and the program keep what drives an output.
//
// The program keeps a function as type (bits 0-4) and instance (bits 5-9) of
// a 16-bit word; the devices keep the same fields the other way round. Every
// conversion is a pure function so that a test checks it without a window.
//
//   socket word, device:  bits 11-15 type, 6-10 index, 1-5 blackout delay, 0 inverted
//   socket word, program: bits 0-4 type, 5-9 index, 10-14 blackout delay, 15 inverted
//   input word (logic inputs, 1-10 V outputs), device: bits 11-15 type,
//       6-10 index, 0-5 six further bits; program: 0-4, 5-9, 10-15

#include <cstdint>

namespace switching {

[[nodiscard]] constexpr int functionType(std::uint16_t programWord)
{
    return programWord & 0x1F;
}
[[nodiscard]] constexpr int functionIndex(std::uint16_t programWord)
{
    return (programWord >> 5) & 0x1F;
}
[[nodiscard]] constexpr std::uint16_t withFunction(std::uint16_t programWord, int type, int index)
{
    return static_cast<std::uint16_t>((programWord & ~0x3FFu) | (type & 0x1F) | ((index & 0x1F) << 5));
}

// The socket word of a switch channel.
[[nodiscard]] constexpr std::uint16_t socketWordFromDevice(std::uint16_t device)
{
    return static_cast<std::uint16_t>(((device >> 11) & 0x1F) | (((device >> 6) & 0x1F) << 5) |
                                      (((device >> 1) & 0x1F) << 10) | ((device & 1u) << 15));
}
[[nodiscard]] constexpr std::uint16_t socketWordToDevice(std::uint16_t program)
{
    return static_cast<std::uint16_t>(((program & 0x1F) << 11) | (((program >> 5) & 0x1F) << 6) |
                                      (((program >> 10) & 0x1F) << 1) | ((program >> 15) & 1u));
}
[[nodiscard]] constexpr int blackoutDelay(std::uint16_t programWord)
{
    return (programWord >> 10) & 0x1F;
}
[[nodiscard]] constexpr bool isInverted(std::uint16_t programWord)
{
    return (programWord & 0x8000u) != 0;
}

// The second word of a switch channel: the program's bits 0-3 (feed pause 1
// to 4 switches the channel off) are the device's bits 12-15.
[[nodiscard]] constexpr std::uint16_t secondWordFromDevice(std::uint16_t device)
{
    return static_cast<std::uint16_t>((device << 4) | (device >> 12));
}
[[nodiscard]] constexpr std::uint16_t secondWordToDevice(std::uint16_t program)
{
    return static_cast<std::uint16_t>((program >> 4) | (program << 12));
}

// The input word of a logic gate or a 1-10 V output.
[[nodiscard]] constexpr std::uint16_t inputWordFromDevice(std::uint16_t device)
{
    return static_cast<std::uint16_t>(((device >> 11) & 0x1F) | (((device >> 6) & 0x1F) << 5) |
                                      ((device & 0x3F) << 10));
}
[[nodiscard]] constexpr std::uint16_t inputWordToDevice(std::uint16_t program)
{
    return static_cast<std::uint16_t>(((program & 0x1F) << 11) | (((program >> 5) & 0x1F) << 6) |
                                      ((program >> 10) & 0x3F));
}

static_assert(socketWordFromDevice(0x2843) == 0x8425);
static_assert(socketWordToDevice(0x8425) == 0x2843);
static_assert(inputWordToDevice(inputWordFromDevice(0x5A43)) == 0x5A43);

} // namespace switching
