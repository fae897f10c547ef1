/*
 * Paints a chart and lets the mouse edit it. A paint first rebuilds the layout, the automatic y
 * scale and the label margins, then draws grid, axes, title, runs and zoom band from that state.
 * The mouse handlers convert pixels through the same layout and axis range, so between paints they
 * work on what the last preparation or resize left. The hovered run and point, the drag flag and
 * the selection state carry a gesture from press to release.
 */
#include "widgets/chart/CChartPrint.h"

#include "widgets/chart/ChartHost.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// Divisions beyond this draw lines closer than a pixel on any screen.
constexpr double kMostDivisions = 10000.0;

// Callers divide by this count and loop up to it, so zero, negative, NaN and infinite values must
// be turned away here.
bool usableDivisions(double divisions)
{
    return std::isfinite(divisions) && divisions > 0.0 && divisions <= kMostDivisions;
}

QColor greyOf(const QColor& colour)
{
    return {colour.red(), colour.red(), colour.red()};
}

// Takes y as the top of the text, while drawText wants the baseline, hence the added ascent. The
// caller must set the font first, since the painter's current one is measured.
void drawCentredTop(QPainter& painter, int x, int y, const QString& text)
{
    const int width = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(QPoint(x - width / 2, y + painter.fontMetrics().ascent()), text);
}

// For a text 40 wide at x = 100, AlignRight starts it at 60 and AlignHCenter at 80; with neither
// flag it starts at 100.
void drawOnBaseline(QPainter& painter, int x, int y, const QString& text, Qt::Alignment alignment)
{
    const int width = painter.fontMetrics().horizontalAdvance(text);
    if (alignment & Qt::AlignRight)
        x -= width;
    else if (alignment & Qt::AlignHCenter)
        x -= width / 2;
    painter.drawText(QPoint(x, y), text);
}

} // namespace

CChartPrint::CChartPrint(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and a point under an idle
    // mouse would not be found.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_layout = ComputeLayout(size(), *this);
}

// The result points into runs itself, so it must not be kept across changes to that container.
CChartPrintDataRun* CChartPrint::FindDataRun(const QString& name)
{
    const auto found =
        std::find_if(runs.begin(), runs.end(), [&](const auto& run) { return run.name == name; });
    return found == runs.end() ? nullptr : &*found;
}

// Other code relies on this order: in each group of four, corners 0 and 1 are the left edge, 2 and
// 3 the right, and 1 and 2 the top. HitTestBar, DragPoint and the bar labels index by it. Set the
// run's flags before adding bars, since labels are matched by bar index and one skipped here
// shifts those that follow.
void CChartPrint::AddBar(CChartPrintDataRun& run, double x1, double y1, double x2, double y2,
                         const QString& label)
{
    run.add(x1, y1);
    run.add(x1, y2);
    run.add(x2, y2);
    run.add(x2, y1);
    if (run.has(runflag::BarLabels))
        run.labels.append(label);
}

ChartGeometry CChartPrint::geometry() const
{
    return {m_layout.plot, xMin, xMax, yMin, yMax};
}

// Both truncations count: a font height of 16 at factor 1.2 gives 19.2, then 19, then 16.53 and so
// 16 pixels. The lower bound of 1 matters in a tiny control, because setPixelSize needs a size
// above zero.
QFont CChartPrint::labelFont(double factor) const
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // The height is the character cell's, ascent plus descent; the em of a
    // sans-serif face is about 0.87 of its cell.
    font.setPixelSize(std::max(1, static_cast<int>(static_cast<int>(m_layout.fontHeight * factor) * 0.87)));
    return font;
}

// The order matters. The layout starts from fresh margins because the fitting steps only widen
// them; the owner's y range is captured before the automatic scale overwrites it; and labels are
// measured last, since their text depends on the final range and divisions.
void CChartPrint::prepare()
{
    m_layout = ComputeLayout(size(), *this);
    if (!m_firstPaintDone) {
        m_baseYMin = yMin;
        m_baseYMax = yMax;
        m_firstPaintDone = true;
    }
    if (has(chartflag::AutoScale))
        applyAutomaticScale();
    fitYLabels();
    fitXLabels();
}

