/*
 * Describes the pump modes as a table of record lengths and used values, looks modes up in it,
 * names them, and converts pulse periods to and from their 16-bit record value. Mode 3 counts in
 * steps of 1 ms from 0.25 s; the other pulse mode, 4, counts in steps of 20 ms from 2 s.
 */
#include "editors/water/VorTechMode.h"

#include <QCoreApplication>

#include <cmath>

const std::array<VorTechModeRow, 13>& VorTechModeTable()
{
    // The byte count has to fit the flags: mode alone is 1 byte, a speed or channel makes 2, a
    // master makes 3, and a pulse value in bytes 2-3 makes 4. There is no row for mode 6.
    static const std::array<VorTechModeRow, 13> rows{{{0, 2, true, false, false, false},
                                                      {1, 2, true, false, false, false},
                                                      {2, 2, true, false, false, false},
                                                      {3, 4, true, true, false, false},
                                                      {4, 4, true, true, false, false},
                                                      {5, 1, false, false, false, false},
                                                      {7, 2, true, false, false, false},
                                                      {8, 2, true, false, false, false},
                                                      {9, 1, false, false, false, false},
                                                      {10, 3, true, false, true, false},
                                                      {11, 3, true, false, true, false},
                                                      {12, 3, true, false, true, false},
                                                      {255, 2, false, false, false, true}}};
    return rows;
}

const VorTechModeRow* findVorTechMode(int mode)
{
    // Searched by mode number, since position and number part after mode 5: mode 7 is row 6. An
    // unlisted mode yields a null pointer, which callers must check.
    for (const VorTechModeRow& row : VorTechModeTable()) {
        if (row.mode == mode)
            return &row;
    }
    return nullptr;
}

namespace {
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(VorTechMode)
};
} // namespace

QString GetVortechModeText(int mode)
{
    switch (mode) {
    case 0:
        return Texts::tr("Konstante Geschwindigkeit");
    case 1:
        return Texts::tr("Riffscheitel-Zufall");
    case 2:
        return Texts::tr("Lagunen-Zufall");
    case 3:
        return Texts::tr("Kurz-Puls");
    case 4:
        return Texts::tr("Lang-Puls");
    case 5:
        return Texts::tr("Füttern");
    case 7:
        return Texts::tr("Gezeiten-Anschwell (nur EcoSmart)");
    case 8:
        return Texts::tr("Nährstoff-Transport (nur EcoSmart)");
    case 9:
        return Texts::tr("Aus");
    case 10:
        return Texts::tr("Synchron Slave");
    case 11:
        return Texts::tr("Anti-sync. Slave");
    case 12:
        return Texts::tr("Rückwarts Slave (nur EcoSmart)");
    case 255:
        return Texts::tr("Vantorix gesteuert");
    default:
        return {};
    }
}

double pulsePeriod(int mode, std::uint16_t value)
{
    // Value 750 is 1.0 s in mode 3, while value 50 is 3.0 s in mode 4.
    return mode == 3 ? 0.25 + value / 1000.0 : 2.0 + value / 50.0;
}

std::uint16_t pulseValue(int mode, double period)
{
    // Rounded: a period shown from a value gives that value back.
    const double v = mode == 3 ? (period - 0.25) * 1000.0 : (period - 2.0) * 50.0;
    // Periods outside the range end at the nearest limit: 0.1 s in mode 3 gives -150 and becomes
    // 0. Clamping comes before the cast, which would otherwise wrap the number.
    return static_cast<std::uint16_t>(std::clamp(std::lround(v), 0L, 65535L));
}

std::pair<double, double> pulseRange(int mode)
{
    // The ends are what pulsePeriod gives for 0 and 65535: 0.25 + 65.535 = 65.785 and 2 + 1310.7 =
    // 1312.7.
    return mode == 3 ? std::pair{0.25, 65.785} : std::pair{2.0, 1312.7};
}
