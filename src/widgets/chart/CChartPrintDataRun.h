#pragma once

// One data series of a chart: its points in drawing order, the labels of its
// bars, and how it is drawn and edited.

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace widgets {

struct CChartPrintDataPoint
{
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const CChartPrintDataPoint&, const CChartPrintDataPoint&) = default;
};

// What a run lets the user do and how its points are read. Bits the chart
// does not know are kept for the owner.
namespace runflag {
inline constexpr std::uint16_t Markers = 0x01;   // filled squares; points can be grabbed
inline constexpr std::uint16_t DragX = 0x02;     // grabbed points (or bar edges) move along x
inline constexpr std::uint16_t DragY = 0x04;     // grabbed points move along y, within 0 to 1
inline constexpr std::uint16_t Bars = 0x08;      // four corners a bar, see CChartPrint::AddBar
inline constexpr std::uint16_t BarHeight = 0x10; // dragging a bar edge also sets the bar's height
inline constexpr std::uint16_t BarLabels = 0x40; // each bar carries the label of its index
} // namespace runflag

struct CChartPrintDataRun
{
    std::vector<CChartPrintDataPoint> points;
    QStringList labels;
    QString name;
    QColor colour = Qt::black;
    Qt::PenStyle penStyle = Qt::SolidLine;
    int penWidth = 1;
    bool visible = true;
    std::uint16_t flags = 0;
    int userValue = 0; // free for the owner

    [[nodiscard]] bool has(std::uint16_t flag) const { return (flags & flag) != 0; }
    [[nodiscard]] int size() const { return static_cast<int>(points.size()); }
    void add(double x, double y) { points.push_back({x, y}); }
};

} // namespace widgets
