/*
 * Reads, refreshes, writes and formats one sensor of a device. Settings and live values lie in two
 * separate blocks; the sensor's number gives an offset in each, and the constants below are added
 * to it. Reading the settings also finds the kind record, whose decimals the live refresh and the
 * formatting use, so it belongs before both. The controllers share one path, the Raror 2 has fixed
 * parameters for its single sensor, and other families have no settings to read.
 */
#include "model/Sensor.h"

#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "model/SensorText.h"

#include <cmath>

using model::Family;
using model::Parameter;

namespace {

// Slot parameters, relative to the sensor's settings offset.
constexpr std::uint16_t kNominal = 15;
// Holds the six flag bits in two groups, which the pack and unpack functions below convert.
constexpr std::uint16_t kFlagWord = 21;
constexpr std::uint16_t kKind = 25;
// One byte with two settings: the low seven bits are the shown value, the top bit is the option
// flag.
constexpr std::uint16_t kOptionByte = 27;
constexpr std::uint16_t kSlot32 = 32;
constexpr std::uint16_t kIdentifier = 34;
// Live parameters, relative to the live offset.
constexpr std::uint16_t kLive1 = 10000;
constexpr std::uint16_t kLive2 = 10005;
constexpr std::uint16_t kLive3 = 10006;
constexpr std::uint16_t kLive4 = 10007;
// The Vantorix 3 keeps the identifiers in a row of their own.
constexpr std::uint16_t kVantorix3Identifiers = 7960;
constexpr int kVantorix3IdentifiersSince = 643;
constexpr int kVantorix4IdentifiersSince = 707;
// The Raror 2's one sensor.
constexpr std::uint16_t kRarorFlagWord = 582;
constexpr std::uint16_t kRarorOptionByte = 583;
constexpr int kRarorSensorSince = 135;

bool isController(Family f)
{
    return f == Family::Vantorix3 || f == Family::Vazu || f == Family::Vantorix4;
}

// Moves the decimal point by the number of places the kind gives for this value: a raw 785 with 2
// decimals becomes 7.85. Without a kind record the raw number is returned.
double scaled(double raw, const SensorKind* kind, int value)
{
    const int decimals = kind ? kind->decimals[value] : 0;
    return raw / std::pow(10.0, decimals);
}

// Takes the low 16 bits as a signed number: 65526 becomes -10, and a value that is already -10
// stays -10.
double signed16(double value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int64_t>(value) & 0xFFFF));
}

} // namespace

// Clearing both read marks makes the next unforced read ask the device again. Live values, flags
// and the identifier keep their old contents.
void CSensor::resetSettings(std::uint8_t number)
{
    index = number;
    sensorKind = 0;
    kindRecord = nullptr;
    settingsRead = false;
    liveRead = false;
}

// Packs bits 0 to 1 and bits 8 to 11 of the word into six adjoining bits. 0x0503 gives 3 from the
// low group and 5 shifted to 20, together 23. All other bits are dropped.
std::uint8_t CSensor::unpackFlagWord(std::uint32_t word)
{
    return static_cast<std::uint8_t>((word & 0x03) | ((word >> 8) & 0x0F) << 2);
}

// The reverse of the above: 23 becomes 0x0503 again. Bits 6 and 7 of the input are ignored.
std::uint16_t CSensor::packFlagWord(std::uint8_t bits)
{
    return static_cast<std::uint16_t>((bits & 0x03) | ((bits >> 2) & 0x0F) << 8);
}

