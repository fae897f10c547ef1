#pragma once

// The datasets of one read-out or of one measurement file, with the list of
// the sources they came from.
//
// The measurement file is Windows-1252 text with CR LF line ends:
//
//     Vantorix Measurement file version 2.00
//     [Source: Source ID; Name; Details; Unit]
//     <source ID>; <name>; <details>; <unit index>          one line per source
//     [Data: Unix time (UTC+0); Source ID; Details; Value 1; Value 2; Value 3; Value 4]
//     <time>; <source ID>; <details>; <v1>; <v2>; <v3>; <v4> one line per dataset
//
// Owners keep one file for years and append every read-out to it, so a file
// that was not read completely is never the base of a new one.

#include "measurement/MeasurementMemoryDataset.h"
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace measurement {

struct MeasurementSource
{
    std::uint16_t id = 0;
    QString name;
    std::uint16_t details = 0;
    // Which of the sensor kind's units (0-2) the source shows; also which raw value holds it.
    std::uint8_t unitIndex = 0;

    friend bool operator==(const MeasurementSource&, const MeasurementSource&) = default;
};

enum class MeasurementFileStatus
{
    Complete,    // a measurement file, every line read
    OtherFormat, // read to its end, but the version line or a heading is missing
    Cut,         // the last line has no line end: the file was cut short
    Damaged,     // a source or data line could not be read; reading stopped there
    CannotOpen
};

struct MeasurementFileRead
{
    MeasurementFileStatus status = MeasurementFileStatus::Complete;
    int line = 0; // the 1-based line that could not be read (Damaged)

    // True for a measurement file that was read completely.
    explicit operator bool() const { return status == MeasurementFileStatus::Complete; }
};

class CMeasurementMemory
{
public:
    std::vector<CMeasurementMemoryDataset> datasets;
    std::vector<MeasurementSource> sources;

    void Clear();

    // Replaces the file (temporary file and rename).
    [[nodiscard]] platform::FileResult WriteFile(const QString& path) const;
    [[nodiscard]] QByteArray FileBytes() const;

    // Empties the container and reads the file; after a failure it holds what
    // was read up to the line that failed.
    MeasurementFileRead ReadFile(const QString& path);
    MeasurementFileRead ReadBytes(const QByteArray& bytes);

    // Ascending by time; of datasets with equal time and source the first stays.
    // Equal times keep their order.
    void SortAndMerge();

    // One source per source ID, in the order of their first datasets, named
    // "Sensor <n>" with unit index 0.
    void BuildSourceList();

    // The name that a source without a name is written with.
    [[nodiscard]] static QString PlaceholderName(int position);
};

} // namespace measurement
