// The demonstration's controllers (qorsim --aquarium, as ./run --demo starts
// them) as a new user meets them: every item of their trees opens, no sensor
// page shows an inactive sensor or a reading outside its kind's range, the
// sockets, 1-10 V outputs and digital inputs show the functions their owner
// gave them, and the device clock runs. In German and in English, every page
// fits the window as it opens, with its live values in.

#include "controllers/PageHarness.h"
#include "OpeningSize.h"
#include "SimulatedDevices.h"
#include "support/DialogDriver.h"

#include "app/PageTable.h"
#include "controllers/sensors/Vantorix4SensorFormView.h"
#include "controllers/start/Vantorix4StartFormView.h"
#include "controllers/switching/RecordListFormView.h"
#include "measurement/charts/MeasDataFormView.h"
#include "measurement/memory/MeasurementV2FormView.h"
#include "shell/ChildFrame.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/display/CIsiLcdDisplay.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <map>
#include <ostream>
#include <tuple>
#include <variant>

namespace {

struct Range
{
    double low, high;
};

// The readings a sensor of each kind can show, by the unit the page shows.
// Temperatures are in degrees Celsius: the owner's profile is a German one.
const std::map<QString, Range> kRanges = {{QStringLiteral("pH"), {3.0, 10.5}},
                                          {QStringLiteral("\u00b0C"), {0.0, 40.0}},
                                          {QStringLiteral("mS"), {0.0, 100.0}},
                                          {QStringLiteral("mV"), {-1000.0, 1000.0}}};

const QStringList kSockets = {QStringLiteral("Temperatur 1 Heizung"),
                              QStringLiteral("Immer an"),
                              QStringLiteral("Immer an"),
                              QStringLiteral("Beleuchtung 1"),
                              QStringLiteral("Beleuchtung 2"),
                              QStringLiteral("Beleuchtung 7"),
                              QStringLiteral("Beleuchtung 8"),
                              QStringLiteral("Zeitschaltuhr 2"),
                              QStringLiteral("Str\u00f6mungspumpe 1"),
                              QStringLiteral("Str\u00f6mungspumpe 2"),
                              QStringLiteral("Wasser f\u00fcllen 1"),
                              QStringLiteral("Zeitschaltuhr 1"),
                              QStringLiteral("Temperatur 1 K\u00fchlung"),
                              QStringLiteral("Immer aus"),
                              QStringLiteral("Immer aus"),
                              QStringLiteral("Immer aus")};
const QStringList kOutputs = {
    QStringLiteral("Beleuchtung 1"),         QStringLiteral("Beleuchtung 2"),
    QStringLiteral("Beleuchtung 3"),         QStringLiteral("Str\u00f6mungspumpe 1"),
    QStringLiteral("Str\u00f6mungspumpe 2"), QStringLiteral("Immer aus")};
const QStringList kInputs = {QStringLiteral("Futterpause 2"), QStringLiteral("keine"),
                             QStringLiteral("Wartung 1"), QStringLiteral("keine")};

struct DemoDevice
{
    const char* simulated;
    model::Family family;
    int sensorPage, socketPage, outputPage, inputPage;
    int sensors;         // sensor pages in the tree
    int measurementPage; // "Messdaten"
};

void PrintTo(const DemoDevice& d, std::ostream* out)
{
    *out << d.simulated;
}

const DemoDevice kDemo[] = {{"vantorix4", model::Family::Vantorix4, 281, 297, 298, 296, 5, 310},
                            {"vantorix3", model::Family::Vantorix3, 28, 47, 48, 46, 4, 65}};

QStringList column(widgets::CGridListCtrlEx* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.append(list->cellText(row, column));
    return texts;
}

int minutes(const QTime& t)
{
    return t.hour() * 60 + t.minute();
}

class Demo : public testing::TestWithParam<DemoDevice>
{};

TEST_P(Demo, EveryPageShowsARunningReefTank)
{
    const DemoDevice device = GetParam();
    test::PageHarness harness;
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    ASSERT_TRUE(harness.open(QLatin1String(device.simulated), device.family, {QStringLiteral("--aquarium")}))
        << harness.simulator().error().toStdString();
    CQorDeviceFormView* start = harness.page();
    CNavTreeCtrl* tree = harness.tree();
    ASSERT_NE(tree, nullptr);
    // A page may open a dialog by itself when it is first shown; it is closed unchanged.
    const test::ModalCloser closer;

    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        if (CNavTreeCtrl::itemKey(*it) != 0)
            items.append(*it);
    }
    int sensorPages = 0;
    int listsSeen = 0;
    for (QTreeWidgetItem* item : items) {
        const int key = CNavTreeCtrl::itemKey(item);
        const int sub = CNavTreeCtrl::itemSubIndex(item);
        SCOPED_TRACE(item->text(0).toStdString() + " (" + std::to_string(key) + ")");
        for (QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent())
            p->setExpanded(true);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        CQorDeviceFormView* page = nullptr;
        ASSERT_TRUE(harness.runUntil([&] {
            auto* frame = harness.app().pageArea()->currentSubWindow();
            page = frame != nullptr ? frame->findChild<CQorDeviceFormView*>() : nullptr;
            return page != nullptr && page->pageKey() == key && page->subIndex() == sub && page->isLoaded();
        }));
        if (key == device.sensorPage) {
            auto* sensor = qobject_cast<CVantorix4SensorFormView*>(page);
            ASSERT_NE(sensor, nullptr);
            ++sensorPages;
            EXPECT_TRUE(sensor->activeBox()->isChecked()) << "the sensor is active";
            // The live reading has come in once the device's poll reached it.
            harness.idle(20);
            const QString unit = sensor->display()->unit();
            ASSERT_TRUE(kRanges.count(unit) == 1) << "unit " << unit.toStdString();
            const Range range = kRanges.at(unit);
            const double value = sensor->display()->GetValue();
            EXPECT_GE(value, range.low) << unit.toStdString();
            EXPECT_LE(value, range.high) << unit.toStdString();
        }
        const std::map<int, std::pair<QStringList, int>> lists = {{device.socketPage, {kSockets, 1}},
                                                                  {device.outputPage, {kOutputs, 1}},
                                                                  {device.inputPage, {kInputs, 1}}};
        if (const auto it = lists.find(key); it != lists.end()) {
            auto* records = qobject_cast<CRecordListFormView*>(page);
            ASSERT_NE(records, nullptr);
            ++listsSeen;
            EXPECT_EQ(column(records->recordList(), it->second.second), it->second.first);
            // An output in use drives its light or pump: its live voltage lies
            // between its U min and U max.
            if (key == device.outputPage) {
                const QStringList functions = column(records->recordList(), 1);
                const auto driven = [&] {
                    const QStringList volts = column(records->recordList(), 4);
                    for (int row = 0; row < functions.size(); ++row) {
                        const double v = volts.value(row).section(QLatin1Char(' '), 0, 0).toDouble();
                        if (functions.at(row) != QLatin1String("Immer aus") && (v < 1.0 || v > 10.0))
                            return false;
                    }
                    return true;
                };
                // The live voltages come in with the page's next refresh.
                EXPECT_TRUE(harness.runUntil(driven))
                    << column(records->recordList(), 4).join(QLatin1String(", ")).toStdString();
            }
        }
    }
    EXPECT_EQ(sensorPages, device.sensors);
    EXPECT_EQ(listsSeen, 3);

