/*
 * Tests a chart at two levels. The ChartScale tests call the functions for layout, scales, labels,
 * hit tests, dragging and polylines directly, with geometries chosen so that the expected pixels
 * can be worked out by hand. The ChartWidgetTest tests drive a real CChartPrint inside a HostPage
 * with synthetic mouse events and compare its state, its signals and its painted pixels. Their
 * order matters: ranges, flags and runs are set first, then the chart is painted, and after that
 * at() turns values into mouse positions through the chart's current geometry.
 */
#include "platform/Language.h"
#include "widgets/chart/CChartPrint.h"
#include "widgets/chart/ChartHost.h"
#include "widgets/chart/ChartScale.h"

#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace widgets;

namespace {

// The flags alone decide whether the run can be dragged: with 0 it is a plain curve without
// markers, which several tests use as such.
CChartPrintDataRun editableRun(std::initializer_list<CChartPrintDataPoint> points, std::uint16_t flags)
{
    CChartPrintDataRun run;
    run.points = points;
    run.flags = flags;
    run.colour = QColor(0, 90, 200);
    return run;
}

// One pixel is one unit across and 0.01 up, and the plot starts at pixel 10. Pixel rows grow
// downwards, so x = 50 lies at column 60 and y = 0.5 at row 110 - 50 = 60.
ChartGeometry plainGeometry()
{
    // 100 pixels for 0 to 100 across, 100 pixels for 0 to 1 up.
    return {{10, 10, 110, 110}, 0.0, 100.0, 0.0, 1.0};
}

} // namespace

TEST(ChartScale, LayoutFollowsTheLabelModeAndTheFlags)
{
    ChartSettings settings;
    settings.referenceSize = 600;
    // The expected PlotArea reads left, top, right, bottom. At scale 1 the margins are thus 25 on
    // the left, 18 above, 400 - 390 = 10 on the right and 200 - 185 = 15 below.
    ChartLayout layout = ComputeLayout({400, 200}, settings); // s = 1
    EXPECT_EQ(layout.plot, (PlotArea{25, 18, 390, 185}));
    EXPECT_DOUBLE_EQ(layout.fontHeight, 11.0);

    settings.xLabel = AxisLabel::DateTime;
    // The font is 11 * 2 * 0.8 = 17.6. The lower margin grows to 400 - 320 = 80, more than twice
    // the earlier 15, because a date label takes two lines.
    layout = ComputeLayout({800, 400}, settings); // s = 2, fonts at 0.8
    EXPECT_EQ(layout.plot, (PlotArea{60, 36, 760, 320}));
    EXPECT_DOUBLE_EQ(layout.fontHeight, 17.6);

    settings.flags = chartflag::NoYLabels;
    EXPECT_EQ(ComputeLayout({800, 400}, settings).plot.left, 20);
    // The fixed layout has the same margins on opposite sides: 12 left and right, 17 above and
    // below. The label mode is still DateTime here, yet the bottom margin no longer makes room for
    // it.
    settings.flags = chartflag::FixedLayout | chartflag::NoYLabels;
    EXPECT_EQ(ComputeLayout({800, 400}, settings).plot, (PlotArea{12, 17, 788, 383}));
}

TEST(ChartScale, NiceScaleRoundsToWholeSteps)
{
    auto nice = NiceScale(0.0f, 100.0f, 5);
    ASSERT_TRUE(nice);
    EXPECT_DOUBLE_EQ(nice->minimum, 0.0);
    EXPECT_DOUBLE_EQ(nice->maximum, 100.0);
    EXPECT_DOUBLE_EQ(nice->step, 20.0);

    // 0.54 a step rounds up to the next nice step, 0.75.
    nice = NiceScale(23.4f, 26.1f, 5);
    ASSERT_TRUE(nice);
    EXPECT_DOUBLE_EQ(nice->step, 0.75);
    // Both ends are multiples of the step, 31 * 0.75 and 36 * 0.75. The maximum lies five whole
    // steps above the minimum, although 26.25 would already cover 26.1, so the number of divisions
    // asked for is kept.
    EXPECT_DOUBLE_EQ(nice->minimum, 23.25);
    EXPECT_DOUBLE_EQ(nice->maximum, 27.0);

    // A range without height and a division count of zero have no step, and the result is empty
    // rather than a division by zero.
    EXPECT_FALSE(NiceScale(5.0f, 5.0f, 5));
    EXPECT_FALSE(NiceScale(0.0f, 1.0f, 0));
}

