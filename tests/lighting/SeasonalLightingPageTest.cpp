/*
 * Checks the seasonal dimming of lights: a table of days, each with a brightness and a duration in
 * percent, that scales the light program over the year. SeasonalPage opens the page against the
 * simulator and offers the user's actions; free helpers drag chart points, answer the point editor
 * and work out the expected year and writes. The table starts with the device's data, is changed
 * by list, charts, editor or fill, and is saved as a whole, the count first and then two words a
 * point. Days count from 0 for 1 January.
 */
#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "editors/lighting/EditSeasonalLightingPoint.h"
#include "lighting/illumination/IlluminationFormView.h"
#include "lighting/seasonal/SeasonalLightingFormView.h"
#include "lighting/seasonal/SeasonalTable.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <cmath>

namespace {

using lighting::SeasonalPoint;

// The simulated lights hold four points, from spring to winter, and noon at 13:00.
constexpr int kNoon = 13 * 60;

struct SeasonalPage
{
    test::PageHarness harness;
    CSeasonalLightingFormView* page = nullptr;

    // The default locale is set for the whole process before open() builds a page, because the
    // expected rows hold German month names; the destructor puts the system's locale back for the
    // tests that follow.
    SeasonalPage() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~SeasonalPage() { QLocale::setDefault(QLocale::system()); }

    bool open(const char* device, model::Family family, int key, const QStringList& args = {})
    {
        harness.registerPage(family, key, [] { return new CSeasonalLightingFormView; });
        if (!harness.open(device, family, args)) {
            ADD_FAILURE() << harness.simulator().error().toStdString();
            return false;
        }
        page = qobject_cast<CSeasonalLightingFormView*>(harness.page());
        if (page == nullptr)
            return false;
        // The charts turn days and percents into pixels, so the page gets a fixed size, and
        // pending layout events are handled before a test asks for positions.
        page->resize(1100, 900);
        const bool loaded = harness.runUntil([this] { return page->isLoaded(); });
        QApplication::processEvents();
        return loaded;
    }

