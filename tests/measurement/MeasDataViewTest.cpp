// The measurement data page: stored files of both kinds opened as charts,
// worked through the page's own controls.

#include "support/DialogDriver.h"

#include "link/util/MyTime.h"
#include "measurement/charts/MeasDataFormView.h"
#include "measurement/charts/MeasurementChartData.h"
#include "measurement/MeasurementMemory.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"
#include "shell/MeasDataDoc.h"
#include "shell/NerevoApp.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

using measurement::CMeasurementMemory;
using measurement::CMeasurementMemoryDataset;

// Fills the first of the four values; the other three stay 0.
CMeasurementMemoryDataset dataset(std::uint32_t time, std::uint16_t source, std::uint16_t details,
                                  std::uint16_t value)
{
    CMeasurementMemoryDataset d;
    d.time = time;
    d.sourceId = source;
    d.details = details;
    d.values = {value, 0, 0, 0};
    return d;
}

// Members are built in this order and destroyed in reverse, so the scripted prompt is in place
// before the application exists and is still there while the application shuts down.
struct Charts : ::testing::Test
{
    QTemporaryDir folder;
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    CNerevoApp app;

    Charts()
    {
        app.pages().addPage(CMeasDataDoc::kPageKey, [] { return new CMeasDataFormView; });
        app.pageArea()->resize(1280, 800);
        app.pageArea()->show();
    }

    // The file is closed when f goes out of scope, so its bytes are on disk before a test opens
    // the path.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString tableFile(const QStringList& lines) const
    {
        return write(QStringLiteral("table.txt"), platform::textFileBytes(lines));
    }

    // The path has to be stored in the application first, as ShowMeasurementData takes no
    // argument. Returns null when no document or view came up, so callers assert on the result
    // before using it. The events are processed so that pending layout and show events are done
    // when the view is handed back.
    CMeasDataFormView* open(const QString& path)
    {
        app.measurementFile = path;
        CQorDeviceDoc* doc = app.ShowMeasurementData();
        if (doc == nullptr || doc->views().isEmpty())
            return nullptr;
        auto* view = qobject_cast<CMeasDataFormView*>(doc->views().first());
        QCoreApplication::processEvents();
        return view;
    }
    // Looks through the ids asked so far, in whatever order they came. A test that opens several
    // files has to clear the prompt in between, or an earlier message still counts.
    [[nodiscard]] bool told(int id) const
    {
        const std::vector<int> ids = prompt.askedIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

// Local noon of a day in December 2026 as seconds since 1970 (UTC).
std::uint32_t noon(int day)
{
    return static_cast<std::uint32_t>(QDateTime(QDate(2026, 12, day), QTime(12, 0)).toSecsSinceEpoch());
}

TEST_F(Charts, AMeasurementFileChartsItsSensorsAndTestersButNotItsPumps)
{
    CMeasurementMemory memory;
    memory.datasets = {dataset(noon(20), 3, 1, 253), dataset(noon(20), 32484, 0, 12),
                       dataset(noon(21), 3, 1, 261), dataset(noon(21), 32643, 100, 80),
                       dataset(noon(22), 3, 1, 249)};
    // Builds the sources in order of first appearance: 3, then 32484, then 32643. It replaces the
    // list, so the name and unit below have to be set afterwards.
    memory.BuildSourceList();
    memory.sources[0].name = QStringLiteral("Becken");
    // A unit the kind does not have (a temperature has no third) is its
    // first unit, as on the sensor's pages.
    memory.sources[0].unitIndex = 2;
    ASSERT_TRUE(memory.WriteFile(folder.filePath(QStringLiteral("data.txt"))));

    CMeasDataFormView* view = open(folder.filePath(QStringLiteral("data.txt")));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->fileVersion(), 2.0);
    // Three sources are in the file but two are charted: the pump 32484 is left out. Row 1 of the
    // list is therefore the third source, 32643, and not the second.
    ASSERT_EQ(view->chartedSources(), 2);
    EXPECT_EQ(view->sourceList()->rowCount(), 2);
    EXPECT_EQ(view->sourceList()->cellText(0, 0), QStringLiteral("Becken"));
    EXPECT_EQ(view->sourceList()->cellText(0, 2), QStringLiteral("°C"));
    EXPECT_EQ(view->sourceList()->cellText(1, 2), QStringLiteral("°dKH"));

    widgets::CChartPrint* temperature = view->chart(0);
    EXPECT_TRUE(temperature->isVisible());
    EXPECT_EQ(temperature->title, QStringLiteral("Becken"));
    ASSERT_EQ(temperature->runs.size(), 1U);
    ASSERT_EQ(temperature->runs[0].points.size(), 3U);
    // The stored number is in tenths of a degree: 261 is drawn as 26.1.
    EXPECT_DOUBLE_EQ(temperature->runs[0].points[1].y, 26.1);
    // The horizontal axis counts in days, so noon on the 20th to noon on the 22nd spans exactly 2.
    const double first = devlink::CMyTime(QDateTime(QDate(2026, 12, 20), QTime(12, 0))).Days();
    EXPECT_DOUBLE_EQ(temperature->xMin, first);
    EXPECT_DOUBLE_EQ(temperature->xMax, first + 2);
    // 24.9 to 26.1, a twentieth wider at the top, then at the bottom; the
    // automatic scale starts from there.
    temperature->repaint();
    EXPECT_NEAR(temperature->baseYMax(), 26.16, 1e-6);
    // The top is 26.1 + 1.2 / 20 = 26.16. The bottom then takes a twentieth of the already widened
    // span, 24.9 - 1.26 / 20 = 24.837, so swapping the two steps would change both numbers.
    EXPECT_NEAR(temperature->baseYMin(), 24.9 - (26.16 - 24.9) / 20, 1e-6);
    // The chart object for an unused place exists and can be asked for; it is merely hidden.
    EXPECT_FALSE(view->chart(2)->isVisible());
}

TEST_F(Charts, AFileWithOnlyPumpsShowsNoChartAndTheEmptyListText)
{
    CMeasurementMemory memory;
    // Both sources are pumps, so the file is valid and has data, yet nothing in it can be charted.
    memory.datasets = {dataset(noon(20), 32480, 0, 5), dataset(noon(21), 32481, 0, 7)};
    memory.BuildSourceList();
    ASSERT_TRUE(memory.WriteFile(folder.filePath(QStringLiteral("pumps.txt"))));
    CMeasDataFormView* view = open(folder.filePath(QStringLiteral("pumps.txt")));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->chartedSources(), 0);
    EXPECT_EQ(view->sourceList()->rowCount(), 0);
    EXPECT_EQ(view->sourceList()->emptyText(),
              QStringLiteral("In dieser Ansicht sind keine Einträge zu sehen."));
    test::saveScreenshot(view->window(), QStringLiteral("measurement-data-empty"));
}