TEST(ChartScale, AxisLabels)
{
    struct Case
    {
        double value;
        AxisLabel mode;
        int decimals;
        const char* text;
    };
    // The table pins the edges of each mode. Minutes wrap after a day (1530 gives 01:30) and
    // negative ones stop at 00:00. In a date the whole part is the day and the fraction the time,
    // so .5 is noon and .9 still belongs to the same day. Days of the year count from 0 in a year
    // of 365 days: 59 is the first of March and 365 is past the end.
    const Case cases[] = {
        {2.5, AxisLabel::Number, 1, "2.5"},        {0.25, AxisLabel::Percent, 0, "25%"},
        {375, AxisLabel::MinuteOfDay, 0, "06:15"}, {1440 + 90, AxisLabel::MinuteOfDay, 0, "01:30"},
        {-5, AxisLabel::MinuteOfDay, 0, "00:00"},  {45000.5, AxisLabel::DateTime, 0, "12:00\n15.03.23"},
        {0, AxisLabel::DateTime, 0, ""},           {45000.9, AxisLabel::Date, 0, "15.03.23"},
        {0, AxisLabel::DayOfYear, 0, "01. Jan"},   {59, AxisLabel::DayOfYear, 0, "01. März"},
        {364, AxisLabel::DayOfYear, 0, "31. Dez"}, {365, AxisLabel::DayOfYear, 0, ""},
    };
    // The default locale and the program language are shared by the whole process, so both are set
    // back at the end. The checks in between are EXPECT, not ASSERT, because a fatal failure would
    // return early and leave later tests with the changed settings.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    for (const Case& c : cases)
        EXPECT_EQ(FormatAxisLabel(c.value, c.mode, c.decimals), QString::fromUtf8(c.text)) << c.value;
    // Numbers follow the user's locale, month names the program's language.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(FormatAxisLabel(2.5, AxisLabel::Number, 1), QStringLiteral("2,5"));
    EXPECT_EQ(FormatAxisLabel(58, AxisLabel::DayOfYear, 0), QStringLiteral("28. Feb"));
    platform::setProgramLanguage(1);
    EXPECT_EQ(FormatAxisLabel(59, AxisLabel::DayOfYear, 0), QStringLiteral("01. Mar"));
    EXPECT_EQ(FormatAxisLabel(364, AxisLabel::DayOfYear, 0), QStringLiteral("31. Dec"));
    platform::setProgramLanguage(0);
    QLocale::setDefault(previous);
}

TEST(ChartScale, HitTestsNeedTwoPointsAndTheMarkerSquare)
{
    const ChartGeometry geo = plainGeometry();
    // The point lies at pixel (60, 60). A marker size of 8 reaches 4 pixels to either side, so
    // column 64 and row 56 still hit while column 65 misses.
    auto run = editableRun({{50, 0.5}}, runflag::Markers);
    EXPECT_EQ(HitTestPoint(run, geo, {60, 60}, 8), -1); // one point is no curve
    run.add(80, 0.5);
    EXPECT_EQ(HitTestPoint(run, geo, {64, 56}, 8), 0); // edges included
    EXPECT_EQ(HitTestPoint(run, geo, {65, 60}, 8), -1);
    run.visible = false;
    EXPECT_EQ(HitTestPoint(run, geo, {60, 60}, 8), -1);

    CChartPrintDataRun bars = editableRun({}, runflag::Bars);
    // The first bar covers columns 20 to 40 and rows 60 to 110, the second columns 70 to 80 and
    // rows 10 to 110. The probes below hit inside both, then miss above the second and between the
    // two.
    CChartPrint::AddBar(bars, 10, 0, 30, 0.5, QString());
    CChartPrint::AddBar(bars, 60, 0, 70, 1.0, QString());
    EXPECT_EQ(HitTestBar(bars, geo, {30, 90}), 0);
    EXPECT_EQ(HitTestBar(bars, geo, {75, 20}), 1);
    EXPECT_EQ(HitTestBar(bars, geo, {75, 5}), -1);
    EXPECT_EQ(HitTestBar(bars, geo, {50, 100}), -1);
}

