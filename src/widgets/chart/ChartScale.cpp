/*
 * Does the chart's arithmetic without painting: margins, rounded scales, conversion between values
 * and pixels, label texts, hit tests, dragging and zooming. The functions keep no chart state
 * between calls and work from their arguments. For a curve, RunPolylines turns points into pixels,
 * SplitSegment cuts segments that run past the right edge, a builder folds points sharing a pixel
 * column, and FillArea turns a finished piece into a polygon reaching down to the plot's bottom.
 */
#include "widgets/chart/ChartScale.h"

#include "platform/Language.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace widgets {

namespace {

// Pixels far outside the control are kept within what an int and the painter hold.
constexpr double kPixelLimit = 1.0e7;

// Converting a double beyond int's range is undefined, so the value is bounded first; NaN fails
// the comparison and lands at the negative limit. Truncation goes toward zero: 10.9 gives 10 and
// -0.9 gives 0.
int truncatePixel(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? static_cast<int>(kPixelLimit) : -static_cast<int>(kPixelLimit);
    return static_cast<int>(std::clamp(value, -kPixelLimit, kPixelLimit));
}

struct Margins
{
    double fontFactor;
    double left, top, right, bottom;
};

// Pixels at scale 1, which ComputeLayout multiplies by its own factor; the first number scales the
// base font height instead.
Margins scaledMargins(AxisLabel xLabel)
{
    switch (xLabel) {
    case AxisLabel::DateTime:
        return {0.8, 30, 18, 20, 40};
    case AxisLabel::Date:
        return {0.8, 40, 18, 40, 40};
    case AxisLabel::DayOfYear:
        return {0.8, 28, 18, 18, 15};
    default:
        return {1.0, 25, 18, 10, 15};
    }
}

QString number(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', std::clamp(decimals, 0, 12));
}

// Days since 30 December 1899 with the time of day as fraction; invalid
// outside the years a date can hold.
QDateTime dateTimeOf(double days)
{
    if (!(days > 0.0) || days > 2958465.0)
        return {};
    const double whole = std::floor(days);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    // For 2.75 the whole part gives 1 January 1900 and the fraction 64800 seconds. Rounding can
    // yield a full 86400, which addSecs accepts and a QTime could not hold.
    const auto seconds = static_cast<int>(std::lround((days - whole) * 86400.0));
    return QDateTime(date, QTime(0, 0)).addSecs(seconds);
}

} // namespace

// A number axis with y labels in a 960 by 480 control with reference size 720 has s = 2, so the
// margins 25, 18, 10, 15 double and the plot becomes {50, 36, 940, 450}. Right and bottom are
// positions, not margins. A small control can leave no room between the edges, which drawable()
// detects.
ChartLayout ComputeLayout(QSize client, const ChartSettings& settings)
{
    ChartLayout layout;
    const double s = settings.referenceSize > 0
                         ? (client.width() + client.height()) / double(settings.referenceSize)
                         : 1.0;
    int left = 0, top = 0, right = 0, bottom = 0;
    if (settings.has(chartflag::FixedLayout)) {
        layout.fontHeight = settings.baseFontHeight;
        left = settings.has(chartflag::NoYLabels) ? 12 : 30;
        top = 17;
        // A date under the last grid line needs more room than a time or a number.
        right = settings.xLabel == AxisLabel::DayOfYear ? 26 : 12;
        bottom = 17;
    } else {
        const Margins m = scaledMargins(settings.xLabel);
        layout.fontHeight = settings.baseFontHeight * s * m.fontFactor;
        left = static_cast<int>((settings.has(chartflag::NoYLabels) ? 10 : m.left) * s);
        top = static_cast<int>(m.top * s);
        right = static_cast<int>(m.right * s);
        bottom = static_cast<int>(m.bottom * s);
    }
    layout.plot = {left, top, client.width() - right, client.height() - bottom};
    return layout;
}

