/*
 * Holds the fixed table of measuring kinds and answers lookups by kind id. The name, unit and
 * scaling helpers find their row through FindSensorKind and return an empty string or 0 when there
 * is none. The table is constant; the only state that can change is the program language, which
 * the platform layer keeps and which is read again at each name lookup.
 */
#include "model/SensorKind.h"

#include "model/DeviceCalendar.h"
#include "platform/Language.h"

#include <cmath>

namespace {

// clang-format off
const std::array<SensorKind, 16> kKinds = {{
    {1, {"°C", "°F", ""}, {1, 36, 26}, {2, 2, 0}, {1, 1, 0}, {0.15f, 2, 0.2f}, 1, 2, {-6, -0.1f, -1}, {0.5f, 5, 2},
     {5, 30, 20}, "SCIntensity", {0, 5, 0}, "CoolingDiff", "", {0.2f, 10, 2}, "OneToTenMax",
     {20, 20, 20}, {30, 30, 30}, {677, 319}, 0, 40, "Temperatur", "Temperature"},
    {2, {"pH", "", ""}, {4.5f, 9.5f, 7}, {2, 0, 0}, {2, 0, 0}, {0.05f, 1, 0.3f}, 1, 2, {-1, 1, 0}, {0.5f, 3, 1},
     {}, "", {}, "", "", {}, "", {3.5f, 7.5f, 4}, {5.5f, 10, 7}, {101, 506}, 3, 10.5f, "pH-Wert", "pH-value"},
    {3, {"mV", "", ""}, {-300, 600, 200}, {3, 0, 0}, {0, 0, 0}, {10, 100, 20}, 3, 0, {0, 0, 0}, {40, 400, 100},
     {}, "", {}, "", "", {}, "", {0, 0, 0}, {200, 500, 220}, {531, 648}, -1000, 1000, "Redox", "Redox"},
    {4, {"uS", "", ""}, {10, 1900, 500}, {4, 0, 0}, {0, 0, 0}, {8, 200, 20}, 3, 0, {0, 0, 0}, {50, 500, 200},
     {0, 8, 1}, "TempSource", {15, 35, 25}, "ManuTemp", "", {0, 0, 0}, "",
     {0, 0, 0}, {1000, 2000, 1410}, {10, 700}, 0, 2000, "Leitwert(F)", "Conduct.(F)"},
    {5, {"mS", "PSU", "kg/l"}, {0.5f, 99, 50}, {2, 2, 1}, {1, 1, 4}, {0.3f, 10, 0.5f}, 2, 1, {0, 0, 0},
     {2.5f, 25, 10}, {0, 8, 1}, "TempSource", {15, 35, 25}, "ManuTemp", "", {-0.005f, 0.005f, 0}, "DensityOffset",
     {0, 0, 0}, {40, 80, 50}, {10, 512}, 0, 100, "Leitwert(S)", "Conduct.(S)"},
    {7, {"%", "", ""}, {2, 98, 60}, {3, 0, 0}, {1, 0, 0}, {0.2f, 15, 2}, 2, 1, {1, 50, 10}, {1, 20, 5},
     {}, "", {}, "", "", {}, "", {0, 0, 0}, {100, 100, 100}, {0, 1000}, 0, 100, "Humiditaet", "Humidity"},
    {8, {"°C", "F", ""}, {-20, 50, 28}, {2, 2, 0}, {1, 1, 0}, {0.2f, 3, 0.5f}, 1, 1, {-30, -0.5f, -5}, {1, 15, 3},
     {1, 0, 0}, "", {0, 0, 0}, "", "", {0.5f, 15, 5}, "OneToTenMax",
     {0, 0, 0}, {100, 100, 100}, {0, 1000}, -30, 60, "Lufttemper.", "Airtempera."},
    {9, {"%", "mg/L", ""}, {0, 130, 100}, {3, 1, 0}, {1, 2, 0}, {2, 10, 5}, 2, 1, {0, 0, 0}, {2, 20, 5},
     {0, 8, 1}, "TempSource", {0, 40, 25}, "ManuTemp", "SaliSource", {0, 50, 0}, "ManuSali",
     {0, 0, 0}, {102, 102, 102}, {350, 750}, 0, 150, "Sauerstoff", "Oxygen"},
    {10, {"V", "", ""}, {0, 10, 5}, {2, 0, 0}, {2, 0, 0}, {0.05f, 3, 0.5f}, 1, 2, {-3, 3, 0}, {0.1f, 6, 1},
     {}, "", {}, "", "", {}, "", {0, 0, 0}, {10, 10, 10}, {0, 1023}, 0, 10, "Spannung", "Voltage"},
    {100, {"°dKH", "", ""}, {2, 14, 8}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1, 0, {0, 0, 0}, {0.5f, 5, 1},
     {}, "", {}, "", "", {}, "", {}, {0.5f, 0, 0}, {0, 0}, 0, 16, "KH-Wert", "KH value"},
    {101, {"mg/L", "", ""}, {300, 550, 420}, {3, 0, 0}, {0, 0, 0}, {0, 0, 0}, 2, 0, {0, 0, 0}, {10, 80, 30},
     {}, "", {}, "", "", {}, "", {}, {10, 0, 0}, {0, 0}, 200, 660, "Kalzium", "Calcium"},
    {102, {"mg/L", "", ""}, {900, 1750, 1400}, {4, 0, 0}, {0, 0, 0}, {0, 0, 0}, 2, 0, {0, 0, 0}, {35, 250, 100},
     {}, "", {}, "", "", {}, "", {}, {35, 0, 0}, {0, 0}, 600, 2100, "Magnesium", "Magnesium"},
    {103, {"mg/L", "", ""}, {270, 520, 390}, {3, 0, 0}, {0, 0, 0}, {0, 0, 0}, 2, 0, {0, 0, 0}, {10, 80, 30},
     {}, "", {}, "", "", {}, "", {}, {10, 0, 0}, {0, 0}, 180, 620, "Kalium", "Potassium"},
    {104, {"mg/L", "", ""}, {7500, 14200, 10700}, {5, 0, 0}, {0, 0, 0}, {0, 0, 0}, 3, 0, {0, 0, 0},
     {270, 2000, 600}, {}, "", {}, "", "", {}, "", {}, {270, 0, 0}, {0, 0}, 5000, 17000, "Natrium", "Sodium"},
    {105, {"mg/L", "", ""}, {1, 7, 3.5f}, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}, 1, 1, {0, 0, 0}, {1, 5, 2},
     {}, "", {}, "", "", {}, "", {}, {1, 0, 0}, {0, 0}, 0, 10, "Nitrat", "Nitrate"},
    {11, {"mS", "", ""}, {0.5f, 19, 10}, {2, 0, 0}, {2, 0, 0}, {0.1f, 3, 0.5f}, 1, 2, {0, 0, 0}, {0.1f, 5, 1},
     {0, 8, 1}, "TempSource", {15, 35, 25}, "ManuTemp", "", {-0.005f, 0.005f, 0}, "",
     {0, 0, 0}, {8, 15, 10}, {10, 512}, 0, 20, "Leitwert(B)", "Conduct.(B)"},
}};
// clang-format on

} // namespace