// Walks the same values as DrawYAxis and formats them the same way, so what is measured is what
// gets drawn; a change to one loop belongs in the other.
void CChartPrint::fitYLabels()
{
    // The left margin grows where the widest y label would not fit beside the plot.
    if (has(chartflag::NoYLabels) || yMin == yMax || !usableDivisions(yDivisions))
        return;
    const QFontMetrics metrics(labelFont());
    const double step = (yMax - yMin) / yDivisions;
    int widest = 0;
    double value = RoundToDecimals(yMin, 4);
    for (int i = 0; i <= yDivisions; ++i, value += step)
        widest = std::max(widest, metrics.horizontalAdvance(FormatAxisLabel(value, yLabel, yDecimals)));
    // The labels end 6 pixels left of the plot, so 8 leaves 2 pixels free at the control's edge.
    m_layout.plot.left = std::max(m_layout.plot.left, widest + 8);
}

void CChartPrint::fitXLabels()
{
    // The first and last x labels are centred on the plot's edges: the plot
    // narrows where half of one would fall outside the control.
    if (xMin == xMax || !usableDivisions(xDivisions))
        return;
    const QFontMetrics metrics(labelFont());
    // Only the first line is measured: a date-and-time label counts by its time, not by the date
    // on the row below. The added 2 is spare room at the control's edge.
    auto halfWidth = [&](double value) {
        return metrics.horizontalAdvance(
                   FormatAxisLabel(value, xLabel, xDecimals).section(QLatin1Char('\n'), 0, 0)) /
                   2 +
               2;
    };
    m_layout.plot.left = std::max(m_layout.plot.left, halfWidth(xMin));
    m_layout.plot.right = std::min(m_layout.plot.right, width() - halfWidth(xMax));
}

// Overwrites the public yMin, yMax and both division counts at each paint with AutoScale set; a y
// range the owner assigns after the first paint takes effect only after resetYScale().
void CChartPrint::applyAutomaticScale()
{
    const int plotWidth = std::max(0, m_layout.plot.width());
    const int plotHeight = std::max(0, m_layout.plot.height());
    // One division per 40 pixels: a plot 200 high gets 5. Below 40 pixels the count is 0, and
    // usableDivisions() then suppresses grid lines and labels.
    yDivisions = plotHeight / 40; // NOLINT(bugprone-integer-division): a whole number of divisions
    xDivisions = std::min(plotWidth / 40, 15);
    // The scale always works from the range the owner gave; a plot too low
    // for three intervals shows that range as it is.
    yMin = m_baseYMin;
    yMax = m_baseYMax;
    m_yStep = 0.0;
    if (yDivisions > 2) {
        const auto nice = NiceScale(static_cast<float>(m_baseYMin), static_cast<float>(m_baseYMax),
                                    static_cast<int>(yDivisions));
        if (nice && nice->maximum > 0.0) {
            yMin = nice->minimum;
            yMax = nice->maximum;
            m_yStep = nice->step;
        }
    }
}

void CChartPrint::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_layout = ComputeLayout(size(), *this);
}

void CChartPrint::paintEvent(QPaintEvent*)
{
    prepare();
    QPainter painter(this);
    painter.fillRect(rect(), background);
    painter.setPen(Qt::black);
    const ChartGeometry geo = geometry();
    // A plot without width or height, or an empty range, has no place for
    // values: only the title is drawn.
    if (geo.drawable()) {
        if (!has(chartflag::NoGrid))
            DrawGrid(painter, geo);
        DrawXAxis(painter, geo);
        DrawYAxis(painter, geo);
    }
    DrawTitle(painter);
    if (geo.drawable()) {
        DrawChart(painter);
        DrawZoomBand(painter);
    }
}

