/*
 * Keeps the program rows of a group in order and trims their daily windows. normalise sorts with
 * sortKey, then walks the time-controlled rows once and shortens a window that reaches into the
 * next. newProgram and applyBar turn minutes and intensities into the stored form, in which the
 * intensity is inverted: 70 percent is held as 30.
 */
#include "controllers/pumps/PumpPrograms.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pumpprograms {

int sortKey(const CCurrentPumpGroupParaSet& program)
{
    // The offset puts a program starting at midnight (key 2000) behind the other rows, whose key
    // is 0.
    return program.isTimeControlled() ? program.Start + 2000 : 0;
}

void normalise(Programs& programs)
{
    const int count = static_cast<int>(programs.size());
    // Neighbouring pairs exchanged only when out of order: equal keys keep their order.
    for (int pass = 0; pass < count - 2; ++pass) {
        for (int r = 1; r + 1 < count; ++r) {
            if (sortKey(programs[static_cast<std::size_t>(r)]) >
                sortKey(programs[static_cast<std::size_t>(r + 1)]))
                std::swap(programs[static_cast<std::size_t>(r)], programs[static_cast<std::size_t>(r + 1)]);
        }
    }

    int first = -1;
    for (int r = 1; r < count && r < static_cast<int>(programs.size()); ++r) {
        CCurrentPumpGroupParaSet& p = programs[static_cast<std::size_t>(r)];
        if (!p.isTimeControlled())
            continue;
        if (first < 0)
            first = r;
        if (p.End < p.Start) {
            // It runs over midnight: the rows after it would lie inside it.
            programs.resize(static_cast<std::size_t>(r + 1));
            const CCurrentPumpGroupParaSet& f = programs[static_cast<std::size_t>(first)];
            // A last window from 1320 to 480 with the first start at 360 is cut to end at 360.
            if (r != first && f.Start < p.End)
                p.End = f.Start;
            return;
        }
        if (r + 1 < static_cast<int>(programs.size())) {
            // After the sort, the row behind a time-controlled one is time-controlled too, so its
            // Start counts.
            const CCurrentPumpGroupParaSet& next = programs[static_cast<std::size_t>(r + 1)];
            if (next.Start < p.End)
                p.End = next.Start;
        }
    }
}

bool swap(Programs& programs, int a, int b)
{
    const int n = static_cast<int>(programs.size());
    if (a < 0 || b < 0 || a >= n || b >= n || a == b)
        return false;
    std::swap(programs[static_cast<std::size_t>(a)], programs[static_cast<std::size_t>(b)]);
    return true;
}

CCurrentPumpGroupParaSet newProgram(int minute, int intensity)
{
    CCurrentPumpGroupParaSet p;
    p.Start = static_cast<std::uint16_t>(minute >= 0 && minute < 1440 ? minute : 1439);
    // Two hours on from 1380 is 1500, which wraps to 60: a window over midnight.
    const int end = p.Start + 120;
    p.End = static_cast<std::uint16_t>(end >= 1440 ? end - 1440 : end);
    p.WaveIntensityInverse = static_cast<std::uint8_t>(100 - std::clamp(intensity, 0, 100));
    return p;
}

void applyBar(CCurrentPumpGroupParaSet& program, double x1, double x2, double y)
{
    const auto minute = [](double x) {
        return static_cast<std::uint16_t>(std::clamp(std::trunc(x), 0.0, 1439.0));
    };
    program.Start = minute(x1);
    program.End = minute(x2);
    // A height of 0.456 rounds to 46 percent and is stored as 54.
    const long percent = std::lround(std::clamp(y, 0.0, 1.0) * 100.0);
    program.WaveIntensityInverse = static_cast<std::uint8_t>(100 - percent);
}

} // namespace pumpprograms
