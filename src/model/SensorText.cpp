/*
 * Turns sensor values into text with a number, a blank and a unit. The shown unit is first reduced
 * to one that the kind has, then to the unit its settings use; the level, difference and
 * hysteresis functions differ only in the decimals and the quantity they pass to
 * FormatSensorSetting. Readings take another path, since they are already in the shown unit and
 * are not converted.
 */
#include "model/SensorText.h"

#include "link/util/MyString.h"
#include "model/Sensor.h"
#include "model/SensorKind.h"

namespace {

constexpr double kFahrenheitPerCelsius = 1.8;
// Belongs to levels only: 25 °C is 77 °F, but a difference of 2 °C is 3.6 °F.
constexpr double kFahrenheitAtZero = 32;

bool isTemperatureKind(int kindId)
{
    return kindId == 1 || kindId == 8;
}

QString withUnit(const QString& number, const QString& unit)
{
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

double toFahrenheit(double celsius, SensorQuantity quantity)
{
    return celsius * kFahrenheitPerCelsius + (quantity == SensorQuantity::Level ? kFahrenheitAtZero : 0);
}

} // namespace

// Kind 5 has three units, so index 2 stays 2; kind 2 has only one, so index 1 falls back to 0.
int SensorShownUnit(int kindId, std::uint32_t unitIndex)
{
    // Tested before the cast, so that a large index cannot turn into a negative unit.
    if (unitIndex > 2)
        return 0;
    const int unit = static_cast<int>(unitIndex);
    return GetSensorKindUnit(kindId, unit).isEmpty() ? 0 : unit;
}

int SensorShownUnit(const CSensor& sensor)
{
    return SensorShownUnit(sensor.sensorKind, sensor.shownValue);
}

// The kind must be tested too, because unit 1 of kind 9 is mg/L.
bool SensorShowsFahrenheit(int kindId, int shownUnit)
{
    return isTemperatureKind(kindId) && shownUnit == 1;
}

int SensorSettingUnit(int kindId, int shownUnit)
{
    // A negative unit becomes a large unsigned number in the cast and so falls back to 0.
    return isTemperatureKind(kindId) ? SensorShownUnit(kindId, static_cast<std::uint32_t>(shownUnit)) : 0;
}

int SensorUnitDecimals(int kindId, int unit)
{
    const SensorKind* kind = FindSensorKind(kindId).record;
    if (kind == nullptr || unit < 0 || unit > 2)
        return 0;
    return kind->decimals[static_cast<std::size_t>(unit)];
}

QString FormatSensorSetting(int kindId, int shownUnit, double value, int decimals, SensorQuantity quantity,
                            SensorTextStyle style)
{
    const int unit = SensorSettingUnit(kindId, shownUnit);
    // Tests the reduced unit, so the number and the unit text below cannot disagree.
    if (SensorShowsFahrenheit(kindId, unit)) {
        value = toFahrenheit(value, quantity);
        decimals += style.fahrenheitExtraDecimals;
    }
    return withUnit(devlink::FormatNumber(value, decimals, false), GetSensorKindUnit(kindId, unit));
}

QString FormatSensorLevel(int kindId, int shownUnit, double value, SensorTextStyle style)
{
    const int decimals = SensorUnitDecimals(kindId, SensorSettingUnit(kindId, shownUnit));
    return FormatSensorSetting(kindId, shownUnit, value, decimals, SensorQuantity::Level, style);
}

QString FormatSensorDifference(int kindId, int shownUnit, double value, SensorTextStyle style)
{
    const int decimals = SensorUnitDecimals(kindId, SensorSettingUnit(kindId, shownUnit));
    return FormatSensorSetting(kindId, shownUnit, value, decimals, SensorQuantity::Difference, style);
}

// The hysteresis has its own decimals: kind 1 has two here but one for its levels, so 0.15 °C is
// written with both digits, or as 0.27 in °F.
QString FormatSensorHysteresis(int kindId, int shownUnit, double value, SensorTextStyle style)
{
    const SensorKind* kind = FindSensorKind(kindId).record;
    const int decimals = kind != nullptr ? kind->hysteresisDecimals : 0;
    return FormatSensorSetting(kindId, shownUnit, value, decimals, SensorQuantity::Difference, style);
}

QString FormatSensorReading(const CSensor& sensor)
{
    return withUnit(sensor.FormatValue(), GetSensorKindUnit(sensor.sensorKind, SensorShownUnit(sensor)));
}

QString FormatTemperature(double celsius, bool fahrenheit, int decimals, SensorQuantity quantity)
{
    const double value = fahrenheit ? toFahrenheit(celsius, quantity) : celsius;
    return withUnit(devlink::FormatNumber(value, decimals, false),
                    fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C"));
}
