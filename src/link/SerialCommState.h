#pragma once

// The line settings of a serial port.

#include <cstdint>

namespace devlink {

enum class RtsControl : std::uint16_t
{
    Off = 0,
    On = 1,
    Handshake = 2,
    Toggle = 3
};

class CSerialCommState
{
public:
    std::uint32_t baudRate = 0;
    std::uint8_t dataBits = 0;
    std::uint8_t parity = 0;   // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::uint8_t stopBits = 0; // 0 one, 1 one and a half, 2 two
    RtsControl rtsControl = RtsControl::Off;
};

} // namespace devlink
