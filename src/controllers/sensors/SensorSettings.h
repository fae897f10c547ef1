#pragma once

// The settings of one measuring input as its page edits them, and the rules
// that turn them into device words and switching points. No widgets here.
//
// Settings are held in the kind's first unit (°C for temperatures); only the
// page converts for display.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct SensorKind;

struct SensorSettings
{
    double hysteresis = 0;
    int alarmMode = 0; // 0 off, 1 on, 2 on except during a water change
    bool offOnAlarm = false;
    double maxDeviation = 0;
    bool nightActive = false;
    double nightAmount = 0;
    int nightStart = 0; // minute of the day
    int nightEnd = 0;
    int pulse = 0; // seconds
    int pause = 0;
    int controllerMode = 0; // 0 two-point .. 4 off
    bool offDuringFeedPause = false;
    int filterIndex = 0; // 0 to 9 for the device's 1 to 10
    bool summerActive = false;
    int first = 0;     // intensity or temperature source
    double second = 0; // cooling difference or manual temperature
    int third = 0;     // salinity source
    double fourth = 0; // 1-10 V maximum, manual salinity or density offset
    double calibration1 = 0;
    double calibration2 = 0;
    int raw1 = 0;
    int raw2 = 0;
    bool sensorActive = false;
    bool dynamicActive = false;
    int dynamicChannel = 1; // 1 to 8
    int unitIndex = 0;
    double operatingHours = 0;
    QString deviceText;
    QString programText;
};

namespace sensors {

// The alarm word B+14: bit 0 alarm on, bit 1 controller off on alarm, bit 2
// not during a water change.
[[nodiscard]] int alarmWord(int mode, bool offOnAlarm);
void alarmFromWord(int word, int& mode, bool& offOnAlarm);

// A device minute of the day; an hour above 23 shows as 00:00.
[[nodiscard]] int minuteFromDevice(int value);

// A counter of minutes shown as whole hours.
[[nodiscard]] double hoursFromMinutes(double minutes);

// A first count with any of bits 12 to 19 set belongs to a virtual input.
[[nodiscard]] bool isVirtual(int raw1);

// "hh:mm:ss" of seconds, and back; nothing when the text is no time of day.
[[nodiscard]] QString clockText(int seconds);
[[nodiscard]] std::optional<int> parseClock(const QString& text);

// Raises to the lower bound, then lowers to the upper one: the upper bound
// wins when the bounds are crossed.
[[nodiscard]] double withinBounds(double value, double low, double high);

// Scaled device values: 16-bit two's complement, value x 10^decimals.
[[nodiscard]] double fromScaled(double raw, int decimals);
[[nodiscard]] int toScaled(double value, int decimals);

enum class SwitchingRow
{
    Heating,
    FloorHeating,
    Cooling,
    Alarm,
    Raise,
    Lower
};

struct SwitchingPoint
{
    SwitchingRow row;
    float lower;
    float upper;
};

// The switching points the controller derives from the settings, in single
// precision as the controller computes them.
[[nodiscard]] std::vector<SwitchingPoint> switchingPoints(int kind, double setPoint, const SensorSettings& s);

} // namespace sensors
