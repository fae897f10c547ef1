#pragma once

// What one digital input of a controller starts, as the program keeps it.

#include <QString>

#include <cstdint>

struct DigitalInputEntry
{
    // The function kind in the high nibble (0 water change, 1 maintenance,
    // 2 feed pause, 3 thunderstorm, 15 none), the instance in the low one.
    // The device keeps the nibbles the other way round.
    std::uint8_t code = 0xF0;
    QString description;

    bool operator==(const DigitalInputEntry&) const = default;

    [[nodiscard]] static constexpr std::uint8_t swapNibbles(std::uint8_t b)
    {
        return static_cast<std::uint8_t>((b << 4) | (b >> 4));
    }
};
