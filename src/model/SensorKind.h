#pragma once

// The kinds of measuring input: names, units, number formats and the ranges
// and defaults of their settings. One table for the whole program.

#include <QString>

#include <array>
#include <cstdint>

struct Range
{
    float minimum = 0;
    float maximum = 0;
    float defaultValue = 0;
};

struct SensorKind
{
    std::uint8_t id = 0;
    std::array<const char*, 3> units{}; // UTF-8; empty when the value has no unit
    Range nominal;
    std::array<std::uint8_t, 3> integerDigits{};
    std::array<std::uint8_t, 3> decimals{};
    Range hysteresis;
    std::uint8_t hysteresisDigits = 0;
    std::uint8_t hysteresisDecimals = 0;
    Range nightChange; // minimum and maximum both 0: the kind has no night change
    Range maximumDeviation;
    std::array<std::uint8_t, 3> key1Bytes{};
    const char* key1 = ""; // "SCIntensity" or "TempSource"
    Range setting2;
    const char* key2 = ""; // "CoolingDiff" or "ManuTemp"
    const char* key3 = ""; // "SaliSource"
    Range setting4;
    const char* key4 = ""; // "OneToTenMax", "DensityOffset" or "ManuSali"
    Range calibration1;
    Range calibration2;
    std::array<std::uint16_t, 2> converterDefaults{};
    float displayMinimum = 0;
    float displayMaximum = 0;
    const char* nameGerman = "";
    const char* nameEnglish = "";

    [[nodiscard]] bool hasNightChange() const { return nightChange.minimum != 0 || nightChange.maximum != 0; }
};

// All 16 kinds, in the table's order.
[[nodiscard]] const std::array<SensorKind, 16>& SensorKindTable();

struct SensorKindLookup
{
    const SensorKind* record = nullptr;
    int position = 16; // 16 when not found
};
[[nodiscard]] SensorKindLookup FindSensorKind(int kindId);

// German when the program's language is 0, English for every other language.
[[nodiscard]] QString GetSensorKindName(int kindId);
[[nodiscard]] QString GetSensorKindUnit(int kindId, int unit);
// value x 10^decimals of value 1, rounded half away from zero; 0 for unknown kinds.
[[nodiscard]] int ScaleToSensorUnits(int kindId, double value);

namespace model {
// The program's language: 0 German, 1 English, 2 French, 3 the alternative language.
void setLanguageIndex(int language);
[[nodiscard]] int languageIndex();
} // namespace model
