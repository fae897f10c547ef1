#pragma once

// How a sensor's values are written, wherever they are shown: the sensor
// pages, the sensor overview, the light reduction and the measurement files
// take the unit, the decimals and the °F conversion from here, so that one
// value reads the same on every page. Numbers carry the locale's decimal
// point (FormatNumber).
//
// A sensor shows its readings in the unit its option byte names. Its
// settings are held in the kind's first unit: a temperature kind shown in its
// second unit converts them to °F (a level × 1.8 + 32, a difference × 1.8);
// every other kind shows them in its first unit, with that unit's decimals,
// whatever unit its readings are shown in.

#include <QString>

#include <cstdint>

class CSensor;

enum class SensorQuantity
{
    Level,     // a set point, a switching point, a calibration value
    Difference // a hysteresis, a night change, a deviation
};

struct SensorTextStyle
{
    // Decimals added to a value shown in °F (the Vantorix 3's sensor page shows one more).
    int fahrenheitExtraDecimals = 0;
};

// The unit a sensor shows its readings in: the one its option byte names when
// the kind has that unit, else the kind's first.
[[nodiscard]] int SensorShownUnit(int kindId, std::uint32_t unitIndex);
[[nodiscard]] int SensorShownUnit(const CSensor& sensor);

// A temperature kind (water or air) shown in its second unit.
[[nodiscard]] bool SensorShowsFahrenheit(int kindId, int shownUnit);

// The unit the sensor's settings are written in: the shown unit of a
// temperature kind, the first unit of every other kind.
[[nodiscard]] int SensorSettingUnit(int kindId, int shownUnit);

// The decimals of one of the kind's units; 0 for a kind or unit the table lacks.
[[nodiscard]] int SensorUnitDecimals(int kindId, int unit);

// A setting held in the kind's first unit, with `decimals` (plus the style's
// °F decimals when it is shown in °F), a blank and the unit.
[[nodiscard]] QString FormatSensorSetting(int kindId, int shownUnit, double value, int decimals,
                                          SensorQuantity quantity, SensorTextStyle style = {});

// The set point and the levels derived from it, with the decimals of the setting unit.
[[nodiscard]] QString FormatSensorLevel(int kindId, int shownUnit, double value, SensorTextStyle style = {});

// A difference other than the hysteresis, with the decimals of the setting unit.
[[nodiscard]] QString FormatSensorDifference(int kindId, int shownUnit, double value,
                                             SensorTextStyle style = {});

// The hysteresis, with the kind's hysteresis decimals.
[[nodiscard]] QString FormatSensorHysteresis(int kindId, int shownUnit, double value,
                                             SensorTextStyle style = {});

// The live reading in the shown unit (the device sends one per unit), with
// that unit's decimals and text.
[[nodiscard]] QString FormatSensorReading(const CSensor& sensor);

// A temperature held in °C, shown in °C or °F with `decimals` and the unit.
[[nodiscard]] QString FormatTemperature(double celsius, bool fahrenheit, int decimals,
                                        SensorQuantity quantity);
