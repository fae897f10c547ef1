#pragma once

// Saving a device's settings to a file and writing them back: all settings
// (from the model's definition file), the sensor data of a controller, and
// the settings of an SMS module that hangs on a controller.
//
// Each operation asks the user for the file, transfers the list with a
// progress display and ends with one message. Nothing is saved when the
// user cancels or the program quits; an entry that failed and was ignored is
// left out of a saved file and makes the run end with the failure message.

#include <optional>

class CParameterArray;
class CQorDevice;

namespace model {

// The SMS module commands reach the module this way.
struct SmsModuleRoute
{
    int accessoryIndex = -1; // the module on the accessory bus; -1: a station of its own
    int numberOffset = 0;
    int textOffset = 0;
    int busAddress = -1;
};

// How the SMS module of the device is reached; nothing when it has none.
[[nodiscard]] std::optional<SmsModuleRoute> smsModuleRoute(const CQorDevice& device, bool forRestore);

// All settings to a file. True when a file was saved.
bool SaveSettingsToFile(CQorDevice& device);
// The sensor data to a file.
bool SaveSensorDataToFile(CQorDevice& device);
// A settings file to the device. True when every entry was written; the
// device then commits its settings when it disconnects. `wroteSome` tells
// whether the device took any entry, also where the restore failed part-way.
bool RestoreSettingsFromFile(CQorDevice& device, bool* wroteSome = nullptr);
// The SMS module's settings to a file, and back.
bool SaveSmsModuleToFile(CQorDevice& device);
bool RestoreSmsModuleFromFile(CQorDevice& device);

// The checks before a restore: the file's firmware, device type and - for
// sensor data - serial number against the device. False stops the restore.
[[nodiscard]] bool CheckSettingsFile(CParameterArray& list, bool isSensorData);

} // namespace model