TEST(ChartScale, DraggedPointsKeepTheirDistanceAndTheirRange)
{
    const ChartGeometry geo = plainGeometry();
    auto run =
        editableRun({{20, 0.2}, {50, 0.5}, {80, 0.8}}, runflag::Markers | runflag::DragX | runflag::DragY);
    int index = 1;
    // Column 0 stands for x = -10, which is held at the predecessor's 20 plus the gap of 1. Row
    // -40 stands for y = 1.5, which is held at the top of the range.
    DragPoint(run, index, {0, -40}, geo, 1); // far left of the predecessor, above the plot
    EXPECT_DOUBLE_EQ(run.points[1].x, 21.0);
    EXPECT_DOUBLE_EQ(run.points[1].y, 1.0);
    // With a gap of 5, column 200 (x = 190) is held at the successor's 80 - 5 = 75, and row 300
    // below the plot gives y = 0.
    DragPoint(run, index, {200, 300}, geo, 5);
    EXPECT_DOUBLE_EQ(run.points[1].x, 75.0);
    EXPECT_DOUBLE_EQ(run.points[1].y, 0.0);
    index = 2;
    DragPoint(run, index, {300, 60}, geo, 1); // the last point stops at the range's end
    EXPECT_DOUBLE_EQ(run.points[2].x, 100.0);

    // A grabbed top corner moves its edge; with the height flag the top follows.
    CChartPrintDataRun bars =
        editableRun({}, runflag::Bars | runflag::DragX | runflag::BarHeight | runflag::Markers);
    // Each bar adds four points in the order bottom left, top left, top right, bottom right, so
    // the second bar owns indices 4 to 7.
    CChartPrint::AddBar(bars, 10, 0, 30, 0.5, QString());
    CChartPrint::AddBar(bars, 60, 0, 70, 0.5, QString());
    index = 6; // top right of the second bar
    // Column 100 is x = 90 and row 30 is y = 0.8. Both right corners take the new x, and the
    // opposite top corner takes the new height. The index is passed by reference and comes back as
    // the bottom corner of the same edge, so a caller must go on with the changed value.
    DragPoint(bars, index, {100, 30}, geo, 1);
    EXPECT_EQ(index, 7);
    EXPECT_DOUBLE_EQ(bars.points[6].x, 90.0);
    EXPECT_DOUBLE_EQ(bars.points[7].x, 90.0);
    EXPECT_DOUBLE_EQ(bars.points[5].y, 0.8);
    index = 5; // top left of the second bar, dragged into the first
    // Column 20 would be x = 10, inside the first bar. The left edge stops at that bar's right
    // edge plus the gap, 30 + 1 = 31.
    DragPoint(bars, index, {20, 30}, geo, 1);
    EXPECT_EQ(index, 4);
    EXPECT_DOUBLE_EQ(bars.points[4].x, 31.0);
}

