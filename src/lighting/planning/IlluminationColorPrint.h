#pragma once

// A whole day of a light planning project as a colour band: for every minute
// one vertical line as high as the mix's overall intensity, in the colour of
// its colour temperature, and a red time cursor with its time beside it.
// The band and the cursor are drawn on every paint, so moving the cursor
// repaints the chart and never restores an outdated picture of it.

#include "lighting/planning/LumenweaveProject.h"
#include "widgets/chart/CChartPrint.h"

#include <QFont>

class CIlluminationColorPrint : public widgets::CChartPrint
{
    Q_OBJECT
public:
    explicit CIlluminationColorPrint(QWidget* parent = nullptr);

    // The project is not owned; null draws nothing.
    void setProject(const CLumenweaveProject* project) { m_project = project; }
    CLightSpectrumMixer& lightSources() { return m_lightSources; }
    void setCursorShown(bool shown) { m_cursorShown = shown; }
    void setCursorTime(int minute) { m_cursorTime = minute; }
    void setCursorFont(const QFont& font) { m_cursorFont = font; }
    [[nodiscard]] int cursorTime() const { return m_cursorTime; }

    // Redraws after the cursor moved or was switched on or off.
    void DrawTimeCursor();
    // The mix's overall intensity (0 to 1): the light sources' shares
    // weighted by their weights; 0 when the weights add up to nothing.
    [[nodiscard]] double intensityOf(const CLWPLightMix& mix);
    // The cursor's text: the time of day, 00:00 from minute 1440 on.
    [[nodiscard]] static QString cursorText(int minute);

protected:
    void DrawChart(QPainter& painter) override;

private:
    void drawCursor(QPainter& painter);

    const CLumenweaveProject* m_project = nullptr;
    CLightSpectrumMixer m_lightSources;
    bool m_cursorShown = false;
    int m_cursorTime = 0;
    QFont m_cursorFont;
};
