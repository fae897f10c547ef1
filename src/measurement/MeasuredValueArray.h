#pragma once

// The measurement table file that the older controllers' read-out writes:
// a heading, then one row per recording, fields separated by TAB or ";".
//
//     Datum<TAB>Zeit<TAB>Temperatur [°C]<TAB>pH-Wert [pH]
//     24.12.2026<TAB>08:00:00<TAB>25,3°C<TAB>8,12pH
//
// A heading with units gives every value column a "[unit]". Values are read
// with either decimal sign; a unit behind a value is ignored.

#include "link/util/MyTime.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace measurement {

struct CMeasuredValue
{
    static constexpr int kMaxValues = 32;

    devlink::CMyTime time;
    // Value i belongs to value column i; a row that holds fewer leaves the rest 0.
    std::array<double, kMaxValues> values{};
};

class CMeasuredValueArray
{
public:
    std::vector<CMeasuredValue> rows;
    QChar separator = QLatin1Char('\t');
    bool withUnits = false;
    QStringList headingColumns;
    QStringList names;
    QStringList units;
    QString dateHeading;
    QString timeHeading;
    int valueColumns = 0;

    // False for a heading of fewer than three columns, a value column without
    // its "[unit]" in a heading with units, or more value columns than a row holds.
    bool ParseHeader(const QString& line);
    // False for a row with more value fields than the heading has columns. A
    // row whose date and time cannot be read is left out; one with fewer
    // fields is kept.
    bool ParseLine(const QString& line);
};

} // namespace measurement