    // Back on the start page, the clock runs: ten minutes on the device's clock
    // are ten minutes more on the page.
    auto* clock = qobject_cast<CVantorix4StartFormView*>(start);
    ASSERT_NE(clock, nullptr);
    harness.app().pageArea()->setActiveSubWindow(harness.app().pageArea()->subWindowList().first());
    harness.idle(3);
    const int before = minutes(clock->timeEdit()->time());
    ASSERT_TRUE(harness.simulator().advanceClock(600)) << harness.simulator().error().toStdString();
    const auto moved = [&] { return (minutes(clock->timeEdit()->time()) - before + 1440) % 1440; };
    EXPECT_TRUE(harness.runUntil([&] { return moved() >= 10; }, 50));
    EXPECT_LE(moved(), 11) << "the clock runs at real time besides";
    EXPECT_TRUE(harness.prompt().messages().empty())
        << (harness.prompt().messages().empty() ? std::string()
                                                : harness.prompt().messages().front().text.toStdString());
}

// The charts that are open, newest last.
QList<CMeasDataFormView*> openCharts(CNerevoApp& app)
{
    QList<CMeasDataFormView*> charts;
    for (CQorDeviceDoc* doc : app.GetAllDocuments()) {
        for (CQorDeviceFormView* v : doc->views()) {
            if (auto* c = qobject_cast<CMeasDataFormView*>(v); c != nullptr && !c->isClosing())
                charts.append(c);
        }
    }
    return charts;
}

