#pragma once

// The file side of a measurement memory read-out: the file to append to, the
// names of the sources and the writing of the result. The page reads the
// datasets from the device; these functions make sure that no dataset already
// in the owner's file is lost on the way.

#include "measurement/MeasurementMemory.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace measurement {

// A sensor of the device as the read-out names its sources.
struct SensorNaming
{
    std::uint16_t sensorId = 0;
    QString name;
    std::uint8_t unitIndex = 0;
};

// The container a read-out starts from. Without `append` it is empty, so the
// file is replaced. With `append` it holds the file's content, or nothing
// (after message 118) when the file is not a measurement file that could be
// read completely: such a file stays as it is.
[[nodiscard]] std::optional<CMeasurementMemory> StartMeasurementFile(const QString& path, bool append);

// Names the sources after the device's sensors (in sensor order; the first
// with a matching ID names a sensor source), its dosing pumps and testers.
void NameSources(CMeasurementMemory& memory, const std::vector<SensorNaming>& sensors);

// Adds the datasets read from the device, orders and merges them, rebuilds
// and names the sources and writes the file. Message 146 and false when the
// file cannot be written; the old file then stays as it was.
bool FinishMeasurementFile(CMeasurementMemory& memory, const std::vector<CMeasurementMemoryDataset>& read,
                           const std::vector<SensorNaming>& sensors, const QString& path);

} // namespace measurement
