#pragma once

// What a window that holds charts hears from them: the page base implements
// it, and a chart tells the nearest such window among its ancestors whenever
// the left mouse button is released over it, while the dragged run and point
// are still set.

namespace widgets {

class CChartPrint;

class ChartHost
{
public:
    virtual ~ChartHost() = default;
    virtual void OnChartChanged(CChartPrint* chart) = 0;

protected:
    ChartHost() = default;
    ChartHost(const ChartHost&) = default;
    ChartHost& operator=(const ChartHost&) = default;
};

} // namespace widgets
