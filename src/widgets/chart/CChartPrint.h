#pragma once

// The program's chart: data runs (curves, step programs, bars) over a banded
// grid with number, time or date labels and a title.
//
// The owner sets the public members (ChartSettings) and the runs directly and
// calls update(); the chart keeps no device data. The user can drag the
// points of editable runs, double-click a point or bar, and, with
// chartflag::Zoom, drag a band to zoom the x range; a double click goes back
// to the home range. After every release of the left button the chart tells
// its ChartHost (the page) and emits released(); the owner then reads the
// runs back. Subclasses replace DrawChart to draw other data over the grid.

#include "widgets/chart/ChartScale.h"

#include <QWidget>

class QPainter;

namespace widgets {

class CChartPrint : public QWidget, public ChartSettings
{
    Q_OBJECT

public:
    enum class Selection
    {
        Idle,      // no band (at start and after a double click)
        Selecting, // the left button is held on the plot with no point under it
        Selected,  // the band was released but was too narrow to zoom
        Zoomed,    // the band set the x range
    };

    explicit CChartPrint(QWidget* parent = nullptr);

    // The first run of that name (exact, case-sensitive), or null.
    [[nodiscard]] CChartPrintDataRun* FindDataRun(const QString& name);
    // Appends the corners (x1, y1), (x1, y2), (x2, y2), (x2, y1), and the
    // label when the run shows bar labels. A bar with x2 left of x1 runs on
    // past the right edge and continues from the left.
    static void AddBar(CChartPrintDataRun& run, double x1, double y1, double x2, double y2,
                       const QString& label);

    // The y range captured at the first paint is what the automatic scale
    // works from; this captures the current one again at the next paint.
    void resetYScale() { m_firstPaintDone = false; }

    // --- what the chart reports ------------------------------------------------
    [[nodiscard]] PlotArea plotArea() const { return m_layout.plot; }
    [[nodiscard]] QRect plotRect() const { return m_layout.plot.rect(); }
    [[nodiscard]] ChartGeometry geometry() const;
    [[nodiscard]] QPoint lastMousePosition() const { return m_mouse; }
    [[nodiscard]] int doubleClickedRun() const { return m_doubleClickedRun; }
    [[nodiscard]] int doubleClickedPoint() const { return m_doubleClickedPoint; }
    [[nodiscard]] int doubleClickedBar() const { return m_doubleClickedBar; }
    // The point under the mouse, or being dragged while the button is held.
    [[nodiscard]] int hoveredRun() const { return m_hoveredRun; }
    [[nodiscard]] int hoveredPoint() const { return m_hoveredPoint; }
    [[nodiscard]] bool isDragging() const { return m_dragging; }
    [[nodiscard]] Selection selection() const { return m_selection; }
    [[nodiscard]] double yStep() const { return m_yStep; }
    [[nodiscard]] double fontHeight() const { return m_layout.fontHeight; }
    [[nodiscard]] double baseYMin() const { return m_baseYMin; }
    [[nodiscard]] double baseYMax() const { return m_baseYMax; }

    QSize sizeHint() const override { return {480, 240}; }
    QSize minimumSizeHint() const override { return {120, 80}; }

Q_SIGNALS:
    // A point of `run` moved under the mouse.
    void pointDragged(int run, int point);
    // The left button was released over the chart (after the host heard it).
    void released();
    // The double-click results are set.
    void doubleClicked();

protected:
    // Draws the data runs over the plot.
    virtual void DrawChart(QPainter& painter);

    // The label font at `factor` times the working font height.
    [[nodiscard]] QFont labelFont(double factor = 1.0) const;

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The layout and automatic scale of the coming paint.
    void prepare();
    void applyAutomaticScale();
    void fitYLabels();
    void fitXLabels();
    void findHoveredPoint();
    void DrawGrid(QPainter& painter, const ChartGeometry& geometry);
    void DrawXAxis(QPainter& painter, const ChartGeometry& geometry);
    void DrawYAxis(QPainter& painter, const ChartGeometry& geometry);
    void DrawTitle(QPainter& painter);
    void DrawRun(QPainter& painter, const ChartGeometry& geometry, const CChartPrintDataRun& run);
    void DrawZoomBand(QPainter& painter);

    ChartLayout m_layout;
    double m_baseYMin = 0.0;
    double m_baseYMax = 0.0;
    bool m_firstPaintDone = false;
    double m_yStep = 0.0;
    QPoint m_mouse;
    QPoint m_selectionStart;
    QPoint m_selectionEnd;
    int m_selectionAnchor = 0;
    Selection m_selection = Selection::Idle;
    int m_doubleClickedRun = -1;
    int m_doubleClickedPoint = -1;
    int m_doubleClickedBar = -1;
    int m_hoveredRun = -1;
    int m_hoveredPoint = -1;
    bool m_dragging = false;
};

} // namespace widgets
