// How long the chart takes to repaint a run of 1,000,000 points.
//
// A measurement chart of the usual size (automatic scale, fill below the
// curve, zoom) is painted into an image again and again; the median of the
// repaints is the figure. Prints it with its limit of 50 ms; exits 1 when
// the median is over it.
#include "widgets/chart/CChartPrint.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    widgets::CChartPrint chart;
    chart.resize(900, 420);
    chart.flags = widgets::chartflag::AutoScale | widgets::chartflag::Fill | widgets::chartflag::Zoom;
    chart.xLabel = widgets::AxisLabel::DateTime;
    chart.referenceSize = 580;
    chart.title = QStringLiteral("Temperatur");
    constexpr int kPoints = 1'000'000;
    // A month of readings, a little under three a second's worth of noise on a day curve.
    chart.xMin = 45000.0;
    chart.xMax = 45030.0;
    widgets::CChartPrintDataRun run;
    run.colour = QColor(0, 90, 200);
    run.points.reserve(kPoints);
    std::uint32_t noise = 12345;
    for (int i = 0; i < kPoints; ++i) {
        noise = noise * 1103515245u + 12345u;
        const double x = chart.xMin + 30.0 * i / kPoints;
        const double y = 25.0 + 0.8 * std::sin(x * 2 * M_PI) + ((noise >> 16) % 100) / 500.0;
        run.add(x, y);
    }
    chart.yMin = 24.0;
    chart.yMax = 26.0;
    chart.runs.push_back(std::move(run));

    QImage target(chart.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < 21; ++i) {
        const auto start = Clock::now();
        chart.render(&target);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const bool over = median > 50.0;
    std::printf("chart repaint of %d points: median %.1f ms, slowest %.1f ms (limit 50 ms)%s\n", kPoints,
                median, times.back(), over ? " OVER" : "");
    return over ? 1 : 0;
}