TEST(ChartScale, ZoomNeedsMoreThanFiftyPixels)
{
    const PlotArea plot{0, 0, 100, 100};
    // From 10 to 60 is exactly 50 pixels and still too narrow; 61 is the first end that zooms.
    EXPECT_FALSE(ZoomRange(0, 1000, 10, 60, plot));
    const auto range = ZoomRange(0, 1000, 10, 61, plot);
    ASSERT_TRUE(range);
    // The band stands for 100 to 610. The left end moves out by 2 % of the old range, 20, to 80.
    // The right margin is 2 % of what then remains up to the old maximum, 0.02 * (1000 - 80) =
    // 18.4, which gives 628.4, so the two margins differ.
    EXPECT_DOUBLE_EQ(range->first, 100 - 20);
    EXPECT_DOUBLE_EQ(range->second, 610 + 0.02 * (1000 - 80));
    // The band of 200 pixels is wide enough, so it is the empty plot that refuses the zoom.
    EXPECT_FALSE(ZoomRange(0, 1000, 0, 200, PlotArea{}));
}

TEST(ChartScale, ADayProgramWrapsAtTheRightEdge)
{
    ChartGeometry geo{{0, 0, 1440, 100}, 0, 1440, 0, 1};
    // 06:00 at 0.2, 22:00 at 0.6: the closing segment crosses midnight.
    auto run = editableRun({{360, 0.2}, {1320, 0.6}}, 0);
    const SegmentPieces split = SplitSegment(geo.pixel(run.points[1]), geo.pixel(run.points[0]), geo.plot);
    ASSERT_TRUE(split.second);
    // 120 minutes to midnight, 360 after it: a quarter of the way from 0.6 to 0.2.
    EXPECT_EQ(split.firstEnd, QPoint(1440, 50));
    EXPECT_EQ(split.second->first, QPoint(0, 50));
    EXPECT_EQ(split.second->second, QPoint(360, 80));

    // The closed run comes back as two polylines, since one that ran from the last point to the
    // first would draw a line back across the whole day.
    const auto pieces = RunPolylines(run, geo, true);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].back(), QPoint(1440, 50));
    EXPECT_EQ(pieces[1].front(), QPoint(0, 50));
    EXPECT_TRUE(RunPolylines(run, ChartGeometry{{0, 0, 0, 100}, 0, 1440, 0, 1}, true).empty());
}

TEST(ChartScale, ManyPointsInOneColumnFoldToItsEnds)
{
    ChartGeometry geo{{0, 0, 10, 100}, 0, 10, 0, 100};
    CChartPrintDataRun run;
    // A hundred points share each pixel of width, and their values jump up and down through the
    // whole range. The bound of 40 points for 1000 shows the folding, while the first and last
    // point must survive it exactly.
    for (int i = 0; i < 1000; ++i)
        run.add(i / 100.0, (i * 37) % 100);
    const auto pieces = RunPolylines(run, geo, false);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_LE(pieces[0].size(), 40u);
    EXPECT_EQ(pieces[0].front(), geo.pixel(run.points.front()));
    EXPECT_EQ(pieces[0].back(), geo.pixel(run.points.back()));
}