int filesAsked(const platform::ScriptedPrompt& prompt)
{
    int n = 0;
    for (const auto& asked : prompt.asked())
        n += std::holds_alternative<platform::FileRequest>(asked) ? 1 : 0;
    return n;
}

// "Diagramme anzeigen..." on the measurement memory page shows the charts of
// the file last read out and shown; before there is one it asks for a file.
TEST_P(Demo, TheMeasurementPageShowsItsCharts)
{
    const DemoDevice device = GetParam();
    test::PageHarness harness;
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    ASSERT_TRUE(harness.open(QLatin1String(device.simulated), device.family, {QStringLiteral("--aquarium")}));
    CNavTreeCtrl* tree = harness.tree();
    QTreeWidgetItem* item = tree->FindItemByKey(device.measurementPage, 0);
    ASSERT_NE(item, nullptr);
    for (QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent())
        p->setExpanded(true);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    CMeasurementV2FormView* page = nullptr;
    ASSERT_TRUE(harness.runUntil([&] {
        auto* frame = harness.app().pageArea()->currentSubWindow();
        page = frame != nullptr ? frame->findChild<CMeasurementV2FormView*>() : nullptr;
        return page != nullptr && page->isLoaded() && page->readOutButton()->isEnabled();
    }));
    QPushButton* charts = page->chartsButton();
    ASSERT_TRUE(charts->isEnabled());
    const auto clickCharts = [&] {
        harness.app().pageArea()->setActiveSubWindow(page->frame());
        QTest::mouseClick(charts, Qt::LeftButton);
        harness.idle(2);
    };

    // Nothing read out yet: the charts ask for a file; Cancel shows none and
    // leaves the user on the page.
    harness.prompt().pickFile(std::nullopt);
    clickCharts();
    EXPECT_EQ(filesAsked(harness.prompt()), 1);
    EXPECT_TRUE(openCharts(harness.app()).isEmpty());
    EXPECT_EQ(harness.app().pageArea()->currentSubWindow(), static_cast<QMdiSubWindow*>(page->frame()));

    // A read-out not shown at once: the charts still ask, and show the chosen file.
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("drei-tage.txt"));
    harness.prompt().pickFile(first);
    harness.prompt().answer(platform::Answer::No); // not now
    QTest::mouseClick(page->readOutButton(), Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(openCharts(harness.app()).isEmpty());
    harness.prompt().pickFile(first);
    clickCharts();
    EXPECT_EQ(filesAsked(harness.prompt()), 3);
    ASSERT_EQ(openCharts(harness.app()).size(), 1);
    // pH, water temperature and conductivity, three days of them.
    EXPECT_EQ(openCharts(harness.app()).last()->chartedSources(), 3);

    // A read-out shown at once is what the button shows from then on, without asking.
    const QString second = folder.filePath(QStringLiteral("heute.txt"));
    harness.prompt().pickFile(second);
    harness.prompt().answer(platform::Answer::Yes);
    QTest::mouseClick(page->readOutButton(), Qt::LeftButton);
    harness.idle(2);
    ASSERT_EQ(openCharts(harness.app()).size(), 2);
    clickCharts();
    EXPECT_EQ(filesAsked(harness.prompt()), 4);
    ASSERT_EQ(openCharts(harness.app()).size(), 3);
    EXPECT_EQ(openCharts(harness.app()).last()->chartedSources(), 3);
    EXPECT_TRUE(harness.prompt().messages().size() == 2) << "only the two questions after the read-outs";
}