    template <class T>
    [[nodiscard]] T* control(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static void type(QWidget* edit, const QString& text)
    {
        // Ctrl+A selects the old text so that the typed one replaces it, and Return makes the
        // field take the value with its limits applied.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void click(const char* name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }

    void chooseMonth(const char* name, int index)
    {
        // The index counts from 0, so 11 is December. One key press moves one entry, and the index
        // has to exist in the box because the loops run until it is reached.
        auto* box = control<QComboBox>(name);
        box->setFocus();
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }

    QStringList save()
    {
        // The mark goes before the save and idle() after it, so that the list holds the writes of
        // this save and no earlier ones; it is empty when nothing was sent.
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }

    [[nodiscard]] QStringList rows() const
    {
        // A row becomes one string of its number, date, brightness and duration, such as "2 21.
        // Juni 100% 100%", so a test compares the whole list at once.
        QStringList out;
        const widgets::CGridListCtrlEx* list = page->pointList();
        for (int r = 0; r < list->rowCount(); ++r)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(list->cellText(r, 0), list->cellText(r, 1), list->cellText(r, 2),
                            list->cellText(r, 3));
        return out;
    }

    void selectRow(int row)
    {
        widgets::CGridListCtrlEx* list = page->pointList();
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
};

// Sends one mouse event straight to the widget. held is the state after the event: the left button
// for a press or a drag, none for hovering and for the release.
void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Plays a full drag in the order a hand makes it: hover, press, halfway, end, release. The halfway
// step gives the chart more than one move to follow while the button is down.
void drag(widgets::CChartPrint* chart, QPoint from, QPoint to)
{
    mouse(chart, QEvent::MouseMove, from, Qt::NoButton);
    mouse(chart, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(chart, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    mouse(chart, QEvent::MouseMove, to, Qt::LeftButton);
    mouse(chart, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

QPoint pixelOf(const widgets::CChartPrint* chart, int point)
{
    return chart->geometry().pixel(chart->runs.at(0).points.at(static_cast<std::size_t>(point)));
}

// The user sets the point editor to a date and both percentages and confirms.
void answerPoint(int day, int month, int brightness, int duration)
{
    // The values are captured by copy since the handler runs after this function has returned,
    // when the test opens the editor. Months count from 0: day 30 with month 3 is 30 April.
    test::onNextModal<CEditSeasonalLightingPoint>([=](CEditSeasonalLightingPoint* e) {
        e->findChild<QComboBox*>("month")->setCurrentIndex(month);
        e->findChild<QSpinBox*>("day")->setValue(day);
        e->findChild<QSpinBox*>("brightness")->setValue(brightness);
        e->findChild<QSpinBox*>("duration")->setValue(duration);
        e->buttons()->button(QDialogButtonBox::Ok)->click();
    });
}

// The year the fill makes, worked out here from its description: 24 points
// 365/24 days apart from the longest day on, along (cos(i/24 x 6.28) + 1) / 2.
std::vector<SeasonalPoint> expectedYear(int firstDay, int brightness, int duration)
{
    std::vector<SeasonalPoint> year;
    // The day is summed as a fraction and cut to a whole day at each point, so the error does not
    // build up: from 171 the points fall on 171, 186, 201.
    double d = firstDay;
    for (int i = 0; i < 24; ++i) {
        // At i = 0 the weight is 1 and the point has 100 %; at i = 12 the cosine is close to -1,
        // the weight near 0, and the cut to whole numbers leaves the shortest day's percentage.
        const double w = (std::cos(i / 24.0 * 6.28) + 1) * 0.5;
        year.push_back({static_cast<std::uint16_t>(d),
                        static_cast<std::uint8_t>(brightness + (100 - brightness) * w),
                        static_cast<std::uint8_t>(duration + (100 - duration) * w)});
        d += 365.0 / 24.0;
        // Past the year's end the day wraps: 171 + 13 × 365 / 24 is 368.7 and becomes day 3.
        if (d >= 365)
            d -= 365;
    }
    // The wrapped points were made last but come first in the year, hence the sort by day.
    std::stable_sort(year.begin(), year.end(), [](auto& a, auto& b) { return a.day < b.day; });
    return year;
}

QStringList writesOf(const std::vector<SeasonalPoint>& points, int count, int firstDay)
{
    // The save's pattern: the number of points, then for each its day and a word with the
    // brightness in the low byte and the duration in the high one, so 90 % and 90 % make 90 + 256
    // × 90 = 23130.
    QStringList w{QStringLiteral("W %1 %2").arg(count).arg(points.size())};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int n = firstDay + 2 * static_cast<int>(i);
        w << QStringLiteral("W %1 %2").arg(n).arg(points[i].day)
          << QStringLiteral("W %1 %2").arg(n + 1).arg(points[i].brightness + 256 * points[i].duration);
    }
    return w;
}

} // namespace

TEST(SeasonalTable, FactorsOfADay)
{
    const std::vector<SeasonalPoint> year = {{79, 90, 95}, {171, 100, 100}, {263, 90, 95}, {354, 80, 70}};
    struct Case
    {
        const char* what;
        std::vector<SeasonalPoint> table;
        int day;
        double brightness;
        double duration;
    };
    // Day 217 lies 46 of the 92 days from 171 to 263, half of the way: 95 and 97.5 %. For day 34
    // the last point counts as 354 - 365 = -11, and 45 of 90 days give 85 and 82.5 %. For day 363
    // the first point counts as 79 + 365 = 444, and 9 of 90 days give 81 and 72.5 %.
    const Case cases[] = {
        {"on a point", year, 171, 1.0, 1.0},
        {"between two points", year, 217, 0.95, 0.975},
        {"before the first: from the last a year earlier", year, 34, 0.85, 0.825},
        {"after the last: to the first a year later", year, 363, 0.81, 0.725},
        {"an unsorted table is searched in order",
         {{263, 90, 95}, {79, 90, 95}, {354, 80, 70}, {171, 100, 100}},
         217,
         0.95,
         0.975},
        {"two points on the day: the first counts",
         {{10, 50, 60}, {10, 70, 80}, {200, 100, 100}},
         10,
         0.5,
         0.6},
        {"one point changes nothing", {{171, 50, 50}}, 100, 1.0, 1.0},
        {"no points change nothing", {}, 100, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        const lighting::SeasonalFactors f = lighting::SeasonalFactorsFor(c.table, c.day);
        EXPECT_NEAR(f.brightness, c.brightness, 1e-6) << c.what;
        EXPECT_NEAR(f.duration, c.duration, 1e-6) << c.what;
    }
}

TEST(SeasonalLightingPage, ReadsTheTableIntoTheListAndBothCharts)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 19));
    QStringList table;
    for (const QString& t : s.harness.simulator().trace()) {
        const int n = t.mid(2).toInt();
        // 857 to 909 spans the noon, the count and room for 24 points of two words from 862 on;
        // reads outside it are not the table's.
        if (t.startsWith("R ") && n >= 857 && n <= 909)
            table << t;
    }
    // A count of 4 limits the read to the eight words 862 to 869; the places of unused points are
    // not asked for.
    EXPECT_EQ(table, (QStringList{"R 857", "R 858", "R 862", "R 863", "R 864", "R 865", "R 866", "R 867",
                                  "R 868", "R 869"}))
        << table.join(", ").toStdString();
    EXPECT_EQ(s.rows(), (QStringList{"1 21. März 90% 90%", "2 21. Juni 100% 100%", "3 21. September 90% 90%",
                                     "4 21. Dezember 80% 80%"}));
    EXPECT_EQ(s.control<QTimeEdit>("noon")->time(), QTime(13, 0));
    const widgets::CChartPrint* brightness = s.page->brightnessChart();
    ASSERT_EQ(brightness->runs.size(), 1U);
    EXPECT_EQ(brightness->runs[0].points.at(3), (widgets::CChartPrintDataPoint{354, 0.8}));
    EXPECT_EQ(brightness->xMax, 364);
    EXPECT_EQ(s.page->durationChart()->runs[0].size(), 4);
    EXPECT_TRUE(s.control<QToolButton>("add")->isEnabled());
    EXPECT_FALSE(s.control<QToolButton>("edit")->isEnabled());
    EXPECT_FALSE(s.control<QToolButton>("delete")->isEnabled());
    s.selectRow(1);
    EXPECT_TRUE(s.control<QToolButton>("edit")->isEnabled());
    EXPECT_TRUE(s.control<QToolButton>("delete")->isEnabled());
    test::saveScreenshot(s.page, QStringLiteral("seasonal-lighting"));
    EXPECT_TRUE(s.save().isEmpty()) << "nothing changed";
}

TEST(SeasonalLightingPage, FillsTheYearAndSavesTheWholeTable)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 278));
    // 21 June, the shortest day at 70 % of the brightness and 80 % of the length.
    SeasonalPage::type(s.control<QSpinBox>("shortestBrightness"), "70");
    s.click("fill");
    // The duration was not typed: 80 is what its field held.
    const std::vector<SeasonalPoint> year = expectedYear(171, 70, 80);
    EXPECT_EQ(s.page->points(), year);
    ASSERT_EQ(s.page->pointList()->rowCount(), 24);
    EXPECT_TRUE(s.page->isModified());
    EXPECT_FALSE(s.control<QToolButton>("add")->isEnabled()) << "the table is full";
    // Half a year after the longest day lies the shortest.
    const auto winter = std::find_if(year.begin(), year.end(), [](auto& p) { return p.day == 353; });
    ASSERT_NE(winter, year.end());
    EXPECT_EQ(winter->brightness, 70);
    EXPECT_EQ(winter->duration, 80);
    EXPECT_EQ(s.save(), writesOf(year, 1902, 1906)) << "the noon did not change";
    EXPECT_FALSE(s.page->isModified());
}

TEST(SeasonalLightingPage, NoonAloneWritesItsMinuteOfTheDay)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("kv6", model::Family::KelvraKV6, 9));
    s.control<QTimeEdit>("noon")->setTime(QTime(12, 30));
    EXPECT_TRUE(s.page->isModified());
    // 12:30 is minute 750, and the untouched table is not sent along.
    EXPECT_EQ(s.save(), QStringList{"W 857 750"});
}

