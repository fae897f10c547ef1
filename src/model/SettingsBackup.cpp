/*
 * Copies parameter lists between a device and a file, for the device itself and for an SMS module
 * attached to it. Each operation checks the connection, suspends the status poll, fills a
 * CParameterArray and then transfers it; the save functions share readAndSave, while the restores
 * check the file before anything is written. For the SMS module, smsModuleRoute decides how it is
 * addressed, and that route must be applied and the module selected before the transfer.
 */
#include "model/SettingsBackup.h"

#include "model/ControllerModel.h"
#include "model/ParameterArray.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>

namespace model {

namespace {

// Gives the free functions below a tr() with the context SettingsBackup. Translations are looked
// up under that context, so another name would lose them.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SettingsBackup)
};

// Parameter numbers under which a file carries the identity of the device it was read from.
constexpr std::uint16_t kVersion = 0;
constexpr std::uint16_t kTypeCode = 2;
constexpr std::uint16_t kSerialNumber = 6;
constexpr int kSmsModuleType = 4;
constexpr int kSmsModule3Type = 16;
// The type code that an SMS module itself reports.
constexpr int kSmsModuleTypeCode = 10;
constexpr int kSmsStationAddress = 34;
// Added to the module's own parameter numbers, so its version, parameter 0, is read as 60000
// through a Vantorix 3 or 4.
constexpr int kSmsNumberOffset = 60000;
constexpr int kSmsTextOffset = 63000;
// Written with 0 after a restore of a Vantorix 4.
constexpr std::uint16_t kAfterRestore = 10456;

// List values are doubles, so they are rounded, not truncated, before being compared with whole
// codes: 2.9999 counts as 3.
int whole(double v)
{
    return static_cast<int>(std::lround(v));
}

void tellDefinitionMissing(const QString& path)
{
    platform::tell(111,
                   Texts::tr("Parameter-Definitions-Datei \"%1\"\n konnte nicht geöffnet werden!")
                       .arg(QDir::toNativeSeparators(path)),
                   platform::Icon::Error);
}

QString typeMismatchText()
{
    return Texts::tr(
        "Gerätetyp der Datei und des Gerätes stimmen nicht überein! Die Einstellungen können nicht "
        "übertragen werden!");
}

void tellReadFailed()
{
    platform::tell(183, Texts::tr("Ein oder mehrere Parameter wurden nicht korrekt aus Vantorix ausgelesen!"),
                   platform::Icon::Error);
}

void tellWriteFailed()
{
    platform::tell(182, Texts::tr("Ein oder mehrere Parameter wurden nicht korrekt zum Vantorix übertragen!"),
                   platform::Icon::Error);
}

void tellSuccess()
{
    platform::tell(184, Texts::tr("Datenübertragung erfolgreich abgeschlossen!"),
                   platform::Icon::Information);
}

// Reads the list and saves it. Cancel saves nothing; ignored entries are
// left out of the file. The SMS module's backup says that it did not finish.
bool readAndSave(CParameterArray& list, bool tellCancel = false)
{
    // Any result other than kDone ends the run before the file is touched.
    if (list.ReadFromDevice() != CParameterArray::kDone) {
        if (tellCancel)
            tellReadFailed();
        return false;
    }
    // Ignored entries do not stop the save. The user gets the failure message, the entries are
    // dropped so that the file holds no values that were not read, and the rest is saved.
    if (list.ignoredCount() > 0) {
        tellReadFailed();
        list.RemoveIgnored();
    } else {
        tellSuccess();
    }
    // The messages above concern the transfer only; the return value tells whether the file was
    // saved.
    return list.SaveToFile(QString());
}

bool usable(const CQorDevice& device)
{
    return device.isConnected() && device.bus() != nullptr;
}

// Selects the module on the accessory bus when it hangs there.
bool reach(CQorDevice& device, const SmsModuleRoute& route)
{
    // Without an accessory index there is nothing to select, and the route counts as reached.
    return route.accessoryIndex < 0 || device.SelectQSBDevice(route.accessoryIndex);
}

void applyRoute(CParameterArray& list, const SmsModuleRoute& route)
{
    list.numberOffset = route.numberOffset;
    list.textOffset = route.textOffset;
    list.busAddress = route.busAddress;
    list.addressesDevice = false;
}

} // namespace