// The filled area keeps each column's top where columns touch, and follows the
// line down across the columns it does not touch.
TEST(ChartScale, TheFilledAreaFollowsTheLineAcrossGaps)
{
    struct Case
    {
        const char* what;
        std::vector<QPoint> piece;
        QPolygon area;
    };
    // Rows grow downwards, so in column 1 the smaller 40 is the top and 60 is dropped. Closing the
    // area adds the baseline, row 100, below the last and the first point; a corner that equals
    // the point before it is not added twice, which leaves one closing point for the two bars and
    // for the single pixel.
    const Case cases[] = {
        {"two narrow bars",
         {{10, 100}, {10, 20}, {10, 100}, {50, 100}, {50, 20}, {50, 100}},
         QPolygon(QList<QPoint>{{10, 100}, {10, 20}, {10, 100}, {50, 100}, {50, 20}, {50, 100}, {10, 100}})},
        {"neighbouring columns up to their tops",
         {{0, 50}, {1, 40}, {1, 60}, {2, 30}, {3, 70}},
         QPolygon(QList<QPoint>{{0, 50}, {1, 40}, {2, 30}, {3, 70}, {3, 100}, {0, 100}})},
        {"one pixel", {{5, 30}, {5, 30}}, QPolygon(QList<QPoint>{{5, 30}, {5, 100}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillArea(c.piece, 100), c.area) << c.what;
}

namespace {

// Stands in for the page around a chart. The chart gets no pointer to it, so the notice count also
// shows that the chart finds its ChartHost further up the chain of parents.
class HostPage : public QWidget, public ChartHost
{
public:
    HostPage()
    {
        auto* inner = new QWidget(this); // the chart sits deeper than the page
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(inner);
        auto* innerLayout = new QVBoxLayout(inner);
        innerLayout->setContentsMargins(0, 0, 0, 0);
        chart = new CChartPrint(inner);
        innerLayout->addWidget(chart);
        resize(620, 320);
    }
    void OnChartChanged(CChartPrint* changed) override
    {
        // The hover has to be read during the call: once the mouse is released the chart reports
        // -1 again. The fields start at -2 so that a recorded "none" differs from no notice at
        // all.
        ++notices;
        draggedRun = changed->hoveredRun();
        draggedPoint = changed->hoveredPoint();
    }
    CChartPrint* chart = nullptr;
    int notices = 0;
    int draggedRun = -2;
    int draggedPoint = -2;
};

// Gives each test a fresh page, shown and exposed, with a day of 1440 minutes across. A fatal
// failure in SetUp keeps the test body from running.
struct ChartWidgetTest : ::testing::Test
{
    void SetUp() override
    {
        chart().xMin = 0;
        chart().xMax = 1440;
        chart().xLabel = AxisLabel::MinuteOfDay;
        chart().yLabel = AxisLabel::Percent;
        chart().xDivisions = 12;
        chart().title = QStringLiteral("Tageslicht");
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    CChartPrint& chart() { return *page.chart; }
    // grab() renders the widget at once, without waiting for the event loop.
    void paint() { (void)chart().grab(); }
    // The result holds for the range and size of the moment; after a zoom or a resize the same
    // values lie at another pixel.
    QPoint at(double x, double y) const { return page.chart->geometry().pixel({x, y}); }

    HostPage page;
};

} // namespace

TEST_F(ChartWidgetTest, DraggingAPointMovesItAndTellsThePageWhichOne)
{
    chart().runs.push_back(editableRun({{0, 0}, {360, 0.2}, {720, 0.9}, {1440, 0}},
                                       runflag::Markers | runflag::DragX | runflag::DragY));
    chart().runs.push_back(editableRun({{360, 0.5}, {1320, 0.3}}, 0));
    chart().flags = chartflag::FixedLayout | chartflag::Closed;
    paint();
    test::saveScreenshot(&page, QStringLiteral("chart-day-program"));
    QSignalSpy dragged(&chart(), &CChartPrint::pointDragged);

    const QPoint grab = at(720, 0.9);
    QTest::mouseMove(&chart(), grab);
    EXPECT_EQ(chart().hoveredPoint(), 2);
    EXPECT_EQ(chart().cursor().shape(), Qt::SizeAllCursor);
    QTest::mousePress(&chart(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(&chart(), at(900, 0.5));
    QTest::mouseMove(&chart(), at(200, 0.4)); // left of its predecessor
    EXPECT_TRUE(chart().isDragging());
    QTest::mouseRelease(&chart(), Qt::LeftButton, {}, at(200, 0.4));

    const auto& point = chart().runs[0].points[2];
    EXPECT_DOUBLE_EQ(point.x, 361.0); // the predecessor plus the gap
    // The mouse moves in whole pixels, so the height is merely close to 0.4. The x value is exact
    // because the limit sets it, not the mouse.
    EXPECT_NEAR(point.y, 0.4, 0.01);
    // The page hears of the finished drag once, while the signal reports the moves along the way.
    EXPECT_EQ(page.notices, 1);
    EXPECT_EQ(page.draggedRun, 0);
    EXPECT_EQ(page.draggedPoint, 2);
    EXPECT_EQ(chart().hoveredPoint(), -1);
    ASSERT_GE(dragged.count(), 2);
    EXPECT_EQ(dragged.last().at(1).toInt(), 2);
    EXPECT_EQ(chart().selection(), CChartPrint::Selection::Idle); // a drag zooms nothing
}

TEST_F(ChartWidgetTest, DoubleClickReportsThePointOrBarAndGoesHome)
{
    CChartPrintDataRun bars = editableRun({}, runflag::Bars | runflag::BarLabels);
    CChartPrint::AddBar(bars, 100, 0, 300, 0.6, QStringLiteral("Pumpe 1"));
    CChartPrint::AddBar(bars, 800, 0, 1000, 0.8, QStringLiteral("Pumpe 2"));
    chart().runs.push_back(editableRun({{0, 0.1}, {600, 0.3}, {1440, 0.1}}, runflag::Markers));
    chart().runs.push_back(bars);
    chart().homeXMin = 10;
    chart().homeXMax = 1440;
    chart().xMin = 500;
    chart().xMax = 1200;
    paint();
    QSignalSpy clicked(&chart(), &CChartPrint::doubleClicked);

    // Taken while the view is 500 to 1200. The double click changes the view to the home range, so
    // the position has to be computed beforehand to be compared afterwards.
    const QPoint onBar = at(900, 0.4);
    QTest::mouseDClick(&chart(), Qt::LeftButton, {}, onBar);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(chart().doubleClickedRun(), 1);
    EXPECT_EQ(chart().doubleClickedBar(), 1);
    EXPECT_EQ(chart().doubleClickedPoint(), -1);
    EXPECT_EQ(chart().lastMousePosition(), onBar);
    EXPECT_DOUBLE_EQ(chart().xMin, 10);
    EXPECT_DOUBLE_EQ(chart().xMax, 1440);
    paint();
    test::saveScreenshot(&page, QStringLiteral("chart-bars"));

    QTest::mouseDClick(&chart(), Qt::LeftButton, {}, at(600, 0.3) + QPoint(3, -2));
    EXPECT_EQ(chart().doubleClickedRun(), 0);
    EXPECT_EQ(chart().doubleClickedPoint(), 1);
    const QPoint mouse = chart().lastMousePosition();
    // The chart keeps the clicked pixel, not the point it hit. On a page 620 pixels wide, 3 pixels
    // are almost 7 minutes or more, so the tolerance of 3 tells the two apart.
    EXPECT_NEAR(chart().geometry().valueX(mouse.x()), 600 + 3 * 1440.0 / chart().plotArea().width(), 3);
    EXPECT_TRUE(chart().plotRect().contains(mouse));

    // Minute 450 lies between the bars and away from the markers, so the result of the previous
    // double click must be replaced by -1.
    QTest::mouseDClick(&chart(), Qt::LeftButton, {}, at(450, 0.95));
    EXPECT_EQ(chart().doubleClickedRun(), -1);
}

// The area below a run is the area below its line: two bars of a minute, far
// apart on a day, stay two bars with nothing filled between them, and a wide
// bar is filled from side to side.
TEST_F(ChartWidgetTest, TheFilledAreaFollowsTheLineBetweenNarrowBars)
{
    chart().flags = chartflag::Fill | chartflag::FixedLayout;
    chart().yMin = 0;
    chart().yMax = 1;
    chart().yDivisions = 1;
    // The empty chart is the reference for the pixels below. It is taken with the same flags and
    // range, so background and grid are equal in both pictures and a difference can come from the
    // run alone.
    const QImage empty = chart().grab().toImage();
    CChartPrintDataRun run = editableRun({}, runflag::Bars | runflag::BarLabels);
    run.colour = QColor(0, 255, 0);
    CChartPrint::AddBar(run, 540, 0, 541, 0.8, QStringLiteral("2"));
    CChartPrint::AddBar(run, 1050, 0, 1051, 0.8, QStringLiteral("1"));
    CChartPrint::AddBar(run, 1200, 0, 1320, 0.8, QString());
    chart().runs.push_back(run);
    const QImage drawn = chart().grab().toImage();
    ASSERT_LT(1440.0 / chart().plotArea().width(), 3.0) << "a minute is narrower than a pixel or two";
    for (const double minute : {600.0, 720.0, 900.0, 1000.0}) {
        for (const double level : {0.1, 0.4, 0.7}) {
            const QPoint p = at(minute, level);
            EXPECT_EQ(drawn.pixelColor(p), empty.pixelColor(p)) << minute << " " << level;
        }
    }
    const QPoint inside = at(1260, 0.4);
    EXPECT_NE(drawn.pixelColor(inside), empty.pixelColor(inside)) << "the wide bar is filled";
    const QPoint bar = at(540, 0.4);
    EXPECT_NE(drawn.pixelColor(bar), empty.pixelColor(bar)) << "the narrow bar is drawn";
    test::saveScreenshot(&page, QStringLiteral("chart-narrow-bars"));
}

TEST_F(ChartWidgetTest, ABandZoomsOnceAndADoubleClickUndoesIt)
{
    chart().flags = chartflag::Zoom | chartflag::Fill;
    // The home range starts at 1 and the first view at 0, so the last check can tell a return to
    // the home range from a return to the earlier view.
    chart().homeXMin = 1;
    chart().homeXMax = 1440;
    chart().runs.push_back(editableRun({{0, 0.2}, {400, 0.7}, {900, 0.4}, {1440, 0.6}}, 0));
    paint();

    const QPoint from = at(600, 0.5), to = at(300, 0.5); // dragged right to left
    QTest::mousePress(&chart(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&chart(), to);
    EXPECT_EQ(chart().selection(), CChartPrint::Selection::Selecting);
    test::saveScreenshot(&page, QStringLiteral("chart-zoom-band"));
    QTest::mouseRelease(&chart(), Qt::LeftButton, {}, to);
    ASSERT_EQ(chart().selection(), CChartPrint::Selection::Zoomed);
    const double zoomedMin = chart().xMin, zoomedMax = chart().xMax;
    // The left end is 300 - 28.8 = 271.2 and the right end 600 + 0.02 * (1440 - 271.2), about
    // 623.4. The tolerance covers the rounding to whole pixels.
    EXPECT_NEAR(zoomedMin, 300 - 0.02 * 1440, 3);
    EXPECT_NEAR(zoomedMax, 600 + 0.02 * (1440 - zoomedMin), 3);
    EXPECT_EQ(page.notices, 1);

    // Leaving and entering again, and painting, apply nothing a second time.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chart(), &leave);
    QTest::mouseMove(&chart(), at(zoomedMin + 10, 0.5));
    paint();
    paint();
    EXPECT_DOUBLE_EQ(chart().xMin, zoomedMin);
    EXPECT_DOUBLE_EQ(chart().xMax, zoomedMax);

    // A band of 50 pixels is too narrow.
    const QPoint start = chart().geometry().pixel({zoomedMin + 20, 0.5});
    QTest::mousePress(&chart(), Qt::LeftButton, {}, start);
    QTest::mouseMove(&chart(), start + QPoint(50, 0));
    QTest::mouseRelease(&chart(), Qt::LeftButton, {}, start + QPoint(50, 0));
    // The narrow band ends as Selected, not Zoomed, and the range from the first zoom stays.
    EXPECT_EQ(chart().selection(), CChartPrint::Selection::Selected);
    EXPECT_DOUBLE_EQ(chart().xMin, zoomedMin);

    QTest::mouseDClick(&chart(), Qt::LeftButton, {}, start);
    EXPECT_EQ(chart().selection(), CChartPrint::Selection::Idle);
    EXPECT_DOUBLE_EQ(chart().xMin, 1);
    EXPECT_DOUBLE_EQ(chart().xMax, 1440);
}

TEST_F(ChartWidgetTest, AutomaticScaleUsesTheBaseRangeAndMeasurementLabels)
{
    chart().flags = chartflag::AutoScale | chartflag::Fill | chartflag::Zoom;
    chart().xLabel = AxisLabel::DateTime;
    chart().yLabel = AxisLabel::Number;
    chart().yDecimals = 1;
    chart().referenceSize = 580;
    chart().title = QStringLiteral("Temperatur");
    chart().xMin = 45000.0;
    chart().xMax = 45001.0;
    chart().yMin = 24.3;
    chart().yMax = 25.9;
    CChartPrintDataRun run = editableRun({}, 0);
    // The 97 points run from 24.4 to 25.8 and so stay inside the base range of 24.3 to 25.9.
    for (int i = 0; i <= 96; ++i)
        run.add(45000.0 + i / 96.0, 25.1 + 0.7 * std::sin(i / 8.0));
    chart().runs.push_back(run);
    chart().resetYScale(); // the page was painted before the range was set
    paint();
    test::saveScreenshot(&page, QStringLiteral("chart-measurement"));
    // One division for every 40 pixels of height. There must be more than two, because at two the
    // chart shows the base range unrounded, as the end of this test checks.
    const int divisions = chart().plotArea().height() / 40;
    ASSERT_GT(divisions, 2);
    EXPECT_DOUBLE_EQ(chart().yDivisions, divisions);
    const auto nice = NiceScale(24.3f, 25.9f, divisions);
    ASSERT_TRUE(nice);
    EXPECT_DOUBLE_EQ(chart().yMin, nice->minimum);
    EXPECT_DOUBLE_EQ(chart().yMax, nice->maximum);
    // The base range stays as it was while yMin and yMax hold the rounded one; without it the
    // chart could not go back after the resize below.
    EXPECT_DOUBLE_EQ(chart().baseYMin(), 24.3);

    page.resize(620, 180); // two divisions: the base range comes back
    paint();
    EXPECT_EQ(chart().yDivisions, 2);
    EXPECT_DOUBLE_EQ(chart().yMin, 24.3);
    EXPECT_DOUBLE_EQ(chart().yMax, 25.9);
}

TEST_F(ChartWidgetTest, AnEmptyRangeOrAPlotWithoutWidthDrawsOnlyTheBackground)
{
    chart().runs.push_back(editableRun({{0, 0}, {1440, 1}}, runflag::Markers));
    chart().title.clear();
    chart().background = QColor(255, 255, 255);
    // Minimum and maximum are equal, once at zero and once elsewhere, so a conversion to pixels
    // would divide by zero. The title is cleared above because it would leave pixels that are not
    // white.
    for (const auto& broken : {std::pair{0.0, 0.0}, std::pair{5.0, 5.0}}) {
        chart().xMin = broken.first;
        chart().xMax = broken.second;
        const QImage picture = chart().grab().toImage();
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                ASSERT_EQ(picture.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    }
    chart().xMin = 0;
    chart().xMax = 1440;
    chart().xDivisions = 0; // no grid lines, no x axis, but the curve
    // Sets the size of the chart itself, past the page's layout, to get a width the page would not
    // give it.
    chart().resize(0, 100);
    paint();
    chart().flags = chartflag::FixedLayout;
    chart().resize(30, 30); // margins wider than the control
    const QImage small = chart().grab().toImage();
    // The width is reported as negative, not raised to 0, so code that divides by it has to rule
    // out more than zero.
    EXPECT_LT(chart().plotArea().width(), 0);
    EXPECT_EQ(small.pixelColor(15, 15), QColor(Qt::white));
}