TEST(SeasonalLightingPage, PointsAreAddedEditedAndDeletedInDayOrder)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, 61));
    answerPoint(1, 4, 95, 85); // 1 May
    // 1 May is day 120 and sorts between 79 and 171, so it turns up as row 1 and pushes 21 June to
    // row 2.
    s.click("add");
    EXPECT_EQ(s.page->pointList()->cellText(1, 1), "01. Mai");
    // The list's double click edits the point: 21 June moves to 30 April.
    answerPoint(30, 3, 99, 98);
    widgets::CGridListCtrlEx* list = s.page->pointList();
    const QPoint cell = list->visualRect(list->model()->index(2, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_EQ(s.rows(), (QStringList{"1 21. März 90% 90%", "2 30. April 99% 98%", "3 01. Mai 95% 85%",
                                     "4 21. September 90% 90%", "5 21. Dezember 80% 80%"}));
    s.selectRow(0);
    s.click("delete");
    ASSERT_EQ(s.page->points().size(), 4U);
    EXPECT_EQ(s.save(), writesOf(s.page->points(), 6050, 6054));
    EXPECT_EQ(s.page->points().front(), (SeasonalPoint{119, 99, 98}));
}

// A point confirmed as it was, or changed and changed back, is no change:
// nothing is asked or written.
TEST(SeasonalLightingPage, APointConfirmedUnchangedOrChangedBackLeavesThePageUnmodified)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, 61));
    widgets::CGridListCtrlEx* list = s.page->pointList();
    const QPoint cell = list->visualRect(list->model()->index(1, 1)).center();
    // The step is added to the value the editor opens with, so 0 confirms it as it is, and -1
    // followed by 1 comes back to the start.
    const auto editWith = [&](int brightnessStep) {
        test::onNextModal<CEditSeasonalLightingPoint>([brightnessStep](CEditSeasonalLightingPoint* e) {
            auto* brightness = e->findChild<QSpinBox*>("brightness");
            brightness->setValue(brightness->value() + brightnessStep);
            e->buttons()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    };
    editWith(0);
    EXPECT_FALSE(s.page->isModified()) << "confirmed as it was";
    editWith(-1);
    EXPECT_TRUE(s.page->isModified());
    editWith(1);
    EXPECT_FALSE(s.page->isModified()) << "changed back";
    EXPECT_TRUE(s.save().isEmpty());

    // Saved, the change is what the device holds: changing it back is a change.
    editWith(-1);
    EXPECT_EQ(s.save().size(), 9) << "the count and four points";
    editWith(0);
    EXPECT_FALSE(s.page->isModified());
    editWith(1);
    EXPECT_TRUE(s.page->isModified());
}

TEST(SeasonalLightingPage, ADraggedPointChangesItsDayAndPercent)
{
    SeasonalPage s;
    // The last point holds a brightness beyond 100 %, as only a device can.
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 19, {"--set", "869=20680"}));
    widgets::CChartPrint* chart = s.page->brightnessChart();
    const QPoint from = pixelOf(chart, 2);
    const widgets::ChartGeometry geo = chart->geometry();
    const QPoint to(geo.pixelX(280), geo.pixelY(0.5));
    drag(chart, from, to);
    const SeasonalPoint moved = s.page->points().at(2);
    // Positions are whole pixels, so day and percent come back a little off and are allowed 2
    // either way.
    EXPECT_NEAR(moved.day, 280, 2);
    EXPECT_NEAR(moved.brightness, 50, 2);
    EXPECT_EQ(moved.duration, 90) << "the other chart's value stays";
    EXPECT_EQ(s.page->points().at(3), (SeasonalPoint{354, 200, 80}))
        << "a point not dragged keeps its values";
    EXPECT_EQ(s.page->durationChart()->runs[0].points.at(2).x, moved.day) << "the other chart follows";
    EXPECT_TRUE(s.page->isModified());
    EXPECT_EQ(s.save(), writesOf(s.page->points(), 858, 862));
}

