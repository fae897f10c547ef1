#include "measurement/charts/MeasurementChartData.h"

#include "link/util/MyTime.h"
#include "model/SensorKind.h"
#include "model/SensorText.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace measurement {

namespace {

constexpr std::uint16_t kLastSensorSource = 32255;
constexpr std::uint16_t kLastTesterSource = 32651;

bool charted(std::uint16_t id)
{
    return id < kLastSensorSource || (id >= kFirstKindTesterSource && id <= kLastTesterSource);
}

void sortByTime(ChartSource& source)
{
    std::stable_sort(source.points.begin(), source.points.end(),
                     [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
}

} // namespace

std::vector<ChartSource> ChartSourcesOf(const CMeasuredValueArray& table)
{
    std::vector<ChartSource> sources;
    const int count = std::min(table.valueColumns, kMaxCharts);
    for (int k = 0; k < count; ++k) {
        ChartSource s;
        s.name = table.names.value(k);
        s.unit = table.units.value(k);
        s.points.reserve(table.rows.size());
        for (const CMeasuredValue& row : table.rows)
            s.points.emplace_back(row.time.Days(), row.values[static_cast<std::size_t>(k)]);
        sortByTime(s);
        sources.push_back(std::move(s));
    }
    return sources;
}

int ChartedSourceCount(const CMeasuredValueArray& table)
{
    return std::clamp(table.valueColumns, 0, kMaxCharts);
}

int ChartedSourceCount(const CMeasurementMemory& memory)
{
    int count = 0;
    for (const MeasurementSource& m : memory.sources) {
        if (charted(m.id) && count < kMaxCharts)
            ++count;
    }
    return count;
}

QString SourceUnitText(const MeasurementSource& source)
{
    // A unit the kind does not have is its first unit, as for the values.
    const int kind = source.details & 0xFF;
    return GetSensorKindUnit(kind, SensorShownUnit(kind, source.unitIndex));
}

std::vector<ChartSource> ChartSourcesOf(const CMeasurementMemory& memory)
{
    std::vector<ChartSource> sources;
    // The chart of each source ID, found in one pass over the datasets.
    std::unordered_map<std::uint16_t, std::size_t> chartOf;
    std::vector<int> unitOf;
    for (const MeasurementSource& m : memory.sources) {
        if (!charted(m.id) || static_cast<int>(sources.size()) >= kMaxCharts || chartOf.contains(m.id))
            continue;
        chartOf.emplace(m.id, sources.size());
        unitOf.push_back(m.unitIndex);
        ChartSource s;
        s.name = m.name;
        s.unit = SourceUnitText(m);
        sources.push_back(std::move(s));
    }
    if (sources.empty())
        return sources;
    // Local time is worked out once a quarter of an hour of the datasets: the
    // clocks change on a quarter hour of UTC, in every time zone.
    constexpr qint64 kQuarter = 900;
    qint64 hourStart = -1;
    double hourDays = 0;
    for (const CMeasurementMemoryDataset& d : memory.datasets) {
        const auto found = chartOf.find(d.sourceId);
        if (found == chartOf.end())
            continue;
        const qint64 utc = d.time;
        if (hourStart < 0 || utc < hourStart || utc >= hourStart + kQuarter) {
            hourStart = utc - utc % kQuarter;
            CMeasurementMemoryDataset start = d;
            start.time = static_cast<std::uint32_t>(hourStart);
            hourDays = devlink::CMyTime(DatasetTimeToDate(start)).Days();
        }
        const double days = hourDays + static_cast<double>(utc - hourStart) / 86400.0;
        sources[found->second].points.emplace_back(days, DatasetValue(d, unitOf[found->second]));
    }
    for (ChartSource& s : sources)
        sortByTime(s);
    return sources;
}

ValueRange ChartValueRange(double smallest, double largest)
{
    double top = largest + (largest - smallest) / 20.0;
    double bottom = smallest - (top - smallest) / 20.0;
    if (top == bottom) {
        // By the size of the value, so that a negative constant is not turned upside down.
        const double margin = std::fabs(bottom) / 100.0;
        top += margin;
        bottom -= margin;
    }
    if (top + bottom == 0.0) {
        top += 1.0;
        bottom -= 1.0;
    }
    return {bottom, top};
}

} // namespace measurement
