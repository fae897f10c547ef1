#pragma once

// What drives one switch channel, as the program keeps it.

#include <QString>

#include <cstdint>

struct CSPFPara
{
    // Bits 0-4 function type, 5-9 instance (or sensor), 10-14 blackout delay
    // in minutes, 15 inverted output.
    std::uint16_t function = 0;
    // Bits 0-3: feed pause 1 to 4 switches the channel off; bits 4-15 are
    // the device's and pass through unchanged.
    std::uint16_t second = 0;
    QString programDescription;
    QString deviceDescription;

    bool operator==(const CSPFPara&) const = default;
};