// A day past the year's end, as a device may hold it, is shown as its last day.
TEST(SeasonalLightingPage, WithOnePointTheChartsAreEmptyAndAClickKeepsTheTable)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 19, {"--set", "858=1", "--set", "862=400"}));
    EXPECT_EQ(s.rows(), QStringList{"1 31. Dezember 90% 90%"});
    widgets::CChartPrint* chart = s.page->durationChart();
    EXPECT_EQ(chart->runs.at(0).size(), 0);
    const QPoint middle = chart->plotRect().center();
    // With no point in the run there is nothing to grab, so neither a drag nor a plain click may
    // add or change a point.
    drag(chart, middle, middle + QPoint(30, 20));
    mouse(chart, QEvent::MouseButtonPress, middle, Qt::LeftButton);
    mouse(chart, QEvent::MouseButtonRelease, middle, Qt::NoButton);
    EXPECT_EQ(s.page->points().size(), 1U);
    EXPECT_FALSE(s.page->isModified());
}

TEST(SeasonalLightingPage, AnEmptyTableOffersOnlyNewPoints)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 19, {"--set", "858=0"}));
    EXPECT_EQ(s.page->pointList()->rowCount(), 0);
    EXPECT_EQ(s.page->pointList()->emptyText(), "In dieser Ansicht sind keine Einträge zu sehen.");
    EXPECT_EQ(s.page->brightnessChart()->runs.at(0).size(), 0);
    EXPECT_TRUE(s.control<QToolButton>("add")->isEnabled());
    EXPECT_FALSE(s.control<QToolButton>("edit")->isEnabled());
    EXPECT_FALSE(s.control<QToolButton>("delete")->isEnabled());
    answerPoint(1, 0, 100, 100); // the editor's new point
    s.click("add");
    // 1 January is day 0, and 100 % twice makes 100 + 256 × 100 = 25700.
    EXPECT_EQ(s.save(), (QStringList{"W 858 1", "W 862 0", "W 863 25700"}));
}

