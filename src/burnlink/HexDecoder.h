#pragma once

// Reading Intel HEX and S-record files into the flash image.
//
// Only upper-case hexadecimal digits are accepted, as the chip vendors' tools
// write them; every line is checked whole before its bytes are stored.

#include "burnlink/FlashImage.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace burnlink {

struct IntelHexRecord
{
    std::uint8_t count = 0;
    std::uint32_t address = 0; // type 02 and 04: the base they set, already scaled
    std::uint8_t type = 0;
    std::uint8_t data[255]{};
};

// 0, or 1 (no ':'), 2 (bad character, length or checksum), 3 (wrong count for the type).
[[nodiscard]] int ParseIntelHexLine(const char* line, std::size_t length, IntelHexRecord& record);

struct SRecord
{
    std::uint32_t address = 0;
    std::uint8_t bytes[256]{};
    int dataPosition = 0;
};

// The number of data bytes of an S1, S2 or S3 line, 0 on any error.
[[nodiscard]] int ParseSRecordLine(const char* line, std::size_t length, SRecord& record);

struct DecodeError
{
    QString caption;
    QString text;
    // What goes into the result file: the caption and the text joined.
    [[nodiscard]] QString failureText() const;
    bool fileLevel = false; // errors about the file as a whole are joined with " : "
};

// Fills the image with `fill` and decodes the file, choosing the format by the
// first character. Nothing when the image was built.
[[nodiscard]] std::optional<DecodeError> DecodeHexFile(const QString& path, const CChipDefinition& chip,
                                                       std::uint8_t fill, CFlashImage& image);

} // namespace burnlink
