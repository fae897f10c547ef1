/*
 * Builds the report as one QStringList that three helpers append to in turn: the controller, its
 * slots, then its bus devices. Everything comes from the SystemReportInput passed in, so the same
 * input gives the same lines. systemReportLines fixes the order, and writeSystemReport calls it
 * and hands the result to the platform layer to be encoded and stored. The labels are plain
 * literals outside tr(), so they stay English whatever the interface language.
 */
#include "controllers/system/SystemReport.h"

#include "controllers/system/ExpansionCardTypes.h"
#include "link/util/MyString.h"
#include "model/ControllerModel.h"
#include "model/SensorKind.h"
#include "platform/SafeFile.h"
#include "platform/Windows1252.h"

#include <algorithm>
#include <initializer_list>

namespace report {

namespace {

// The controllers whose bus devices the report lists.
bool listsBusDevices(int typeCode)
{
    // The order of the codes is free, since the search is linear. A controller whose code is
    // missing here loses the whole bus section, heading included.
    static constexpr std::initializer_list<int> codes = {11, 12, 15, 16, 17, 18, 19, 23, 27,
                                                         50, 51, 52, 53, 55, 56, 57, 58};
    return std::find(codes.begin(), codes.end(), typeCode) != codes.end();
}

// A null model is allowed: the name is then empty, the input and output counts are 0 and no sensor
// lines appear. The other lines come from the input itself.
void addController(QStringList& lines, const SystemReportInput& in)
{
    const ControllerModelRow* m = in.model;
    lines << QStringLiteral("Name: %1").arg(m != nullptr ? QString::fromLatin1(m->name) : QString());
    lines << QStringLiteral("Firmwareversion: %1").arg(devlink::FormatVersion(in.firmware));
    lines << QStringLiteral("Device address: %1").arg(in.deviceAddress);
    lines << QStringLiteral("QSB address: %1").arg(in.busAddress);
    // The serial number is unsigned; a large one is never shown negative.
    lines << QStringLiteral("Serialnumber: %1").arg(in.serialNumber);
    lines << QStringLiteral("Slot count: %1").arg(in.slotCount);
    lines << QStringLiteral("Level inputs: %1").arg(m != nullptr ? m->levelInputs : 0);
    if (m != nullptr) {
        // A kind of 0 is skipped without renumbering the rest: kinds at indices 0 and 2 only are
        // listed as "Sensor 1" and "Sensor 3".
        for (int n = 0; n < 4; ++n) {
            if (m->sensorKinds[n] != 0)
                lines << QStringLiteral("Sensor %1: %2").arg(n + 1).arg(GetSensorKindName(m->sensorKinds[n]));
        }
    }
    lines << QStringLiteral("Onboard 1-10V outputs: %1").arg(m != nullptr ? m->oneToTenOutputs : 0);
    lines << QStringLiteral("Onboard socket outputs: %1").arg(m != nullptr ? m->socketOutputs : 0);
}

void addSlots(QStringList& lines, const SystemReportInput& in)
{
    // The array holds three slots while the count is a plain int, so the clamp keeps the loop
    // inside it: a count of 5 lists slots 0 to 2.
    const int count = std::clamp(in.slotCount, 0, static_cast<int>(in.slots.size()));
    if (in.slotCount == 0)
        return;
    lines << QString() << QString() << QStringLiteral("Slot/card properties");
    for (int k = 0; k < count; ++k) {
        const CExpansionCardSlot& slot = in.slots[k];
        lines << QString() << QStringLiteral("Slot number %1").arg(k);
        const ExpansionCardType* type = cards::findCardType(slot.cardCode);
        // A negative slot number or a card code without a table entry prints "none". The continue
        // also keeps the null type from being dereferenced below.
        if (slot.slotNumber < 0 || type == nullptr) {
            lines << QStringLiteral("none");
            continue;
        }
        lines << QStringLiteral("Name: %1").arg(QString::fromLatin1(type->name));
        lines << QStringLiteral("Class: %1").arg(CExpansionCardSlot::GetTypeName(slot.cardClass));
        if (slot.firstValue != 0)
            lines << QStringLiteral("Firmwareversion: %1").arg(devlink::FormatVersion(slot.firstValue));
        // Each constant serves both as index into the properties and, plus one, as the printed
        // sensor number.
        for (int input : {cards::kInput1, cards::kInput2}) {
            if (slot.properties[input] != 0)
                lines << QStringLiteral("Sensor %1: %2")
                             .arg(input + 1)
                             .arg(GetSensorKindName(slot.properties[input]));
        }
        if (slot.properties[cards::kOneToTen] != 0)
            lines << QStringLiteral("1-10V outputs: %1").arg(slot.properties[cards::kOneToTen]);
        if (slot.properties[cards::kSockets] != 0)
            lines << QStringLiteral("Socket outputs: %1").arg(slot.properties[cards::kSockets]);
    }
}

void addBusDevices(QStringList& lines, const SystemReportInput& in)
{
    if (!listsBusDevices(in.typeCode))
        return;
    // With a listed controller but no devices, this heading still appears, with nothing below it.
    lines << QString() << QString() << QStringLiteral("QSB devices");
    for (const CQSBDeviceEntry& e : in.busDevices) {
        lines << QString();
        lines << QStringLiteral("Name: %1").arg(QSBDeviceTypeName(e.type));
        lines << QStringLiteral("Firmwareversion: %1").arg(devlink::FormatVersion(e.firmwareVersion));
        lines << QStringLiteral("QSB-address: %1").arg(e.busAddress);
        lines << QStringLiteral("Serialnumber: %1").arg(e.serialNumber);
    }
}

} // namespace

QStringList systemReportLines(const SystemReportInput& input)
{
    QStringList lines{QStringLiteral("***** System report *****"), QString(),
                      QStringLiteral("Controller properties"), QString()};
    addController(lines, input);
    addSlots(lines, input);
    addBusDevices(lines, input);
    return lines;
}

bool writeSystemReport(const QString& path, const SystemReportInput& input, QString* error)
{
    const platform::FileResult r =
        platform::replaceFile(path, platform::textFileBytes(systemReportLines(input)));
    // The reason is copied only on failure; after a success the caller's string is left untouched.
    if (!r && error != nullptr)
        *error = r.error;
    return r.ok;
}

} // namespace report