TEST(SeasonalLightingPage, InputIsHeldWithinItsLimits)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 19));
    auto* day = s.control<QSpinBox>("simulationDay");
    SeasonalPage::type(day, "40");
    EXPECT_EQ(day->value(), 31);
    // The shorter month pulls the day down with it, from 31 to 28, without any typing.
    s.chooseMonth("simulationMonth", 1);
    EXPECT_EQ(day->value(), 28) << "February has 28 days";
    auto* percent = s.control<QSpinBox>("shortestDuration");
    SeasonalPage::type(percent, "150");
    EXPECT_EQ(percent->value(), 100);
    SeasonalPage::type(s.control<QSpinBox>("longestDay"), "0");
    EXPECT_EQ(s.control<QSpinBox>("longestDay")->value(), 1);
    EXPECT_FALSE(s.page->isModified()) << "the fill and preview settings are not the device's";
}

// Letters typed into a number of the fill or of the preview, then its button
// clicked: the letters are refused with the usual message, once, and neither
// the table nor the preview is made from the number they replaced.
TEST(SeasonalLightingPage, LettersAreRefusedBeforeAFillOrAPreview)
{
    const struct
    {
        const char* field;
        const char* button;
    } cases[] = {{"longestDay", "fill"},
                 {"shortestBrightness", "fill"},
                 {"shortestDuration", "fill"},
                 {"simulationDay", "simulate"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Each case gets a page of its own, so one refusal's message or leftover text cannot count
        // for the next; the trace names the field that failed.
        SeasonalPage s;
        ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 19));
        const std::vector<SeasonalPoint> read = s.page->points();
        auto* box = s.control<QSpinBox>(c.field);
        const int before = box->value();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // No Return follows the letters: the click on the button is what has to find them.
        QTest::keyClicks(box, QStringLiteral("ab"));
        s.click(c.button);
        QApplication::processEvents();
        const std::vector<platform::Message> told = s.harness.prompt().messages();
        ASSERT_EQ(told.size(), 1U);
        EXPECT_EQ(told.front().text, QStringLiteral("Bitte geben Sie eine ganze Zahl ein."));
        EXPECT_TRUE(box->findChild<QLineEdit*>()->text().contains(QStringLiteral("ab")))
            << "the letters stay for the user to mend";
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->value(), before);
        EXPECT_EQ(s.page->points(), read);
        EXPECT_FALSE(s.page->isModified());
    }
}

// A day preview on the open light program page of the first channel, dotted,
// scaled around noon: nothing is written and neither page takes it as an edit.
TEST(SeasonalLightingPage, PreviewOfADayIsDrawnInTheOpenLightProgramPage)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 19));
    // The light program page is registered after the start, so it is not the one the document
    // opened with, and its loading is waited for because the checks below need its points.
    s.harness.registerPage(model::Family::KelvraKV7, 12, [] { return new CIlluminationFormView; });
    auto* light =
        qobject_cast<CIlluminationFormView*>(s.harness.document()->OpenPage(12, 0, "Beleuchtung 1"));
    ASSERT_NE(light, nullptr);
    ASSERT_TRUE(s.harness.runUntil([&] { return light->isLoaded(); }));
    s.click("fill");
    SeasonalPage::type(s.control<QSpinBox>("simulationDay"), "21");
    s.chooseMonth("simulationMonth", 11);
    s.harness.simulator().mark();
    s.click("simulate");
    s.harness.idle(3);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
    EXPECT_FALSE(light->isModified());

    // 21 December lies between the points of 20 December and 4 January, both
    // at the shortest day's 80 %.
    const widgets::CChartPrint* chart = light->chart();
    ASSERT_EQ(chart->runs.size(), 2U);
    const widgets::CChartPrintDataRun& dotted = chart->runs[1];
    EXPECT_EQ(dotted.penStyle, Qt::DotLine);
    const CIlluminationPara& channel = light->channel();
    ASSERT_GE(channel.pointCount, 2);
    ASSERT_EQ(dotted.size(), channel.pointCount);
    // The expected values repeat the cuts step by step: minute 600 lies 180 before noon at 780,
    // and -180 × 0.8 + 780 is 636. 0.8F is a little more than 0.8, which gives 635.999998; the
    // cast to float rounds that to 636 before the cut to a whole number, which would otherwise
    // leave 635.
    const double factor = 0.8F;
    for (int i = 0; i < channel.pointCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double minute =
            static_cast<int>(static_cast<float>((channel.times[at] - kNoon) * factor + kNoon));
        const double level = static_cast<int>(static_cast<float>(channel.values[at]) * factor);
        EXPECT_EQ(dotted.points[at].x, minute) << i;
        EXPECT_DOUBLE_EQ(dotted.points[at].y, level / 100.0) << i;
    }
    EXPECT_EQ(chart->runs[0].size(), channel.pointCount) << "the program itself stays";
    light->resize(1000, 760);
    test::saveScreenshot(light, QStringLiteral("seasonal-preview"));
}