void CChartPrint::DrawGrid(QPainter& painter, const ChartGeometry& geo)
{
    const PlotArea& plot = geo.plot;
    const QPen gridPen(greyOf(gridLine), 1);
    if (usableDivisions(yDivisions)) {
        const double band = plot.height() / yDivisions;
        bool first = true;
        for (int i = 0; i < yDivisions; ++i) {
            const int y0 = plot.top + static_cast<int>(i * band);
            // Both edges come from the index and are truncated the same way, so neighbouring bands
            // meet without gap or overlap: a height of 205 in 4 divisions puts the edges at 0, 51,
            // 102, 153 and 205.
            const int y1 = plot.top + static_cast<int>((i + 1) * band);
            painter.fillRect(plot.left, y0, plot.width(), y1 - y0, greyOf(first ? bandA : bandB));
            painter.setPen(gridPen);
            painter.drawLine(plot.left, y0, plot.right - 1, y0);
            first = !first;
        }
    }
    // These follow the bands, which would otherwise paint over them.
    if (usableDivisions(xDivisions)) {
        painter.setPen(gridPen);
        const double step = plot.width() / xDivisions;
        for (double x = plot.left; x <= plot.right; x += step)
            painter.drawLine(static_cast<int>(x), plot.top, static_cast<int>(x), plot.bottom - 1);
    }
}

void CChartPrint::DrawXAxis(QPainter& painter, const ChartGeometry& geo)
{
    if (xMin == xMax || !usableDivisions(xDivisions))
        return;
    const PlotArea& plot = geo.plot;
    painter.setPen(QPen(axis, 1));
    const int zero = geo.pixelY(0.0);
    if (zero >= plot.top && zero < plot.bottom)
        painter.drawLine(plot.left, zero, plot.right - 1, zero);
    const double step = (xMax - xMin) / xDivisions;
    const QFont font = labelFont();
    const QFont small = labelFont(0.8);
    // A label that would touch the one before it on its line is left out;
    // its tick is still drawn.
    int lastRight[2] = {INT_MIN, INT_MIN};
    double value = xMin;
    for (int i = 0; i <= xDivisions; ++i, value += step) {
        const int x = geo.pixelX(value);
        painter.setPen(QPen(axis, 1));
        painter.drawLine(x, plot.bottom, x, plot.bottom + 4);
        painter.setPen(Qt::black);
        const QStringList lines = FormatAxisLabel(value, xLabel, xDecimals).split(QLatin1Char('\n'));
        for (int line = 0; line < lines.size(); ++line) {
            const int row = line % 2;
            painter.setFont(row == 0 ? font : small);
            const int width = painter.fontMetrics().horizontalAdvance(lines[line]);
            // After a label spanning 80 to 120, the next must start beyond 122. Each row keeps its
            // own right end, so a crowded date does not remove the time above it. INT_MIN lets the
            // first label through.
            if (x - width / 2 <= lastRight[row] + 2)
                continue;
            lastRight[row] = x - width / 2 + width;
            drawCentredTop(painter, x, plot.bottom + (row == 0 ? 6 : 30), lines[line]);
        }
    }
}

void CChartPrint::DrawYAxis(QPainter& painter, const ChartGeometry& geo)
{
    if (yMin == yMax || !usableDivisions(yDivisions) || has(chartflag::NoYLabels))
        return;
    const PlotArea& plot = geo.plot;
    painter.setFont(labelFont());
    const double step = (yMax - yMin) / yDivisions;
    double value = RoundToDecimals(yMin, 4);
    for (int i = 0; i <= yDivisions; ++i, value += step) {
        const int y = geo.pixelY(value);
        painter.setPen(Qt::black);
        drawOnBaseline(painter, plot.left - 6, y, FormatAxisLabel(value, yLabel, yDecimals), Qt::AlignRight);
        if (xLabel == AxisLabel::DateTime && i > 0 && i < yDivisions) {
            painter.setPen(QPen(axis, 1));
            painter.drawLine(plot.left - 5, y, plot.left - 1, y);
        }
    }
}

void CChartPrint::DrawTitle(QPainter& painter)
{
    if (title.isEmpty())
        return;
    painter.setPen(Qt::black);
    painter.setFont(labelFont(1.2));
    const PlotArea& plot = m_layout.plot;
    drawOnBaseline(painter, (plot.left + plot.right) / 2, plot.top - 5, title, Qt::AlignHCenter);
}

