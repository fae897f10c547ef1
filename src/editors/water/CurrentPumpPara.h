#pragma once

// The settings of one current pump (flow pump) as the pump pages keep them.

#include <QString>

#include <cstdint>

struct CCurrentPumpPara
{
    std::uint8_t night = 0;        // power at night, percent
    std::uint8_t thunderstorm = 0; // power during a thunderstorm, percent
    // Bits 0-3: reacts to feed pause 1 to 4; bit 6: off during them (clear: at
    // its minimum); bit 7: completely off when inactive.
    std::uint8_t flags = 0;
    std::uint8_t minimum = 0;  // percent
    std::uint8_t maximum = 0;  // percent
    QString description;       // kept by the program
    QString deviceDescription; // stored in the device

    friend bool operator==(const CCurrentPumpPara&, const CCurrentPumpPara&) = default;
};

// The feeding behaviour for pump lists: "unbeteiligt", "auf Minimum" or "aus".
[[nodiscard]] QString GetPumpStateText(const CCurrentPumpPara& pump);
