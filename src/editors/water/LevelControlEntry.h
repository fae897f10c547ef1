#pragma once

// The settings of one level control as the level pages keep them, in the
// program's bit order; the device keeps the settings word in another order
// (SetPackedFlags and packedFlags convert).

#include <QString>

#include <cstdint>

struct CLevelControlEntry
{
    std::uint16_t maxDuration = 0; // longest switching time, seconds
    // Bits 0-2 mode; 3 top-off only while its timer is on; 4-8 top-off timer - 1;
    // 9-13 water-change timer - 1; 14 the device's own; 15 automatic error reset.
    std::uint16_t flags = 0;
    std::uint8_t inputs = 0; // bits 0-3 sensor input 1 - 1, bits 4-7 sensor input 2 - 1
    std::uint8_t spare = 0;
    QString description;       // kept by the program
    QString deviceDescription; // kept by the device
    bool hasDeviceDescription = false;
    bool changed = false;

    [[nodiscard]] int mode() const { return flags & 0x07; }
    [[nodiscard]] bool timerOnly() const { return (flags & 0x08) != 0; }
    [[nodiscard]] int topUpTimer() const { return ((flags >> 4) & 0x1F) + 1; }
    [[nodiscard]] int waterChangeTimer() const { return ((flags >> 9) & 0x1F) + 1; }
    [[nodiscard]] int input1() const { return (inputs & 0x0F) + 1; }
    [[nodiscard]] int input2() const { return ((inputs >> 4) & 0x0F) + 1; }

    // From the device's order of the settings word; every bit is replaced.
    void SetPackedFlags(std::uint16_t device);
    // Back to the device's order.
    [[nodiscard]] std::uint16_t packedFlags() const;

    [[nodiscard]] QString GetModeText() const;
    // The water-change phase of a state word (bits 1-4).
    [[nodiscard]] static QString GetActionText(std::uint16_t state);
    [[nodiscard]] static QString modeText(int mode);
};
