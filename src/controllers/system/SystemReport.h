#pragma once

// The system report: a plain English account of a controller, its expansion
// cards and the devices on its accessory bus, for support. It is built from
// what the system page last read; nothing is read from the device for it.

#include "model/ExpansionCardSlot.h"
#include "model/QSBDeviceEntry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

struct ControllerModelRow;

struct SystemReportInput
{
    const ControllerModelRow* model = nullptr;
    int typeCode = 0;
    int firmware = 0;
    int deviceAddress = 0;
    std::int16_t busAddress = 0;
    std::uint32_t serialNumber = 0;
    int slotCount = 0;
    std::array<CExpansionCardSlot, 3> slots{};
    std::vector<CQSBDeviceEntry> busDevices;
};

namespace report {

// The report's lines, without line ends.
[[nodiscard]] QStringList systemReportLines(const SystemReportInput& input);

// Writes the lines as 8-bit text with CR LF; false (and the reason) when the
// file could not be written.
bool writeSystemReport(const QString& path, const SystemReportInput& input, QString* error = nullptr);

} // namespace report
