#pragma once

// Addressing a parameter: a family number or a generic id, with an index
// offset that is added to the number (an element of a block).
//
// As a 32-bit argument the low 16 bits are the number and the high 16 bits,
// read as a signed number, the offset.

#include <cstdint>

namespace model {

struct Parameter
{
    std::uint16_t number = 0;
    std::int16_t offset = 0;
    bool generic = false;

    [[nodiscard]] static constexpr Parameter device(std::uint16_t number, int offset = 0)
    {
        return Parameter{number, static_cast<std::int16_t>(offset), false};
    }
    [[nodiscard]] static constexpr Parameter genericId(std::uint16_t id, int offset = 0)
    {
        return Parameter{id, static_cast<std::int16_t>(offset), true};
    }
    [[nodiscard]] static constexpr Parameter fromArgument(std::uint32_t argument, bool generic = false)
    {
        return Parameter{static_cast<std::uint16_t>(argument & 0xFFFF),
                         static_cast<std::int16_t>(static_cast<std::uint16_t>(argument >> 16)), generic};
    }

    [[nodiscard]] constexpr std::uint32_t argument() const
    {
        return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(offset)) << 16) | number;
    }
};

// The number a parameter argument addresses: offset + number. Outside 0 to
// 65535 it addresses nothing.
[[nodiscard]] constexpr int addressedNumber(std::uint32_t argument)
{
    const auto offset = static_cast<std::int16_t>(static_cast<std::uint16_t>(argument >> 16));
    return offset + static_cast<int>(argument & 0xFFFF);
}

} // namespace model