bool CSensor::Read(bool force)
{
    // Settings are kept after the first successful read; only a forced call asks the device again.
    if (settingsRead && !force)
        return true;
    if (!device)
        return false;
    CQorDevice& d = *device;
    const Family f = d.family();
    if (isController(f)) {
        const auto s = d.elementOffset(model::Block::Sensors, index);
        if (!s)
            return false; // no layout for this sensor: nothing to ask
        const auto slot = [&](std::uint16_t k) {
            return Parameter::device(static_cast<std::uint16_t>(*s + k));
        };
        // Everything is read first: a failed read leaves the sensor as it was.
        const auto kindRead = d.readValue(slot(kKind));
        if (!kindRead)
            return false;
        const auto kind = static_cast<std::uint8_t>(static_cast<std::int64_t>(kindRead.value) & 0xFF);
        const SensorKind* record = FindSensorKind(kind).record;
        // Kind 0 needs no further settings, so the four other requests are saved. The remaining
        // fields keep their old values, and the sensor still counts as read.
        if (kind == 0) {
            sensorKind = 0;
            kindRecord = record;
            settingsRead = true;
            return true;
        }
        const auto flags = d.readValue(slot(kFlagWord));
        if (!flags)
            return false;
        const auto option = d.readValue(slot(kOptionByte));
        if (!option)
            return false;
        const auto v32 = d.readSigned(slot(kSlot32));
        if (!v32)
            return false;
        const auto nominal = d.readSigned(slot(kNominal));
        if (!nominal)
            return false;
        // Stays empty when the family or firmware has no identifier to read; the stored identifier
        // is then left alone.
        std::optional<std::uint16_t> id;
        if (f == Family::Vantorix3 && d.firmware >= kVantorix3IdentifiersSince) {
            const auto r =
                d.readValue(Parameter::device(static_cast<std::uint16_t>(kVantorix3Identifiers + index)));
            if (!r)
                return false;
            id = static_cast<std::uint16_t>(r.value);
        } else if (f == Family::Vantorix4 && d.firmware >= kVantorix4IdentifiersSince) {
            const auto r = d.readValue(slot(kIdentifier));
            if (!r)
                return false;
            id = static_cast<std::uint16_t>(r.value);
        }
        // From here on nothing can fail, so the fields change together.
        sensorKind = kind;
        kindRecord = record;
        flagBits = unpackFlagWord(static_cast<std::uint32_t>(flags.value));
        const auto optionByte = static_cast<std::uint32_t>(option.value);
        // An option byte of 0x82 gives shown value 2 with the flag set.
        shownValue = optionByte & 0x7F;
        optionFlag = (optionByte & 0x80) != 0;
        // The device sends ten-thousandths: 12500 becomes 1.25.
        slot32Value = v32.value / 10000.0;
        // Uses the decimals of the record assigned above, so the kind must be stored first.
        nominalValue = scaled(signed16(nominal.value), kindRecord, 0);
        if (id)
            identifier = *id;
    } else if (f == Family::Raror2) {
        if (index != 0) {
            sensorKind = 0; // the Raror 2 has one sensor
            settingsRead = true;
            return true;
        }
        // The kind is fixed and not asked from the device. Firmware below 135 keeps these defaults
        // and sends no request.
        sensorKind = 1;
        kindRecord = FindSensorKind(1).record;
        identifier = 0;
        shownValue = 0;
        optionFlag = false;
        if (d.firmware >= kRarorSensorSince) {
            const auto flags = d.readValue(Parameter::device(kRarorFlagWord));
            if (!flags)
                return false;
            flagBits = unpackFlagWord(static_cast<std::uint32_t>(flags.value));
            const auto option = d.readValue(Parameter::device(kRarorOptionByte));
            if (!option)
                return false;
            const auto optionByte = static_cast<std::uint32_t>(option.value);
            shownValue = optionByte & 0x7F;
            optionFlag = (optionByte & 0x80) != 0;
        }
    } else {
        sensorKind = 0; // other devices have no sensor settings
    }
    settingsRead = true;
    return true;
}

bool CSensor::Update()
{
    if (!device)
        return false;
    CQorDevice& d = *device;
    const Family f = d.family();
    // Families without live sensor values report success, so a poll does not take them for a
    // failure.
    if (f != Family::Vantorix3 && f != Family::Vantorix4 && f != Family::Vazu)
        return true;
    const auto v = d.elementOffset(model::Block::SensorLive, index);
    if (!v)
        return false;
    const auto live = [&](std::uint16_t k) { return Parameter::device(static_cast<std::uint16_t>(*v + k)); };
    const auto r1 = d.readSigned(live(kLive1));
    if (!r1)
        return false;
    // Each value is stored as soon as it arrives. If a later request fails, the earlier values are
    // already new, but the live mark is not set by this call.
    liveValue1 = scaled(signed16(r1.value), kindRecord, 0);
    if (f != Family::Vazu) {
        // The dynamic set-point's value is optional; a device without it still has readings.
        if (const auto r4 = d.readSigned(live(kLive4)))
            liveValue4 = signed16(r4.value) / 10.0;
    }
    const auto r2 = d.readSigned(live(kLive2));
    if (!r2)
        return false;
    liveValue2 = scaled(signed16(r2.value), kindRecord, 1);
    // The Vazu ends after two values; the third is read on the other two controllers only.
    if (f == Family::Vazu) {
        liveRead = true;
        return true;
    }
    const auto r3 = d.readSigned(live(kLive3));
    if (!r3)
        return false;
    liveValue3 = scaled(signed16(r3.value), kindRecord, 2);
    liveRead = true;
    return true;
}