// Looks for a step of 1, 2, 2.5, 5 or 7.5 times a power of ten whose multiples enclose the range
// in at most `intervals` steps. For 0.3 to 9.2 in 5 intervals the raw step is 1.78, the next table
// step is 2, and the result is 0 to 10.
std::optional<NiceRange> NiceScale(float minimum, float maximum, int intervals)
{
    if (!(minimum < maximum) || intervals <= 0 || !std::isfinite(minimum) || !std::isfinite(maximum))
        return std::nullopt;
    // Eight decades of five mantissas fill entries 0 to 39 in rising order, and 1000 closes the
    // table; the search below relies on that order.
    static const std::array<float, 41> steps = [] {
        std::array<float, 41> table{};
        const std::array<float, 5> mantissas{1.0f, 2.0f, 2.5f, 5.0f, 7.5f};
        std::size_t i = 0;
        for (int decade = -5; decade <= 2; ++decade)
            for (float mantissa : mantissas)
                table[i++] = mantissa * std::pow(10.0f, static_cast<float>(decade));
        table[40] = 1000.0f;
        return table;
    }();
    constexpr float tolerance = 2e-5f;
    const float n = static_cast<float>(intervals);
    const float a = (maximum - minimum) / n;
    // The cast truncates toward zero, so a raw step below 1 needs one more power down: 0.178 has
    // the logarithm -0.75, which becomes 0 and then -1, and b comes out as 1.78.
    int e = static_cast<int>(std::log10(a));
    if (a < 1.0f)
        e -= 1;
    const float scale = std::pow(10.0f, static_cast<float>(e));
    const float b = a / scale;
    std::size_t i = 40;
    for (std::size_t k = 0; k < 39; ++k)
        if (b < steps[k] + tolerance) {
            i = k;
            break;
        }
    float dist = 0.0f;
    int m1 = 0, m2 = 0;
    // A step wide enough on average can still fail once the ends are rounded outward. For 1.9 to
    // 10.1 in 5 intervals, a step of 2 needs six steps, 0 to 12, so 2.5 is tried and gives 0 to
    // 12.5.
    for (;; ++i) {
        if (i >= steps.size())
            return std::nullopt;
        dist = steps[i] * scale;
        const float q = minimum / dist;
        m1 = static_cast<int>(q);
        if (q < 0.0f)
            m1 -= 1;
        // A quotient within the tolerance of the next whole number counts as that number, or float
        // error would cost a needless step. This also undoes the subtraction above for exact
        // negatives, so -2 stays -2.
        if (std::fabs(static_cast<float>(m1) + 1.0f - q) < tolerance)
            m1 += 1;
        const float t = maximum / dist;
        m2 = static_cast<int>(t) + 1;
        if (t < -1.0f)
            m2 -= 1;
        if (std::fabs(t + 1.0f - static_cast<float>(m2)) < tolerance)
            m2 -= 1;
        if (m2 - m1 <= intervals)
            break;
    }
    // Spare steps are shared out, half below and the rest above: 0.3 to 9.2 in 8 intervals uses 5
    // steps of 2, so k is 1 and the scale runs from -2 to 14.
    const int k = (intervals - (m2 - m1)) / 2;
    const float low = static_cast<float>(m1 - k) * dist;
    const float high = low + n * dist;
    auto round4 = [](double v) { return std::floor(v * 1e4 + 0.5) * 1e-4; };
    NiceRange range;
    range.step = round4(dist);
    if (!(range.step > 0.0))
        return std::nullopt;
    // Rounding to four decimals may pull an end inside the data, so the given bounds win where
    // they lie further out.
    range.minimum = std::min(round4(low), static_cast<double>(minimum));
    range.maximum = std::max(round4(high), static_cast<double>(maximum));
    return range;
}

bool ChartGeometry::drawable() const
{
    return plot.width() > 0 && plot.height() > 0 && std::isfinite(xMin) && std::isfinite(xMax) &&
           std::isfinite(yMin) && std::isfinite(yMax) && xMax != xMin && yMax != yMin;
}

// Linear and not limited to the plot: with left 50, width 200 and a range of 0 to 10, the value
// 2.5 lands at 100 and 12 at 290.
int ChartGeometry::pixelX(double value) const
{
    if (xMax == xMin)
        return plot.left;
    return truncatePixel(plot.left + (value - xMin) / (xMax - xMin) * plot.width());
}

// Pixels count downward while values grow upward, so yMin lies at plot.bottom.
int ChartGeometry::pixelY(double value) const
{
    if (yMax == yMin)
        return plot.bottom;
    return truncatePixel(plot.bottom - (value - yMin) / (yMax - yMin) * plot.height());
}