TEST_F(Charts, FortySensorsFillThirtyTwoCharts)
{
    CMeasurementMemory memory;
    for (std::uint16_t s = 1; s <= 40; ++s)
        memory.datasets.push_back(dataset(noon(20), s, 1, static_cast<std::uint16_t>(200 + s)));
    memory.BuildSourceList();
    ASSERT_TRUE(memory.WriteFile(folder.filePath(QStringLiteral("forty.txt"))));
    CMeasDataFormView* view = open(folder.filePath(QStringLiteral("forty.txt")));
    ASSERT_NE(view, nullptr);
    // The page has 32 chart places, with indexes 0 to 31. Sensors 33 to 40 get neither a chart nor
    // a row in the list.
    EXPECT_EQ(view->chartedSources(), 32);
    EXPECT_EQ(view->sourceList()->rowCount(), 32);
    EXPECT_TRUE(view->chart(31)->isVisible());
}

TEST_F(Charts, ATableFileWithUnitsReadsEitherDecimalSign)
{
    // The date is written in the short format of the default locale, whatever machine the test
    // runs on, because the reader expects that form.
    const QString date = QLocale().toString(QDate(2026, 12, 24), QLocale::ShortFormat);
    // A heading is split at its bracket into name and unit, and the space before the bracket stays
    // in the name. The cells repeat the unit after the number and mix comma and point. Of the five
    // rows below the heading, the first and the last have both a readable date and a readable
    // time.
    const QString path = tableFile({QStringLiteral("Datum\tZeit\tTemperatur [°C]\tpH-Wert [pH]"),
                                    date + QStringLiteral("\t08:00:00\t25,3°C\t8.12pH"),
                                    // Rows without a readable date and time are left out.
                                    QStringLiteral("gestern\t08:30:00\t26,0°C\t8.00pH"), QStringLiteral("  "),
                                    date, date + QStringLiteral("\t09:00:00\t25.5°C")});
    CMeasDataFormView* view = open(path);
    ASSERT_NE(view, nullptr);
    // 419 is the message that a malformed table raises; skipped rows must not raise it.
    EXPECT_FALSE(told(419));
    EXPECT_EQ(view->fileVersion(), 1.0);
    ASSERT_EQ(view->chartedSources(), 2);
    EXPECT_EQ(view->GetSourceName(0), QStringLiteral("Temperatur "));
    EXPECT_EQ(view->GetSourceUnit(1), QStringLiteral("pH"));
    const widgets::CChartPrint* t = view->chart(0);
    ASSERT_EQ(t->runs[0].points.size(), 2U);
    EXPECT_DOUBLE_EQ(t->runs[0].points[0].y, 25.3);
    EXPECT_DOUBLE_EQ(t->runs[0].points[1].y, 25.5);
    // The row with fewer fields holds 0 for the missing value.
    EXPECT_DOUBLE_EQ(view->chart(1)->runs[0].points[1].y, 0.0);
}