// A module on the accessory bus takes precedence over a station of its own. Through a Vantorix 3
// or 4 the route has the offsets 60000 and 63000 and no bus address; otherwise it has bus address
// 34 and offsets of 0.
std::optional<SmsModuleRoute> smsModuleRoute(const CQorDevice& device, bool forRestore)
{
    SmsModuleRoute route;
    if (device.SupportsSmsModule()) {
        // Type 4 is looked for first, type 16 only when there is none; a negative index means not
        // found.
        route.accessoryIndex = device.FindQSBDevice(kSmsModuleType);
        if (route.accessoryIndex < 0)
            route.accessoryIndex = device.FindQSBDevice(kSmsModule3Type);
    }
    if (route.accessoryIndex >= 0) {
        // The controllers pass the module's parameters on under numbers of
        // their own; on other devices the selected module answers at its
        // station address, never under the device's own numbers.
        const Family f = device.family();
        if (f == Family::Vantorix3 || f == Family::Vantorix4) {
            route.numberOffset = kSmsNumberOffset;
            route.textOffset = kSmsTextOffset;
        } else {
            route.busAddress = kSmsStationAddress;
        }
        return route;
    }
    // A module on the device's own line answers at its station address; the
    // restore is offered only for a module on the accessory bus.
    if (device.station34 && !forRestore) {
        route.busAddress = kSmsStationAddress;
        return route;
    }
    return std::nullopt;
}

bool SaveSettingsToFile(CQorDevice& device)
{
    if (!usable(device))
        return false;
    // The type code and firmware select the definition file, which lists what to read. Without a
    // name for this pair the function ends with no message.
    const auto name = definitionFileName(device.typeCode, device.firmware);
    if (!name)
        return false;
    CParameterArray list(&device);
    device.statusPollSuspended = true;
    const QString path = definitionFilePath(*name);
    if (!list.LoadFromFile(path)) {
        tellDefinitionMissing(path);
        return false;
    }
    return readAndSave(list);
}

bool SaveSensorDataToFile(CQorDevice& device)
{
    if (!usable(device))
        return false;
    CParameterArray list(&device);
    device.statusPollSuspended = true;
    // A failed build that left entries in the list is reported; an empty list ends silently.
    if (!list.BuildSensorList()) {
        if (list.GetSize() > 0) // the device did not describe its sensors
            tellReadFailed();
        return false;
    }
    return readAndSave(list);
}

// Runs from the cheapest refusal to the most specific question and may change the list:
// calibration entries are removed when the serial numbers differ and the user agrees. The caller
// must therefore write this same list afterwards.
bool CheckSettingsFile(CParameterArray& list, bool isSensorData)
{
    CQorDevice* device = list.device();
    if (!device || !device->isConnected())
        return false;
    const Family f = device->family();
    // These families need a matching version and type code in the file. The others are checked by
    // family only, and a file without a type code passes.
    const bool fullCheck =
        f == Family::KelvraKV6 || f == Family::Vantorix3 || f == Family::Raror2 || f == Family::Raror3;
    const auto version = list.FindParameter(kVersion);
    const auto type = list.FindParameter(kTypeCode);
    const QString typeMismatch = typeMismatchText();
    if (!fullCheck) {
        // A file of another family is never written into this device.
        if (type && familyFromType(whole(type->value)) != f) {
            platform::tell(124, typeMismatch, platform::Icon::Error);
            return false;
        }
    } else {
        if (!version) {
            platform::tell(119, Texts::tr("Softwareversion konnte in dieser Datei nicht gefunden werden!"),
                           platform::Icon::Error);
            return false;
        }
        // Different firmware is allowed after a question. No is the preset answer, and anything
        // but Yes stops the restore.
        if (whole(version->value) != device->firmware &&
            platform::ask(
                120,
                Texts::tr("Softwareversion der Datei und des Gerätes stimmen nicht überein! Trotzdem "
                          "Einstellungen übertragen?"),
                platform::Buttons::YesNo, platform::Icon::Warning,
                platform::Answer::No) != platform::Answer::Yes)
            return false;
        if (!type) {
            platform::tell(125, Texts::tr("Gerätetyp konnte in dieser Datei nicht gefunden werden!"),
                           platform::Icon::Error);
            return false;
        }
        const int fileType = whole(type->value);
        // A Vantorix 3 is compared by the type code of its model row when it has one, not by the
        // code in the device object.
        const int deviceType = f == Family::Vantorix3 && device->modelRow != nullptr
                                   ? device->modelRow->typeCode
                                   : device->typeCode;
        if (fileType != deviceType) {
            // Types 3 and 4 may exchange files in either direction once the user confirms; any
            // other pair of different types is refused outright.
            const bool neighbours = f == Family::Vantorix3 && ((fileType == 3 && deviceType == 4) ||
                                                               (fileType == 4 && deviceType == 3));
            if (!neighbours) {
                platform::tell(124, typeMismatch, platform::Icon::Error);
                return false;
            }
            if (platform::ask(
                    351,
                    Texts::tr("Gerätetyp der Datei und des Gerätes stimmen nicht überein!  Einstellungen "
                              "trotzdem übertragen?"),
                    platform::Buttons::YesNo, platform::Icon::Question,
                    platform::Answer::No) != platform::Answer::Yes)
                return false;
        }
    }
    // Calibration data belongs to one particular device, so sensor data is also matched by serial
    // number, for Vazu as well as for the fully checked families.
    if (isSensorData && (fullCheck || f == Family::Vazu)) {
        const auto serial = list.FindParameter(kSerialNumber);
        if (!serial) {
            platform::tell(185, Texts::tr("Seriennummer konnte in dieser Datei nicht gefunden werden!"),
                           platform::Icon::Error);
            return false;
        }
        // Rounded through a 64-bit integer because a serial number uses the full unsigned 32-bit
        // range; 3000000000 would not fit into the int that whole() returns.
        if (static_cast<std::uint32_t>(std::llround(serial->value)) != device->serialNumber) {
            if (platform::ask(
                    186,
                    Texts::tr("Seriennummer der Datei und des Gerätes stimmen nicht überein, daher dürfen "
                              "keine Kalibrierdaten übertragen werden! Möchten Sie die übrigen Sensordaten "
                              "ohne Kalibrierdaten übertragen?"),
                    platform::Buttons::OkCancel, platform::Icon::Error,
                    platform::Answer::Cancel) != platform::Answer::Ok)
                return false;
            list.RemoveCalibrationParameters();
        }
    }
    return true;
}

