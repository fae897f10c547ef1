/*
 * Paints a planning project's day as coloured lines, one for each minute, and lays the time cursor
 * over them. DrawChart asks the project for the mix at a minute, takes the height from intensityOf
 * and the colour from KelvinToRgb. Without a project neither band nor cursor appears.
 */
#include "lighting/planning/IlluminationColorPrint.h"

#include "platform/Language.h"
#include "widgets/TimeValues.h"

#include <QLocale>
#include <QPainter>

CIlluminationColorPrint::CIlluminationColorPrint(QWidget* parent) : widgets::CChartPrint(parent)
{
    xMin = 0;
    xMax = 1440;
    yMin = 0;
    yMax = 1;
    xDivisions = 12;
    yDivisions = 5;
    xLabel = widgets::AxisLabel::MinuteOfDay;
    yLabel = widgets::AxisLabel::Percent;
}

// Also stores each share in the source's factor1, so m_lightSources is left holding the last mix
// asked for. A source without a brightness counts as 0 but keeps its weight. Weights 3 and 1 with
// brightness 80 and 40 give (3 * 0.8 + 1 * 0.4) / 4 = 0.7.
double CIlluminationColorPrint::intensityOf(const CLWPLightMix& mix)
{
    double weighted = 0;
    double weights = 0;
    for (std::size_t i = 0; i < m_lightSources.size(); ++i) {
        CLightSpectrum& s = m_lightSources[i];
        s.factor1 = i < mix.brightness.size() ? mix.brightness[i] / 100.0 : 0.0;
        weighted += s.factor2 * s.factor1;
        weights += s.factor2;
    }
    return weights != 0 ? weighted / weights : 0.0;
}

QString CIlluminationColorPrint::cursorText(int minute)
{
    return platform::languageLocale().toString(widgets::timeFromMinuteOfDay(minute), QLocale::ShortFormat);
}

void CIlluminationColorPrint::DrawChart(QPainter& painter)
{
    if (!m_project)
        return;
    const widgets::ChartGeometry geo = geometry();
    if (!geo.drawable())
        return;
    painter.save();
    // Smoothing would mix the colours of neighbouring one-pixel lines.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Minute 1440 is included to reach the right edge; GetMixAtTime wraps it to minute 0, so both
    // edges show the same mix.
    for (int m = 0; m <= 1440; ++m) {
        const CLWPLightMix mix = m_project->GetMixAtTime(m);
        const double intensity = intensityOf(mix);
        const QColor colour = KelvinToRgb(mix.kelvin);
        painter.setPen(QPen(colour, 1));
        const QPoint bottom(geo.pixelX(m), geo.pixelY(0));
        const QPoint top(geo.pixelX(m), geo.pixelY(intensity));
        painter.drawLine(bottom, top);
        painter.drawPoint(top);
    }
    painter.restore();
    drawCursor(painter);
}

void CIlluminationColorPrint::drawCursor(QPainter& painter)
{
    if (!m_cursorShown)
        return;
    const widgets::ChartGeometry geo = geometry();
    const int x = geo.pixelX(m_cursorTime);
    painter.save();
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.drawLine(QPoint(x, geo.pixelY(1.0)), QPoint(x, geo.pixelY(0.0)));
    painter.setPen(QColor(0, 0, 255));
    painter.setFont(m_cursorFont);
    const QRect plot = plotRect();
    const QRect text(plot.left(), plot.top() + 10, plot.width() - 10, painter.fontMetrics().height());
    painter.drawText(text, Qt::AlignRight | Qt::AlignTop, cursorText(m_cursorTime));
    painter.restore();
}

void CIlluminationColorPrint::DrawTimeCursor()
{
    update();
}
