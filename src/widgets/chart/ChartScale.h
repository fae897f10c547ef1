#pragma once

// The arithmetic of the chart, apart from any window: where the plot lies in
// the control, how values map to pixels, what the axis labels say, the nice
// y scale, which point or bar lies under the mouse, how a dragged point moves
// and what a zoom band selects.

#include "widgets/chart/CChartPrintDataRun.h"

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace widgets {

namespace chartflag {
inline constexpr std::uint16_t AutoScale = 0x01;   // automatic grid and y scale
inline constexpr std::uint16_t Fill = 0x02;        // translucent fill below every curve
inline constexpr std::uint16_t Zoom = 0x04;        // the user drags a band to zoom the x range
inline constexpr std::uint16_t NoYLabels = 0x08;   // no y labels, narrow left margin
inline constexpr std::uint16_t Closed = 0x10;      // the last point of a run joins its first
inline constexpr std::uint16_t FixedLayout = 0x20; // margins and font do not scale with the size
inline constexpr std::uint16_t NoGrid = 0x40;      // no bands, no grid lines
} // namespace chartflag

enum class AxisLabel
{
    Number,      // the value with the axis' decimals
    Percent,     // the value times 100, followed by "%"
    MinuteOfDay, // "HH:MM", wrapping at 1440
    DateTime,    // days since 30 December 1899: time, and the date on a second line
    Date,        // the same as a date only
    DayOfYear,   // zero-based day of a year of 365 days: "01. Jan"
};

// The plot's edges in client pixels; right and bottom lie one past the plot.
struct PlotArea
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    [[nodiscard]] QRect rect() const { return {left, top, width(), height()}; }
    friend bool operator==(const PlotArea&, const PlotArea&) = default;
};

// Everything the owner sets; CChartPrint carries it as its public members.
struct ChartSettings
{
    double xMin = 0.0;
    double xMax = 1.0;
    double yMin = 0.0;
    double yMax = 1.0;
    // The x range a double click restores; 0 or less leaves that end alone.
    double homeXMin = 0.0;
    double homeXMax = 0.0;
    double xDivisions = 10.0;
    double yDivisions = 5.0;
    AxisLabel xLabel = AxisLabel::Number;
    AxisLabel yLabel = AxisLabel::Number;
    int xDecimals = 0;
    int yDecimals = 0;
    QColor background = Qt::white;
    // Only the red component of the band and grid colours counts, as a grey level.
    QColor bandA{0xF5, 0xF5, 0xF5};
    QColor bandB{0xFA, 0xFA, 0xFA};
    QColor gridLine{0xE6, 0xE6, 0xE6};
    QColor axis{0x28, 0x28, 0x28};
    double baseFontHeight = 11.0;
    QString title;
    std::vector<CChartPrintDataRun> runs;
    // Width plus height at which fonts and margins have their base size.
    int referenceSize = 600;
    std::uint16_t flags = 0;
    int markerSize = 8; // also the size the mouse has to hit
    int minimumXGap = 1;

    [[nodiscard]] bool has(std::uint16_t flag) const { return (flags & flag) != 0; }
};

// Where the plot lies and how large the labels are for a control of `client` size.
struct ChartLayout
{
    PlotArea plot;
    double fontHeight = 11.0;
};
[[nodiscard]] ChartLayout ComputeLayout(QSize client, const ChartSettings& settings);

// The result of the nice scale: a range that starts and ends on whole steps.
struct NiceRange
{
    double minimum = 0.0;
    double maximum = 0.0;
    double step = 0.0;
};
// Nothing when the range is empty or reversed, or there are no intervals.
[[nodiscard]] std::optional<NiceRange> NiceScale(float minimum, float maximum, int intervals);

// Maps values to pixels and back over one plot and range.
struct ChartGeometry
{
    PlotArea plot;
    double xMin = 0.0;
    double xMax = 1.0;
    double yMin = 0.0;
    double yMax = 1.0;

    // Both ranges and both sides of the plot are non-empty.
    [[nodiscard]] bool drawable() const;
    [[nodiscard]] int pixelX(double value) const;
    [[nodiscard]] int pixelY(double value) const;
    [[nodiscard]] QPoint pixel(const CChartPrintDataPoint& point) const
    {
        return {pixelX(point.x), pixelY(point.y)};
    }
    [[nodiscard]] double valueX(int pixel) const;
    [[nodiscard]] double valueY(int pixel) const;
};

[[nodiscard]] QString FormatAxisLabel(double value, AxisLabel mode, int decimals);
// Rounds halves away from zero.
[[nodiscard]] double RoundToDecimals(double value, int digits);
// -1, 0 or 1 for ascending order.
[[nodiscard]] int CompareDoubles(const double* a, const double* b);

// The first point of a visible run of more than one point whose marker
// square contains `mouse`, edges included; -1 when none does.
[[nodiscard]] int HitTestPoint(const CChartPrintDataRun& run, const ChartGeometry& geometry, QPoint mouse,
                               int markerSize);
// The first complete bar of a bar run that contains `mouse`; -1 when none does.
[[nodiscard]] int HitTestBar(const CChartPrintDataRun& run, const ChartGeometry& geometry, QPoint mouse);

// Moves the grabbed point `index` of `run` to the mouse, kept `minimumGap`
// away from its neighbours and within the x range. A grabbed bar corner is
// turned into the corner of its edge that moves (1 to 0, 2 to 3) in `index`.
void DragPoint(CChartPrintDataRun& run, int& index, QPoint mouse, const ChartGeometry& geometry,
               int minimumGap);

// The x range a zoom band from `startX` to `endX` selects (start left of end),
// with a margin of 2 % of the old span; nothing for a band of 50 pixels or less.
[[nodiscard]] std::optional<std::pair<double, double>> ZoomRange(double xMin, double xMax, int startX,
                                                                 int endX, const PlotArea& plot);

// A line of a run broken where it leaves the right edge and comes back at the
// left: a segment whose end lies left of its start is a curve that runs on
// past the right edge (a day program crossing midnight).
struct SegmentPieces
{
    QPoint firstStart, firstEnd;
    std::optional<std::pair<QPoint, QPoint>> second;
};
[[nodiscard]] SegmentPieces SplitSegment(QPoint start, QPoint end, const PlotArea& plot);

// The pixel polylines of a run: one piece per stretch between two wraps.
// Points that fall into one pixel column are reduced to where the line enters,
// its lowest and highest pixel and where it leaves, which draws the same.
[[nodiscard]] std::vector<std::vector<QPoint>> RunPolylines(const CChartPrintDataRun& run,
                                                            const ChartGeometry& geometry, bool closed);

// The outline of the area below one piece of a run's line, down to `bottom`.
// Neighbouring pixel columns are filled up to each column's highest pixel;
// where the line crosses columns it does not touch, the area follows it
// down, so that narrow bars far apart stay apart.
[[nodiscard]] QPolygon FillArea(const std::vector<QPoint>& piece, int bottom);

} // namespace widgets