// Reverses pixelX up to its truncation; the cast to double keeps the division from dropping the
// fraction.
double ChartGeometry::valueX(int pixel) const
{
    if (plot.width() == 0)
        return xMin;
    return xMin + double(pixel - plot.left) / plot.width() * (xMax - xMin);
}

double ChartGeometry::valueY(int pixel) const
{
    if (plot.height() == 0)
        return yMin;
    return yMin + double(plot.bottom - pixel) / plot.height() * (yMax - yMin);
}

QString FormatAxisLabel(double value, AxisLabel mode, int decimals)
{
    switch (mode) {
    case AxisLabel::Number:
        return number(value, decimals);
    case AxisLabel::Percent:
        return number(value * 100.0, decimals) + QLatin1Char('%');
    // 1530 minutes wrap to 90 and read 01:30; a non-finite value reads 00:00.
    case AxisLabel::MinuteOfDay: {
        double minutes = std::isfinite(value) ? value : 0.0;
        if (minutes >= 1440.0)
            minutes = std::fmod(minutes, 1440.0);
        int hours = static_cast<int>(minutes / 60.0);
        int rest = static_cast<int>(std::fmod(minutes, 60.0));
        if (hours > 23 || rest > 59 || hours < 0 || rest < 0)
            hours = rest = 0;
        return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
    }
    case AxisLabel::DateTime: {
        const QDateTime at = dateTimeOf(value);
        return at.isValid() ? at.toString(QStringLiteral("hh:mm\ndd.MM.yy")) : QString();
    }
    case AxisLabel::Date: {
        const QDateTime at = dateTimeOf(value);
        return at.isValid() ? at.date().toString(QStringLiteral("dd.MM.yy")) : QString();
    }
    // Counts from zero in a year without 29 February: 59 loses 31 and 28, leaving day 0 of month
    // index 2, the first of March. Negatives, NaN and values from 365 up give an empty label.
    case AxisLabel::DayOfYear: {
        if (!(value >= 0.0) || value >= 365.0)
            return {};
        static constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int day = static_cast<int>(value);
        int month = 0;
        while (month < 12 && day >= lengths[static_cast<std::size_t>(month)])
            day -= lengths[static_cast<std::size_t>(month++)];
        QString name = platform::languageLocale().monthName(month + 1, QLocale::ShortFormat);
        if (name.endsWith(QLatin1Char('.')))
            name.chop(1);
        return QStringLiteral("%1. %2").arg(day + 1, 2, 10, QLatin1Char('0')).arg(name);
    }
    }
    return number(value, decimals);
}