// The page shows nothing of a preview itself: without an open light program
// page the click says where the preview would show.
TEST(SeasonalLightingPage, APreviewWithoutALightProgramPageSaysWhereItShows)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 19));
    s.harness.simulator().mark();
    s.click("simulate");
    const std::vector<platform::Message> told = s.harness.prompt().messages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().text, QStringLiteral("Öffnen Sie zuerst einen Beleuchtungskanal: Der Verlauf des "
                                                "gewählten Tages wird in den geöffneten Beleuchtungskanälen "
                                                "eingeblendet."));
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
    EXPECT_FALSE(s.page->isModified());

    s.harness.registerPage(model::Family::KelvraKV7, 12, [] { return new CIlluminationFormView; });
    auto* light =
        qobject_cast<CIlluminationFormView*>(s.harness.document()->OpenPage(12, 0, "Beleuchtung 1"));
    ASSERT_NE(light, nullptr);
    ASSERT_TRUE(s.harness.runUntil([&] { return light->isLoaded(); }));
    // The messages are not cleared, so a count still at 1 means that the second click asked
    // nothing.
    s.click("simulate");
    EXPECT_EQ(s.harness.prompt().messages().size(), 1u) << "with the page open the preview shows there";
}

TEST(SeasonalLightingPage, AFailedWriteStaysModifiedAndSendsAgain)
{
    SeasonalPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 19, {"--fault", "refuse-once=865"}));
    s.selectRow(3);
    s.click("delete");
    // The row of 21 December is gone, so the count is 3. The word refused is 865, the second
    // point's percentages, and the third point is not sent after it.
    EXPECT_EQ(s.save(), (QStringList{"W 858 3", "W 862 79", "W 863 23130", "W 864 171", "W 865 25700"}));
    EXPECT_TRUE(s.page->isModified());
    // refuse-once lets the same word through now, and the save starts again from the count with
    // the whole table.
    EXPECT_EQ(s.save(), writesOf(s.page->points(), 858, 862));
    EXPECT_FALSE(s.page->isModified());
}

TEST(SeasonalLightingPage, AFailedReadStopsAtThePointThatFailed)
{
    SeasonalPage s;
    // The silent register is noticed only when the wait runs out, so a short time-out keeps the
    // test quick; it is set before the link is opened.
    s.harness.setTimeout(150);
    s.harness.registerPage(model::Family::KelvraKV7, 19, [] { return new CSeasonalLightingFormView; });
    ASSERT_TRUE(s.harness.open("kv7", model::Family::KelvraKV7, {"--fault", "mute=866"}));
    // Closing the document may delete it and the page, so both are held by QPointer, which turns
    // null instead of dangling.
    QPointer<CSeasonalLightingFormView> page = qobject_cast<CSeasonalLightingFormView*>(s.harness.page());
    ASSERT_FALSE(page.isNull());
    QPointer<CQorDeviceDoc> document = s.harness.document();
    // The device tells the user; a link that failed closes its document.
    EXPECT_TRUE(s.harness.runUntil([&] { return document.isNull() || document->isClosed(); }));
    const QStringList trace = s.harness.simulator().trace();
    EXPECT_TRUE(trace.contains("R 866"));
    EXPECT_FALSE(trace.contains("R 867")) << "the read stops at the failure";
    // No write goes to an address beginning with 8, where this table lies: a table read in part
    // must not go back to the device.
    EXPECT_FALSE(
        std::any_of(trace.begin(), trace.end(), [](const QString& t) { return t.startsWith("W 8"); }));
    EXPECT_EQ(s.harness.prompt().askedIds(), std::vector<int>{381});
}