// A run needs two points to appear at all, markers included, and HitTestPoint applies the same
// rule. The geometry is built here because an override receives only the painter.
void CChartPrint::DrawChart(QPainter& painter)
{
    const ChartGeometry geo = geometry();
    for (const auto& run : runs)
        if (run.visible && run.size() > 1)
            DrawRun(painter, geo, run);
    // Markers come last, over every line.
    for (const auto& run : runs) {
        if (!run.visible || run.size() <= 1 || !run.has(runflag::Markers))
            continue;
        const int half = markerSize / 2;
        QPoint previous(INT_MIN, INT_MIN);
        for (const auto& point : run.points) {
            const QPoint p = geo.pixel(point);
            if (p != previous)
                painter.fillRect(p.x() - half, p.y() - half, markerSize, markerSize, run.colour);
            previous = p;
        }
    }
}

void CChartPrint::DrawRun(QPainter& painter, const ChartGeometry& geo, const CChartPrintDataRun& run)
{
    const PlotArea& plot = geo.plot;
    const auto pieces = RunPolylines(run, geo, has(chartflag::Closed));
    // The clip lasts until restore(), so bar labels and markers may reach beyond the plot while
    // fill and line may not.
    painter.save();
    painter.setClipRect(plot.rect());
    if (has(chartflag::Fill)) {
        QLinearGradient gradient(QPointF(0, 0), QPointF(0, plot.height() + 60));
        gradient.setSpread(QGradient::RepeatSpread);
        QColor top = Qt::white;
        top.setAlpha(50);
        QColor low = run.colour;
        low.setAlpha(100);
        gradient.setColorAt(0.0, top);
        gradient.setColorAt(1.0, low);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        for (const auto& piece : pieces)
            painter.drawPolygon(FillArea(piece, plot.bottom), Qt::OddEvenFill);
    }
    QPen pen(run.colour, std::max(1, run.penWidth), run.penStyle);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const auto& piece : pieces)
        painter.drawPolyline(piece.data(), static_cast<int>(piece.size()));
    painter.restore();

    if (run.has(runflag::BarLabels) && run.has(runflag::Bars)) {
        painter.setFont(labelFont());
        painter.setPen(run.colour);
        // Corner 1 of each group is the bar's top left, so k runs 1, 5, 9 and k / 4 gives label 0,
        // 1, 2. The loop ends when either points or labels run out.
        for (int k = 1; k < run.size() && k / 4 < run.labels.size(); k += 4) {
            const QPoint p = geo.pixel(run.points[static_cast<std::size_t>(k)]);
            painter.drawText(QPoint(p.x(), p.y() - 5), run.labels[k / 4]);
        }
    }
}

void CChartPrint::DrawZoomBand(QPainter& painter)
{
    if (!has(chartflag::Zoom) || m_selection != Selection::Selecting || runs.empty())
        return;
    const PlotArea& plot = m_layout.plot;
    const QColor first = runs.front().colour;
    QColor band(255 - first.red(), 255 - first.green(), 255 - first.blue(), 50);
    const int from = std::min(m_mouse.x(), m_selectionAnchor);
    const int to = std::max(m_mouse.x(), m_selectionAnchor);
    painter.save();
    painter.setClipRect(plot.rect());
    painter.fillRect(QRect(QPoint(from, plot.top), QPoint(to, plot.bottom - 1)), band);
    painter.restore();
}

// The first matching run wins, even where a later run's marker is painted on top. Runs that cannot
// be dragged are passed over, so a press on their markers can start a zoom band.
void CChartPrint::findHoveredPoint()
{
    m_hoveredRun = m_hoveredPoint = -1;
    const ChartGeometry geo = geometry();
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const auto& run = runs[static_cast<std::size_t>(r)];
        if (!run.has(runflag::Markers) || !(run.has(runflag::DragX) || run.has(runflag::DragY)))
            continue;
        const int hit = HitTestPoint(run, geo, m_mouse, markerSize);
        if (hit >= 0) {
            m_hoveredRun = r;
            m_hoveredPoint = hit;
            return;
        }
    }
}

