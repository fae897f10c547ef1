#pragma once

// One dataset of a device's measurement memory: a time stamp, the source that
// produced it and four raw values. The device sends it as 16 bytes, and a data
// line of the measurement file holds its seven fields.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace measurement {

struct CMeasurementMemoryDataset
{
    static constexpr int kSize = 16;

    std::uint32_t time = 0;     // seconds since 1970-01-01 00:00:00 UTC
    std::uint16_t sourceId = 0; // sensor, dosing pump or tester (see SourceKind)
    std::uint16_t details = 0;  // for sensors and testers: the sensor kind in the low byte
    std::array<std::uint16_t, 4> values{};

    // The dataset in the first 16 bytes, little-endian; nothing when fewer came.
    [[nodiscard]] static std::optional<CMeasurementMemoryDataset> FromBytes(const QByteArray& bytes);
    [[nodiscard]] QByteArray ToBytes() const;

    friend bool operator==(const CMeasurementMemoryDataset&, const CMeasurementMemoryDataset&) = default;
};

enum class SourceKind
{
    Sensor,     // 0-32255: a sensor of the device, by its sensor ID
    DosingPump, // 32480-32511: pumps 1-32
    Tester,     // 32643-32651: a water tester's reading
    Other
};
[[nodiscard]] SourceKind KindOfSource(std::uint16_t sourceId);

// Source IDs of the testers that report sensor kinds 100-105.
inline constexpr std::uint16_t kFirstKindTesterSource = 32643;
inline constexpr std::uint16_t kLastKindTesterSource = 32648;
inline constexpr std::uint16_t kFirstPumpSource = 32480;

// The seven fields as unsigned decimals joined by "; ".
[[nodiscard]] QString FormatDatasetLine(const CMeasurementMemoryDataset& dataset);
// False when the line holds fewer than seven fields.
[[nodiscard]] bool ParseDatasetLine(const QString& line, CMeasurementMemoryDataset& dataset);

// The non-empty, trimmed fields between semicolons.
int SplitSemicolonFields(const QString& text, QStringList& fields);

// The leading number of a field in the user's number format, truncated and
// cut to the low 32 bits (0 when the field holds no number).
[[nodiscard]] std::uint32_t FieldNumber(const QString& field);

// The time in the PC's local time zone.
[[nodiscard]] QDateTime DatasetTimeToDate(const CMeasurementMemoryDataset& dataset);

// The raw value chosen by the unit index, signed and divided by the decimals
// of that unit; 0 for sources and kinds that have no scale.
[[nodiscard]] double DatasetValue(const CMeasurementMemoryDataset& dataset, int unitIndex);

} // namespace measurement
