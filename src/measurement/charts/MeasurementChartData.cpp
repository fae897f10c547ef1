#include "measurement/charts/MeasurementChartData.h"

#include "link/util/MyTime.h"
#include "model/SensorKind.h"

#include <algorithm>
#include <cmath>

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

std::vector<ChartSource> ChartSourcesOf(const CMeasurementMemory& memory)
{
    std::vector<ChartSource> sources;
    std::vector<const MeasurementSource*> chartedSources;
    for (const MeasurementSource& m : memory.sources) {
        if (charted(m.id) && static_cast<int>(chartedSources.size()) < kMaxCharts)
            chartedSources.push_back(&m);
    }
    for (const MeasurementSource* m : chartedSources) {
        ChartSource s;
        s.name = m->name;
        s.unit = GetSensorKindUnit(m->details & 0xFF, m->unitIndex);
        for (const CMeasurementMemoryDataset& d : memory.datasets) {
            if (d.sourceId == m->id)
                s.points.emplace_back(devlink::CMyTime(DatasetTimeToDate(d)).Days(),
                                      DatasetValue(d, m->unitIndex));
        }
        sortByTime(s);
        sources.push_back(std::move(s));
    }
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