void CChartPrint::mouseMoveEvent(QMouseEvent* event)
{
    m_mouse = event->position().toPoint();
    const bool held = event->buttons() & Qt::LeftButton;
    // While the button is held the hovered point stays as it was, so a fast mouse neither loses
    // the point it drags nor picks up another.
    if (!held) {
        m_dragging = false;
        findHoveredPoint();
    }
    const bool hovered =
        m_hoveredRun >= 0 && m_hoveredPoint >= 0 && m_hoveredRun < static_cast<int>(runs.size());
    if (hovered)
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
    if (hovered && held) {
        auto& run = runs[static_cast<std::size_t>(m_hoveredRun)];
        if (m_hoveredPoint < run.size()) {
            // DragPoint takes the index by reference and can move it to another corner of the same
            // bar; the signal below carries the index it leaves.
            DragPoint(run, m_hoveredPoint, m_mouse, geometry(), minimumXGap);
            m_dragging = true;
            update();
            Q_EMIT pointDragged(m_hoveredRun, m_hoveredPoint);
        }
    }
    if (has(chartflag::Zoom) && m_selection == Selection::Selecting)
        update();
    QWidget::mouseMoveEvent(event);
}

void CChartPrint::mousePressEvent(QMouseEvent* event)
{
    m_mouse = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // What lies under the mouse is what a move without a button found.
        findHoveredPoint();
        if (has(chartflag::Zoom) && m_hoveredPoint < 0) {
            m_selectionStart = m_mouse;
            m_selectionAnchor = m_mouse.x();
            m_selection = Selection::Selecting;
        }
    }
    QWidget::mousePressEvent(event);
}

void CChartPrint::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint release = event->position().toPoint();
    m_mouse = release;
    // The walk ends at the window holding the chart, so a host beyond that window is not reached.
    for (QWidget* w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* host = dynamic_cast<ChartHost*>(w)) {
            host->OnChartChanged(this);
            break;
        }
    Q_EMIT released();
    // Cleared only after the host and the signal, whose receivers can still ask which point was
    // dragged.
    m_hoveredRun = m_hoveredPoint = -1;
    m_dragging = false;
    unsetCursor();
    // Only a band that was being drawn is a selection; the release that ends
    // a point drag selects nothing. The band is applied once, here.
    if (has(chartflag::Zoom) && m_selection == Selection::Selecting) {
        // Puts the left end in m_selectionStart whichever way the band was drawn, because
        // ZoomRange refuses a negative width.
        if (release.x() > m_selectionStart.x()) {
            m_selectionEnd = release;
        } else {
            m_selectionEnd = m_selectionStart;
            m_selectionStart = release;
            m_selectionAnchor = release.x();
        }
        m_selection = Selection::Selected;
        if (const auto range =
                ZoomRange(xMin, xMax, m_selectionStart.x(), m_selectionEnd.x(), m_layout.plot)) {
            xMin = range->first;
            xMax = range->second;
            m_selection = Selection::Zoomed;
        }
    }
    update();
    QWidget::mouseReleaseEvent(event);
}

// Does not call the base handler, which by default treats the event as another press. The
// selection therefore stays Idle, and the release that follows selects nothing.
void CChartPrint::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_mouse = event->position().toPoint();
    // A home bound of zero or less counts as not set and leaves that end of the range alone.
    if (homeXMax > 0.0)
        xMax = homeXMax;
    if (homeXMin > 0.0)
        xMin = homeXMin;
    m_selection = Selection::Idle;
    m_doubleClickedRun = m_doubleClickedPoint = m_doubleClickedBar = -1;
    const ChartGeometry geo = geometry();
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const auto& run = runs[static_cast<std::size_t>(r)];
        // Points are tried before bars, so a corner under the mouse reports the point and leaves
        // the bar at -1.
        if (const int point = HitTestPoint(run, geo, m_mouse, markerSize); point >= 0) {
            m_doubleClickedRun = r;
            m_doubleClickedPoint = point;
            break;
        }
        if (const int bar = HitTestBar(run, geo, m_mouse); bar >= 0) {
            m_doubleClickedRun = r;
            m_doubleClickedBar = bar;
            break;
        }
    }
    update();
    Q_EMIT doubleClicked();
}

void CChartPrint::leaveEvent(QEvent* event)
{
    if (!m_dragging)
        unsetCursor();
    QWidget::leaveEvent(event);
}

} // namespace widgets
