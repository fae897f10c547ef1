#pragma once

// What the measurement charts draw, worked out from a file without a window:
// which sources get a chart, their names, units and points, and the value
// range a chart shows.

#include "measurement/MeasuredValueArray.h"
#include "measurement/MeasurementMemory.h"

#include <QPointF>
#include <QString>

#include <vector>

namespace measurement {

// A file charts at most this many sources; the rest are neither listed nor drawn.
inline constexpr int kMaxCharts = 32;

struct ChartSource
{
    QString name;
    QString unit;
    // x: days since 30 December 1899 in local time; ascending.
    std::vector<QPointF> points;
};

// Every value column of a table file is a source.
[[nodiscard]] std::vector<ChartSource> ChartSourcesOf(const CMeasuredValueArray& table);
// Of a measurement file, the sensors (IDs below 32255) and the testers
// (32643-32651) are charted, in the order of the source list; dosing pumps and
// other sources are not.
[[nodiscard]] std::vector<ChartSource> ChartSourcesOf(const CMeasurementMemory& memory);

// How many sources ChartSourcesOf gives, without working out their points.
[[nodiscard]] int ChartedSourceCount(const CMeasuredValueArray& table);
[[nodiscard]] int ChartedSourceCount(const CMeasurementMemory& memory);
// The unit text of a measurement file's source; a unit index above 2 is the kind's first unit.
[[nodiscard]] QString SourceUnitText(const MeasurementSource& source);

struct ValueRange
{
    double minimum = 0.0;
    double maximum = 0.0;
};
// The smallest and largest value of the points, widened by a twentieth at
// each end; a constant series is widened by a hundredth of its size, and a
// range whose ends add up to 0 (a series that is 0 throughout) grows by 1
// at each end.
[[nodiscard]] ValueRange ChartValueRange(double smallest, double largest);

} // namespace measurement
