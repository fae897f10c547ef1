#pragma once

// The modes of a VorTech pump that the controller drives: how long a mode's
// record is and which values it uses.
//
// Record: byte 0 mode; byte 1 maximum speed; byte 2 master pump + 1 (slave
// modes) or the controller's pump channel - 1; bytes 2-3 the pulse period
// value, high byte first (pulse modes).

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct VorTechModeRow
{
    std::uint8_t mode;
    int bytes;
    bool speed;
    bool pulse;
    bool master;
    bool channel;
};

// The thirteen modes, in list order.
[[nodiscard]] const std::array<VorTechModeRow, 13>& VorTechModeTable();
[[nodiscard]] const VorTechModeRow* findVorTechMode(int mode);

// The list text of a mode (0 to 5, 7 to 12 or 255); empty for any other.
[[nodiscard]] QString GetVortechModeText(int mode);

// The pulse period in seconds of a pulse mode's value, and back (rounded).
[[nodiscard]] double pulsePeriod(int mode, std::uint16_t value);
[[nodiscard]] std::uint16_t pulseValue(int mode, double period);
// The period's range of a pulse mode.
[[nodiscard]] std::pair<double, double> pulseRange(int mode);
