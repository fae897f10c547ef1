#pragma once

// The lines that Copy writes: S-records and Intel HEX, upper-case digits,
// each ending in a line feed (the file turns it into CR LF).

#include <QByteArray>

#include <cstdint>

namespace burnlink {

// Type 0, 2, 3 or 8. S0 carries address 0000, S2 and S8 three address bytes, S3 four.
[[nodiscard]] QByteArray FormatSRecord(int type, std::uint32_t address, const std::uint8_t* data, int count);
[[nodiscard]] QByteArray FormatHexDataRecord(std::uint32_t address, const std::uint8_t* data, int count);
[[nodiscard]] QByteArray FormatHexAddressRecord(std::uint32_t address);

inline constexpr const char* kSRecordHeader = "S005000046575D\n";
inline constexpr const char* kSRecordEnd = "S804000000FB\n";
inline constexpr const char* kHexEnd = ":00000001FF\n";

} // namespace burnlink
