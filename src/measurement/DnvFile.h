#pragma once

// Dynamic set-point files (.dnv): a schedule of set-points for one sensor kind
// that a controller's set-point channel follows.
//
//     byte 0        sensor kind id
//     bytes 1-5     0xFF
//     then 6 bytes per row, little-endian: device day (u16), minute of the
//     day (u16), set-point scaled by the kind's decimals (s16)
//
// There is no length field and no checksum; the row count follows from the
// file's length.

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace measurement {

struct CFileRow
{
    std::uint16_t day = 0;    // days since 1 January 2000
    std::uint16_t minute = 0; // minute of the day, 0-1439
    std::int16_t value = 0;   // set-point x 10^decimals of the kind

    [[nodiscard]] int Key() const { return day * 1440 + minute; }
    friend bool operator==(const CFileRow&, const CFileRow&) = default;
};

struct DnvFile
{
    std::optional<std::uint8_t> kind; // none for an empty file
    std::vector<CFileRow> rows;
};

enum class DnvReadStatus
{
    Complete,
    Missing, // no file, or it cannot be opened
    Damaged  // bytes after the last whole row: the rows before them were read
};

struct DnvRead
{
    DnvReadStatus status = DnvReadStatus::Complete;
    DnvFile file;
};

inline constexpr int kDnvHeaderSize = 6;
inline constexpr int kDnvRowSize = 6;

[[nodiscard]] DnvRead ParseDnvBytes(const QByteArray& bytes);
[[nodiscard]] DnvRead ReadDnvFile(const QString& path);

[[nodiscard]] QByteArray DnvFileBytes(std::uint8_t kind, const std::vector<CFileRow>& rows);
// Replaces the file by temporary file and rename, so a failed write leaves
// the old schedule whole.
[[nodiscard]] platform::FileResult WriteDnvFile(const QString& path, std::uint8_t kind,
                                                const std::vector<CFileRow>& rows);

// Inserts the row behind the last row whose key is smaller than its own (at
// the front when there is none), so a row goes before rows of the same time.
// Returns its index.
std::size_t PlaceRow(std::vector<CFileRow>& rows, const CFileRow& row);

// The file of a set-point channel in the device's data folder: the name (no
// extension) with ".dnv". Nothing when the name is no usable file name (it
// could point outside the folder); the caller shows message 729.
[[nodiscard]] std::optional<QString> DnvFilePath(const QString& dataFolder, const QString& name);

// Adds the rows of a CSV or text file to `rows`, each placed by PlaceRow. The
// first line is a heading that gives the separator (a tab when it holds one,
// else ";" when it holds one, else ","); a row is date, time and value in the
// user's locale, and lines shorter than 15 characters are skipped. Values are
// held within the kind's limits. A date or time that does not parse, a date
// before 2000, or a value that is no number fails the import and leaves
// `rows` as it was.
[[nodiscard]] bool ImportDnvRows(const QByteArray& bytes, int kind, std::vector<CFileRow>& rows);

} // namespace measurement