// Loads the file, checks it against the device and only then writes. The device is not written to
// when the file is not loaded or a check fails.
bool RestoreSettingsFromFile(CQorDevice& device, bool* wroteSome)
{
    // Cleared first, so that every early return reports that nothing was written.
    if (wroteSome != nullptr)
        *wroteSome = false;
    if (!usable(device))
        return false;
    CParameterArray list(&device);
    device.statusPollSuspended = true;
    if (!list.LoadFromFile(QString()))
        return false;
    // The list's own content decides whether the serial number is checked, not the way the user
    // started the restore.
    if (!CheckSettingsFile(list, list.HasSensorParameters()))
        return false;
    const int result = list.WriteToDevice();
    // Set before the result is judged, because a cancelled or failed run may already have changed
    // the device.
    if (wroteSome != nullptr)
        *wroteSome = list.writtenCount() > 0;
    // A run that reached its end still counts as failed when entries were ignored.
    if (result != CParameterArray::kDone || list.ignoredCount() > 0) {
        tellWriteFailed();
        return false;
    }
    tellSuccess();
    device.settingsChanged = true;
    // The result is dropped on purpose: the settings are already written and reported, so this
    // write does not change the outcome.
    if (device.family() == Family::Vantorix4)
        (void)device.write(Parameter::device(kAfterRestore), 0);
    return true;
}

bool SaveSmsModuleToFile(CQorDevice& device)
{
    if (!usable(device))
        return false;
    // Saving also accepts a module that is a station of its own, which a restore does not.
    const auto route = smsModuleRoute(device, false);
    if (!route)
        return false;
    CParameterArray list(&device);
    device.statusPollSuspended = true;
    // The route and the selection come before the version is read, since that read already goes to
    // the module.
    applyRoute(list, *route);
    if (!reach(device, *route))
        return false;
    // The version is parameter 0, so the offset alone is its number. A bus address is used only
    // when the route has one: a Vantorix 4 is asked for 60000, while a station route asks address
    // 34 for 0.
    const auto version = device.readValue(Parameter::device(static_cast<std::uint16_t>(route->numberOffset)),
                                          Access{false, route->busAddress, route->busAddress >= 0});
    if (!version)
        return false;
    // The module's own version, not the controller's firmware, selects the definition file.
    const QString path = definitionFilePath(smsDefinitionFileName(whole(version.value)));
    if (!list.LoadFromFile(path)) {
        tellDefinitionMissing(path);
        return false;
    }
    return readAndSave(list, true);
}

bool RestoreSmsModuleFromFile(CQorDevice& device)
{
    if (!usable(device))
        return false;
    const auto route = smsModuleRoute(device, true);
    if (!route)
        return false;
    CParameterArray list(&device);
    device.statusPollSuspended = true;
    if (!list.LoadFromFile(QString()))
        return false;
    // The settings of a controller or a pump never go into the module.
    if (const auto type = list.FindParameter(kTypeCode);
        type && (type->kind != CParameter::Kind::Number || whole(type->value) != kSmsModuleTypeCode)) {
        // Reached when the file has a type code that is not a number or not 10. A file without a
        // type code goes on.
        platform::tell(124, typeMismatchText(), platform::Icon::Error);
        return false;
    }
    applyRoute(list, *route);
    // The module is selected only after the file has been accepted, so a cancelled or refused file
    // leaves the accessory bus alone.
    if (!reach(device, *route)) {
        tellWriteFailed();
        return false;
    }
    const int result = list.WriteToDevice();
    if (result != CParameterArray::kDone || list.ignoredCount() > 0) {
        tellWriteFailed();
        return false;
    }
    return true;
}

} // namespace model