// Builds the whole byte from the fields, so both must hold current settings before the call: shown
// value 2 with the flag set is written as 130. Returns true without writing where a device has no
// such byte.
bool CSensor::WriteOptionByte()
{
    if (!device)
        return false;
    const double value = (optionFlag ? 128 : 0) + (shownValue & 0x7F);
    const Family f = device->family();
    if (isController(f)) {
        const auto s = device->elementOffset(model::Block::Sensors, index);
        return s && device->write(Parameter::device(static_cast<std::uint16_t>(*s + kOptionByte)), value) ==
                        devlink::BusCode::Ok;
    }
    if (f == Family::Raror2 && index == 0 && device->firmware >= kRarorSensorSince)
        return device->write(Parameter::device(kRarorOptionByte), value) == devlink::BusCode::Ok;
    return true;
}

// Asks the device itself and leaves the sensor's fields unchanged. Only controllers with a layout
// for this sensor can answer.
model::Read<bool> CSensor::ReadDisplayFlag() const
{
    using R = model::Read<bool>;
    if (!device || !isController(device->family()))
        return R::failure(devlink::BusCode::NotAvailable);
    const auto s = device->elementOffset(model::Block::Sensors, index);
    if (!s)
        return R::failure(devlink::BusCode::NotAvailable);
    const auto byte = device->readValue(Parameter::device(static_cast<std::uint16_t>(*s + kOptionByte)));
    if (!byte)
        return R::failure(byte.code);
    return R::success((static_cast<std::uint32_t>(byte.value) & 0x80) != 0);
}

devlink::BusCode CSensor::WriteDisplayFlag(bool shown)
{
    if (!device || !isController(device->family()))
        return devlink::BusCode::NotAvailable;
    const auto s = device->elementOffset(model::Block::Sensors, index);
    if (!s)
        return devlink::BusCode::NotAvailable;
    const auto number = Parameter::device(static_cast<std::uint16_t>(*s + kOptionByte));
    // The current byte is read first so that the low seven bits go back as the device holds them:
    // 0x05 becomes 0x85 when shown and stays 0x05 when not.
    const auto byte = device->readValue(number);
    if (!byte)
        return byte.code;
    const std::uint32_t old = static_cast<std::uint32_t>(byte.value) & 0xFF;
    const std::uint32_t value = shown ? (old | 0x80) : (old & 0x7F);
    const devlink::BusCode code = device->write(number, value);
    // The field follows only a successful write, so after a failure it still has its earlier
    // value.
    if (code == devlink::BusCode::Ok)
        optionFlag = shown;
    return code;
}

// Writes the flag bits back in the device's two-group form. A controller without a layout for this
// sensor gives NotAvailable, while a device that has no flag word gives Ok without a write.
devlink::BusCode CSensor::WriteFlagWord()
{
    if (!device)
        return devlink::BusCode::NoLink;
    const double word = packFlagWord(flagBits);
    const Family f = device->family();
    if (isController(f)) {
        const auto s = device->elementOffset(model::Block::Sensors, index);
        if (!s)
            return devlink::BusCode::NotAvailable;
        return device->write(Parameter::device(static_cast<std::uint16_t>(*s + kFlagWord)), word);
    }
    if (f == Family::Raror2 && index == 0 && device->firmware >= kRarorSensorSince)
        return device->write(Parameter::device(kRarorFlagWord), word);
    return devlink::BusCode::Ok;
}

QString CSensor::FormatValue() const
{
    // The order must match the kind's decimals, because one number picks both the value and its
    // decimals. It has to lie between 0 and 2.
    const double values[] = {liveValue1, liveValue2, liveValue3};
    // A unit the kind does not have shows the first one.
    const int which = SensorShownUnit(*this);
    const int decimals = kindRecord ? kindRecord->decimals[which] : 0;
    return devlink::FormatNumber(values[which], decimals, false);
}
