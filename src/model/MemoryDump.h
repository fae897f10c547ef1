#pragma once

// Memory dump files: a copy of a range of device memory as text, one line a
// block of 32 bytes:
//   60000000; 4; 1a; ff; ...; 0;
// the block's address, then its bytes, each in lower-case hexadecimal
// without leading zeros and followed by "; ".

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace model {

inline constexpr int kDumpBlock = 32;

struct DumpLine
{
    std::uint32_t address = 0;
    QByteArray bytes;
};

[[nodiscard]] QString formatDumpLine(std::uint32_t address, const QByteArray& bytes);
// One line, without checking its length or address; nothing when a field is no
// hexadecimal number of its width.
[[nodiscard]] std::optional<DumpLine> parseDumpLine(const QString& line);

} // namespace model
