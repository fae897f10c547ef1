#pragma once

#include <cstddef>
#include <cstdint>

namespace burnlink {

// The block check of the control program: polynomial 0x1021, initial value 0,
// nothing reflected, no final XOR. Over data followed by its own CRC (high byte
// first) the result is 0.
[[nodiscard]] std::uint16_t Crc16(const std::uint8_t* data, std::size_t count);

} // namespace burnlink