// Hands out the table itself, not a copy, so pointers to its rows stay valid until the program
// ends. The rows are not sorted by id: kind 11 stands last, after kind 105, and no row has the id
// 0 or 6.
const std::array<SensorKind, 16>& SensorKindTable()
{
    return kKinds;
}

// Compares the ids row by row, because a position cannot be worked out from an id: kind 7 is at
// position 5 and kind 100 at position 9.
SensorKindLookup FindSensorKind(int kindId)
{
    for (int i = 0; i < static_cast<int>(kKinds.size()); ++i) {
        if (kKinds[i].id == kindId)
            return {&kKinds[i], i};
    }
    // Kind 0, an input without a sensor, ends here as well. Position 16 is one past the last row,
    // so it must not be used as an index.
    return {};
}

QString GetSensorKindName(int kindId)
{
    const SensorKind* kind = FindSensorKind(kindId).record;
    if (!kind)
        return {};
    return QString::fromUtf8(platform::programLanguage() == 0 ? kind->nameGerman : kind->nameEnglish);
}

// An unknown kind, a unit outside 0 to 2 and a unit that the kind lacks all give an empty string;
// SensorShownUnit relies on this to detect a missing unit.
QString GetSensorKindUnit(int kindId, int unit)
{
    const SensorKind* kind = FindSensorKind(kindId).record;
    // The range is checked first because the array access below does not check it.
    if (!kind || unit < 0 || unit > 2)
        return {};
    return QString::fromUtf8(kind->units[unit]);
}

// Uses the decimals of the first unit, so the value must be given in that unit. Kind 2 has two
// decimals there, so 7.25 becomes 725; kind 3 has none and is only rounded.
int ScaleToSensorUnits(int kindId, double value)
{
    const SensorKind* kind = FindSensorKind(kindId).record;
    // The 0 for an unknown kind looks the same as a scaled value of 0.
    if (!kind)
        return 0;
    return static_cast<int>(model::nearest(value * std::pow(10.0, kind->decimals[0])));
}

namespace model {
// Takes effect at the next GetSensorKindName; names already returned keep their language.
void setLanguageIndex(int language)
{
    platform::setProgramLanguage(language);
}
int languageIndex()
{
    return platform::programLanguage();
}
} // namespace model
