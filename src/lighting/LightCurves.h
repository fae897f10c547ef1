#pragma once

// What the light pages share in drawing day programs: the device's colours
// as Qt colours, a curve colour that shows on the white plot, and the axes
// of a day (minutes 0 to 1440, 0 to 100 %) and of a year (days 0 to 364 of a
// year of 365 days, 0 to 100 %).

#include "model/ChannelColour.h"
#include "widgets/chart/CChartPrint.h"
#include "widgets/ColourRef.h"

#include <QColor>

namespace lighting {

[[nodiscard]] inline QColor toColor(model::Colorref c)
{
    return widgets::fromColorRef(c);
}

[[nodiscard]] inline model::Colorref fromColor(const QColor& c)
{
    return widgets::toColorRef(c);
}

// A white or nearly white channel (daylight) would vanish on the white plot;
// its curve is drawn a shade darker.
[[nodiscard]] inline QColor curveColour(const QColor& c)
{
    return c.lightness() > 220 ? c.darker(160) : c;
}

inline void setDayAxes(widgets::CChartPrint& chart)
{
    chart.xMin = 0;
    chart.xMax = 1440;
    chart.xDivisions = 12;
    chart.xLabel = widgets::AxisLabel::MinuteOfDay;
    chart.yMin = 0;
    chart.yMax = 1;
    chart.yDivisions = 5;
    chart.yLabel = widgets::AxisLabel::Percent;
}

inline void setYearAxes(widgets::CChartPrint& chart)
{
    setDayAxes(chart);
    chart.xMax = 364;
    chart.xLabel = widgets::AxisLabel::DayOfYear;
}

} // namespace lighting