TEST_F(Charts, AMalformedTableFileIsToldAndThePageCloses)
{
    const QString date = QLocale().toString(QDate(2026, 12, 24), QLocale::ShortFormat);
    // Date and time are followed by 33 value columns, one more than the page has charts.
    QStringList thirtyThree{QStringLiteral("Datum"), QStringLiteral("Zeit")};
    for (int i = 0; i < 33; ++i)
        thirtyThree << QStringLiteral("S%1").arg(i);
    // The four faults in turn: no value column after date and time, a unit bracket that is not
    // closed, a row with more fields than the heading has columns, and too many value columns.
    const std::vector<QStringList> files = {
        {QStringLiteral("Datum\tZeit\t")},
        {QStringLiteral("Datum;Zeit;Temperatur [°C;pH [pH]")},
        {QStringLiteral("Datum;Zeit;Temperatur"), date + QStringLiteral(";08:00:00;25,3;7,9")},
        {thirtyThree.join(QLatin1Char(';'))},
    };
    for (const QStringList& lines : files) {
        // Without this the 419 of the previous file would satisfy the check for this one.
        prompt.clear();
        CMeasDataFormView* view = open(tableFile(lines));
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(told(419)) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(view->chartedSources(), 0);
        // A QPointer becomes null when the page is deleted, whereas the raw pointer would be left
        // dangling.
        QPointer<CMeasDataFormView> page = view;
        // The page closes itself during idle work and is then deleted later by Qt. Such deferred
        // deletes are not carried out by ordinary event processing here, so they are sent
        // explicitly. Five rounds are the limit, so a page that stays open fails the test and does
        // not hang it.
        for (int i = 0; i < 5 && page; ++i) {
            app.DoIdleWork();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(page.isNull()) << lines.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(Charts, AFileThatCannotBeOpenedLeavesAnEmptyPageAndNoFileMeansAsking)
{
    CMeasDataFormView* view = open(folder.filePath(QStringLiteral("missing.txt")));
    ASSERT_NE(view, nullptr);
    // A path that cannot be opened raises 418, not the 419 of a malformed table.
    EXPECT_TRUE(told(418));
    EXPECT_EQ(view->chartedSources(), 0);

    // Without a measurement file the page asks; Cancel closes it.
    prompt.pickFile(std::nullopt);
    // Held in a QPointer from the start, since this page is expected to be deleted while the test
    // still refers to it.
    QPointer<CMeasDataFormView> asked = open(QString());
    ASSERT_FALSE(asked.isNull());
    for (int i = 0; i < 5 && asked; ++i) {
        app.DoIdleWork();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(asked.isNull());
}

struct ValueRangeCase
{
    double smallest;
    double largest;
    double minimum;
    double maximum;
};

TEST(MeasurementChartRange, ConstantAndZeroSeriesGetARangeTheRightWayUp)
{
    // Equal values get one hundredth of their size on each side: 20 gives 19.8 to 20.2, and -20
    // gives -20.2 to -19.8 with the smaller number still the minimum. Zero has no size to take a
    // part of and gets -1 to 1. For 10 to 30 the top is 30 + 20 / 20 = 31 and the bottom 10 - 21 /
    // 20 = 8.95.
    for (const ValueRangeCase& c :
         {ValueRangeCase{20, 20, 19.8, 20.2}, ValueRangeCase{0, 0, -1, 1},
          ValueRangeCase{-20, -20, -20.2, -19.8}, ValueRangeCase{10, 30, 8.95, 31}}) {
        const measurement::ValueRange r = measurement::ChartValueRange(c.smallest, c.largest);
        EXPECT_NEAR(r.minimum, c.minimum, 1e-9) << c.smallest << " " << c.largest;
        EXPECT_NEAR(r.maximum, c.maximum, 1e-9) << c.smallest << " " << c.largest;
    }
}

// Starts each test with four charted sensors, four datasets each. A failed ASSERT in SetUp keeps
// the test body from running, so the tests use view without checking it.
struct ShownCharts : Charts
{
    CMeasDataFormView* view = nullptr;

    void SetUp() override
    {
        CMeasurementMemory memory;
        // The days are the outer loop, so the datasets are in time order with the sensors taking
        // turns. Sensor 1 runs from 240 + 20 + 1 = 261 to 264, which makes each curve rise by a
        // tenth a day.
        for (int day = 20; day <= 23; ++day) {
            for (std::uint16_t s = 1; s <= 4; ++s)
                memory.datasets.push_back(
                    dataset(noon(day), s, 1, static_cast<std::uint16_t>(240 + day + s)));
        }
        memory.BuildSourceList();
        ASSERT_TRUE(memory.WriteFile(folder.filePath(QStringLiteral("four.txt"))));
        view = open(folder.filePath(QStringLiteral("four.txt")));
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->chartedSources(), 4);
        // A fixed size makes the chart positions and the clicked points the same from run to run.
        view->window()->resize(1280, 800);
        QCoreApplication::processEvents();
    }
    // The check box is hit 10 pixels from the left edge of column 0. The rectangle from visualRect
    // is in viewport coordinates, which is why the click goes to the viewport and not to the list
    // itself. The events are processed so that the charts have been laid out again before a test
    // reads their positions.
    void clickCheckBox(int row) const
    {
        widgets::CGridListCtrlEx* list = view->sourceList();
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
        QCoreApplication::processEvents();
    }
};

TEST_F(ShownCharts, UntickingASourceHidesItsChartAndMovesTheNextOnesUp)
{
    test::saveScreenshot(view->window(), QStringLiteral("measurement-data"));
    const int secondTop = view->chart(1)->y();
    // A chart is 350 high at first, with 50 between one chart and the next.
    EXPECT_EQ(view->chart(2)->y() - secondTop, 350 + 50);
    clickCheckBox(1);
    EXPECT_FALSE(view->sourceList()->isChecked(1));
    EXPECT_FALSE(view->chart(1)->isVisible());
    // The third chart takes the place the second one had, leaving no gap.
    EXPECT_EQ(view->chart(2)->y(), secondTop);
    clickCheckBox(1);
    EXPECT_TRUE(view->chart(1)->isVisible());
    EXPECT_EQ(view->chart(2)->y() - view->chart(1)->y(), 350 + 50);
}

TEST_F(ShownCharts, TheHeightFollowsTheButtonsWithinTheSlidersRange)
{
    // One click changes the height by 10, from 350 to 340.
    QTest::mouseClick(view->smallerButton(), Qt::LeftButton);
    EXPECT_EQ(view->chartHeight(), 340);
    EXPECT_EQ(view->chart(0)->height(), 340);
    // Twenty clicks would lead from 340 to 540, but the slider stops at 500.
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(view->largerButton(), Qt::LeftButton);
    EXPECT_EQ(view->heightSlider()->value(), 500);
    QTest::mouseClick(view->largerButton(), Qt::LeftButton);
    EXPECT_EQ(view->chartHeight(), 500);

    // A double click on the page beside the charts brings the focus back to "+".
    view->sourceList()->setFocus();
    QWidget* page = view->formWidget();
    // Four pixels in from the bottom right corner is on the page itself, not on a chart.
    QTest::mouseDClick(page, Qt::LeftButton, {}, QPoint(page->width() - 4, page->height() - 4));
    EXPECT_EQ(view->largerButton()->window()->focusWidget(), view->largerButton());
}

TEST_F(ShownCharts, ABandDraggedOnAChartZoomsItAndADoubleClickShowsAllAgain)
{
    widgets::CChartPrint* chart = view->chart(0);
    const double home = chart->xMax - chart->xMin;
    const QRect plot = chart->plotRect();
    // The band covers the middle half of the plot, so about half of the time range should remain.
    // The check below asks for less than three quarters, which leaves room for rounding to pixels.
    const QPoint from(plot.left() + plot.width() / 4, plot.center().y());
    const QPoint to(plot.left() + plot.width() * 3 / 4, plot.center().y());
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, QPoint(from.x() + 20, from.y()));
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    EXPECT_EQ(chart->selection(), widgets::CChartPrint::Selection::Zoomed);
    EXPECT_LT(chart->xMax - chart->xMin, home * 0.75);
    QTest::mouseDClick(chart, Qt::LeftButton, {}, plot.center());
    EXPECT_DOUBLE_EQ(chart->xMax - chart->xMin, home);
}

TEST_F(ShownCharts, PrintingPutsTheShownChartsThreeToAPage)
{
    clickCheckBox(3);
    ASSERT_EQ(view->chart(3)->isVisible(), false);
    // Three shown charts fill one page and the fourth starts a second. The box of row 3 is
    // unticked before the loop and ticked again for the second round.
    for (const auto& [shown, pages] : {std::pair{3, 1}, std::pair{4, 2}}) {
        if (shown == 4)
            clickCheckBox(3);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = folder.filePath(QStringLiteral("charts-%1.pdf").arg(shown));
        printer.setOutputFileName(pdf);
        view->Print(printer);
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString content = QString::fromLatin1(f.readAll());
        EXPECT_TRUE(content.startsWith(QStringLiteral("%PDF")));
        // The last part of the pattern keeps out /Pages, the node that groups the pages, so that
        // only single page objects are counted. Reading the bytes as Latin-1 turns each into one
        // character, so binary parts of the PDF do no harm.
        EXPECT_EQ(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), pages) << shown;
    }
}

} // namespace