// The ticks in which a current-pump page of a Vantorix 4 has gone round its
// pumps once and shows their model names: one pump a tick, twenty a round.
constexpr int kPumpRound = 21;

class DemoLooks : public testing::TestWithParam<std::tuple<DemoDevice, int>>
{};

// As the demonstration opens, in German and in English: every page, at the
// size the window gives it and once its live values have come in (the
// current pumps' model names, the sensors' readings), shows its texts whole,
// and neither it nor any of its lists scrolls sideways.
TEST_P(DemoLooks, EveryPageFitsTheWindowAsItOpens)
{
    const auto [device, english] = GetParam();
    const test::ScopedPageLanguage language(english);
    const QSize opening = test::openingPageAreaSize();
    test::PageHarness harness;
    RegisterPages(harness.app().pages());
    harness.showNavigation(opening);
    ASSERT_TRUE(harness.open(QLatin1String(device.simulated), device.family, {QStringLiteral("--aquarium")}))
        << harness.simulator().error().toStdString();
    const CQorDeviceFormView* start = harness.page();
    CNavTreeCtrl* tree = harness.tree();
    ASSERT_NE(tree, nullptr);
    const test::ModalCloser closer;
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        if (CNavTreeCtrl::itemKey(*it) != 0)
            items.append(*it);
    }
    int named = 0; // current pumps shown with their model names
    for (QTreeWidgetItem* item : items) {
        const int key = CNavTreeCtrl::itemKey(item);
        const int sub = CNavTreeCtrl::itemSubIndex(item);
        SCOPED_TRACE(item->text(0).toStdString() + " (" + std::to_string(key) + ")");
        for (QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent())
            p->setExpanded(true);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        CQorDeviceFormView* page = nullptr;
        ASSERT_TRUE(harness.runUntil([&] {
            auto* frame = harness.app().pageArea()->currentSubWindow();
            page = frame != nullptr ? frame->findChild<CQorDeviceFormView*>() : nullptr;
            return page != nullptr && page->pageKey() == key && page->subIndex() == sub && page->isLoaded();
        }));
        // The live values come in with the next ticks, the model names of
        // the current pumps once the page has gone round its pumps.
        const auto* pumps = page->findChild<widgets::CGridListCtrlEx*>(QStringLiteral("groupPumps"));
        harness.idle(pumps != nullptr ? kPumpRound : 3);
        harness.idle(2); // the lists' widths and the layouts follow the last values
        for (int row = 0; pumps != nullptr && row < pumps->rowCount(); ++row)
            named += pumps->cellText(row, 0).contains(QLatin1Char('(')) ? 1 : 0;
        test::expectPageFits(*page);
        // Pages once seen are closed (the start page stays, and with it the
        // document), so that the ticks go to the page in front.
        if (page != start) {
            harness.app().pageArea()->closeActiveSubWindow();
            harness.idle(1);
        }
    }
    if (device.family == model::Family::Vantorix4) {
        EXPECT_GT(named, 0) << "the pages were seen with the pumps' model names";
    }
}

INSTANTIATE_TEST_SUITE_P(Aquarium, DemoLooks,
                         testing::Combine(testing::ValuesIn(kDemo), testing::Values(0, 1)),
                         [](const testing::TestParamInfo<DemoLooks::ParamType>& info) {
                             return std::string(std::get<0>(info.param).simulated) +
                                    (std::get<1>(info.param) != 0 ? "_english" : "");
                         });

INSTANTIATE_TEST_SUITE_P(Aquarium, Demo, testing::ValuesIn(kDemo),
                         [](const testing::TestParamInfo<DemoDevice>& info) {
                             return std::string(info.param.simulated);
                         });

} // namespace