double RoundToDecimals(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

int CompareDoubles(const double* a, const double* b)
{
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

// Uses the same half width as the painted square, and the lowest index wins where markers overlap.
int HitTestPoint(const CChartPrintDataRun& run, const ChartGeometry& geometry, QPoint mouse, int markerSize)
{
    if (!run.visible || run.size() <= 1 || !geometry.drawable())
        return -1;
    const int half = markerSize / 2;
    for (int i = 0; i < run.size(); ++i) {
        const QPoint p = geometry.pixel(run.points[static_cast<std::size_t>(i)]);
        if (std::abs(mouse.x() - p.x()) <= half && std::abs(mouse.y() - p.y()) <= half)
            return i;
    }
    return -1;
}

// Reads corners 0 and 2 of each group as AddBar stores them; the loop condition skips an
// incomplete last group. Pixel y grows downward, so the top corner is the lower bound.
int HitTestBar(const CChartPrintDataRun& run, const ChartGeometry& geometry, QPoint mouse)
{
    if (!run.visible || !run.has(runflag::Bars) || !geometry.drawable())
        return -1;
    for (int j = 0; 4 * j + 3 < run.size(); ++j) {
        const auto& bottomLeft = run.points[static_cast<std::size_t>(4 * j)];
        const auto& topRight = run.points[static_cast<std::size_t>(4 * j + 2)];
        if (geometry.pixelX(bottomLeft.x) <= mouse.x() && mouse.x() <= geometry.pixelX(topRight.x) &&
            geometry.pixelY(topRight.y) <= mouse.y() && mouse.y() <= geometry.pixelY(bottomLeft.y))
            return j;
    }
    return -1;
}

// `index` is input and output: for a bar it moves from a top corner to the bottom corner of the
// same edge, 9 to 8 or 10 to 11, so one edge keeps one index through a drag.
void DragPoint(CChartPrintDataRun& run, int& index, QPoint mouse, const ChartGeometry& geometry,
               int minimumGap)
{
    if (index < 0 || index >= run.size() || !geometry.drawable())
        return;
    auto& p = run.points;
    const double vx = geometry.valueX(mouse.x());
    double vy = geometry.valueY(mouse.y());
    if (run.has(runflag::DragY))
        vy = std::clamp(vy, 0.0, 1.0);
    // std::clamp requires low not above high, which neighbours closer than two gaps would break;
    // here high wins in that case.
    auto limit = [](double v, double low, double high) { return std::min(std::max(v, low), high); };
    const int c = index - index % 4;
    if (run.has(runflag::Bars) && c + 3 < run.size()) {
        if (index % 4 == 1)
            index = c;
        else if (index % 4 == 2)
            index = c + 3;
        const bool leftEdge = index % 4 == 0;
        // The limits are the neighbouring bars, or the axis range at the ends, not the bar's own
        // other edge. So x2 can end up left of x1, the wrapping form AddBar allows.
        const double low = c == 0 ? geometry.xMin : p[static_cast<std::size_t>(c - 1)].x + minimumGap;
        const double high =
            c + 4 < run.size() ? p[static_cast<std::size_t>(c + 4)].x - minimumGap : geometry.xMax;
        const double nx = limit(vx, low, high);
        const auto edge = static_cast<std::size_t>(leftEdge ? c : c + 2);
        if (run.has(runflag::DragX))
            p[edge].x = p[edge + 1].x = nx;
        if (run.has(runflag::BarHeight))
            p[static_cast<std::size_t>(c + 1)].y = p[static_cast<std::size_t>(c + 2)].y = vy;
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    const double low = index == 0 ? geometry.xMin : p[i - 1].x + minimumGap;
    const double high = index == run.size() - 1 ? geometry.xMax : p[i + 1].x - minimumGap;
    if (run.has(runflag::DragX))
        p[i].x = limit(vx, low, high);
    if (run.has(runflag::DragY))
        p[i].y = vy;
}

// With a range of 0 to 100, a plot starting at 50 and 500 wide, and a band from 150 to 350, the
// bare ends are 20 and 60; the padding makes them 18 and 61.64. Nothing holds the result within
// the old range.
std::optional<std::pair<double, double>> ZoomRange(double xMin, double xMax, int startX, int endX,
                                                   const PlotArea& plot)
{
    if (endX - startX <= 50 || plot.width() <= 0)
        return std::nullopt;
    const double w = plot.width();
    const double span = xMax - xMin;
    const double newMin = xMin + (startX - plot.left) / w * span - 0.02 * span;
    const double newMax = xMin + (endX - plot.left) / w * span + 0.02 * (xMax - newMin);
    return std::pair{newMin, newMax};
}

// An end left of the start means the line leaves at the right edge and returns at the left. With a
// plot from 50 to 450, (400, 100) to (100, 200) covers 50 pixels before the edge and 50 after, so
// it crosses at y = 150.
SegmentPieces SplitSegment(QPoint start, QPoint end, const PlotArea& plot)
{
    if (end.x() >= start.x())
        return {start, end, std::nullopt};
    const double across = double(plot.width()) - start.x() + end.x();
    const double edgeY = across != 0.0
                             ? start.y() + (plot.right - start.x()) * double(end.y() - start.y()) / across
                             : start.y();
    const int y = truncatePixel(edgeY);
    return {start, QPoint(plot.right, y), std::pair{QPoint(plot.left, y), end}};
}

namespace {

// Collects the pixels of one polyline, folding the points of one column.
class PolylineBuilder
{
public:
    explicit PolylineBuilder(std::vector<std::vector<QPoint>>& pieces) : m_pieces(pieces) {}

    // However many points share a column, at most four pixels remain: where the line enters, its
    // two extremes and where it leaves. Heights 10, 4, 7, 20, 12 become 10, 4, 20, 12.
    void add(QPoint p)
    {
        if (m_open && p.x() == m_x) {
            m_minY = std::min(m_minY, p.y());
            m_maxY = std::max(m_maxY, p.y());
            m_lastY = p.y();
            return;
        }
        flush();
        m_open = true;
        m_x = p.x();
        m_enterY = m_minY = m_maxY = m_lastY = p.y();
    }

    void finish()
    {
        flush();
        if (m_current.size() == 1) // a piece needs two ends; one pixel gets a dot
            m_current.push_back(m_current.front());
        if (!m_current.empty())
            m_pieces.push_back(std::move(m_current));
        // A moved-from vector has no guaranteed content, so it is emptied before the next piece
        // starts.
        m_current.clear();
    }

private:
    void push(int y)
    {
        const QPoint p(m_x, y);
        if (m_current.empty() || m_current.back() != p)
            m_current.push_back(p);
    }

    void flush()
    {
        if (!m_open)
            return;
        push(m_enterY);
        // Down and up in the order the line went through them is not needed:
        // the column is covered from its lowest to its highest pixel either way.
        if (m_lastY >= m_enterY) {
            push(m_minY);
            push(m_maxY);
        } else {
            push(m_maxY);
            push(m_minY);
        }
        push(m_lastY);
        m_open = false;
    }

    std::vector<std::vector<QPoint>>& m_pieces;
    std::vector<QPoint> m_current;
    bool m_open = false;
    int m_x = 0;
    int m_enterY = 0, m_minY = 0, m_maxY = 0, m_lastY = 0;
};

} // namespace

std::vector<std::vector<QPoint>> RunPolylines(const CChartPrintDataRun& run, const ChartGeometry& geometry,
                                              bool closed)
{
    std::vector<std::vector<QPoint>> pieces;
    if (run.size() < 2 || !geometry.drawable())
        return pieces;
    PolylineBuilder builder(pieces);
    QPoint previous = geometry.pixel(run.points.front());
    builder.add(previous);
    auto segmentTo = [&](QPoint next) {
        const SegmentPieces split = SplitSegment(previous, next, geometry.plot);
        // Ends the piece at the right edge and opens the next at the left; joined, they would draw
        // a line back across the whole plot.
        if (split.second) {
            builder.add(split.firstEnd);
            builder.finish();
            builder.add(split.second->first);
        }
        builder.add(next);
        previous = next;
    };
    for (std::size_t i = 1; i < run.points.size(); ++i)
        segmentTo(geometry.pixel(run.points[i]));
    if (closed)
        segmentTo(geometry.pixel(run.points.front()));
    builder.finish();
    return pieces;
}

// A column's lowest point is left out because the fill covers everything down to the bottom
// anyway. Enter and exit heights matter only beside a jump of more than one column, where a
// slanted edge starts or ends. (0, 10), (1, 8), (5, 20) with bottom 30 keeps its three points and
// adds (5, 30) and (0, 30).
QPolygon FillArea(const std::vector<QPoint>& piece, int bottom)
{
    QPolygon area;
    if (piece.empty())
        return area;
    area.reserve(static_cast<qsizetype>(piece.size()) + 2);
    auto push = [&area](int x, int y) {
        if (area.isEmpty() || area.back() != QPoint(x, y))
            area.append(QPoint(x, y));
    };
    // One column at a time: where the line enters it, its top, where it leaves.
    struct Column
    {
        int x, enter, top, exit;
    };
    Column column{piece.front().x(), piece.front().y(), piece.front().y(), piece.front().y()};
    // The outer ends count as gaps, here and in the last flush, so the first enter and last exit
    // heights are kept.
    bool gapBefore = true;
    auto flush = [&](bool gapAfter) {
        if (gapBefore)
            push(column.x, column.enter);
        push(column.x, column.top);
        if (gapAfter)
            push(column.x, column.exit);
    };
    for (std::size_t i = 1; i < piece.size(); ++i) {
        const QPoint& p = piece[i];
        if (p.x() == column.x) {
            column.top = std::min(column.top, p.y());
            column.exit = p.y();
            continue;
        }
        const bool gap = std::abs(p.x() - column.x) > 1;
        flush(gap);
        gapBefore = gap;
        column = {p.x(), p.y(), p.y(), p.y()};
    }
    flush(true);
    push(piece.back().x(), bottom);
    push(piece.front().x(), bottom);
    return area;
}

} // namespace widgets
