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
#include "controllers/feeding/FeedPauseFormView.h"
#include "controllers/level/Level513FormView.h"
#include "controllers/maintenance/Maintenance505FormView.h"
#include "controllers/reminders/ReminderFormView.h"
#include "controllers/sensors/FlowSensorsFormView.h"
#include "controllers/sensors/Vantorix4SensorFormView.h"
#include "controllers/start/Vantorix4StartFormView.h"
#include "controllers/stirrers/StirrersFormView.h"
#include "controllers/switching/RecordListFormView.h"
#include "controllers/switching/SwitchStateImages.h"
#include "controllers/switching/Timers305FormView.h"
#include "measurement/charts/MeasDataFormView.h"
#include "measurement/memory/MeasurementV2FormView.h"
#include "settings/notifications/SMSModuleFormView.h"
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
#include <QDate>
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

#include <cmath>
#include <map>
#include <optional>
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
    int sensors;                             // sensor pages in the tree
    int measurementPage;                     // "Messdaten"
    int flowPage, smsPage;                   // "Durchfluss-Sensor", "SMS-Modul"
    int lightPage;                           // "Beleuchtung n", the channel its sub-index
    int levelPage, feedPausePage, timerPage; // "Niveau", "Füttern", "Zeitschaltuhr n"
    int reminderPage;                        // "Erinnerung"
    int stirrerPage, maintenancePage;        // "Magnetrührwerke", "Wartung n"
};

void PrintTo(const DemoDevice& d, std::ostream* out)
{
    *out << d.simulated;
}

const DemoDevice kDemo[] = {
    {"vantorix4", model::Family::Vantorix4, 281, 297, 298, 296, 5, 310, 285, 302, 272, 284, 291, 288, 289,
     307, 293},
    {"vantorix3", model::Family::Vantorix3, 28, 47, 48, 46, 4, 65, 34, 54, 23, 33, 40, 37, 38, 60, 42}};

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

// Opens the device of the demonstration's aquarium in the harness, with every
// page registered and the navigation shown (its page area at this size).
testing::AssertionResult openAquarium(test::PageHarness& harness, const DemoDevice& device,
                                      QSize pageArea = {})
{
    RegisterPages(harness.app().pages());
    harness.showNavigation(pageArea);
    if (harness.open(QLatin1String(device.simulated), device.family, {QStringLiteral("--aquarium")}))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << harness.simulator().error().toStdString();
}

// A test on the aquarium of the demonstration's device, open in a harness
// with its navigation; a dialog a page opens by itself is closed unchanged.
class DemoTank : public Demo
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openAquarium(harness, device));
        closer.emplace();
    }

    // The page of this tree item once it has read the device, or null.
    template <class Page>
    Page* open(int key, int sub = 0)
    {
        return qobject_cast<Page*>(harness.openItem(key, sub));
    }

    const DemoDevice device = GetParam();
    test::PageHarness harness;
    std::optional<test::ModalCloser> closer;
};

TEST_P(Demo, EveryPageShowsARunningReefTank)
{
    const DemoDevice device = GetParam();
    test::PageHarness harness;
    ASSERT_TRUE(openAquarium(harness, device));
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
        CQorDeviceFormView* page = harness.openItem(key, sub);
        ASSERT_NE(page, nullptr) << "the page opened and read the device";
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
    // The charts are seen at the size the program gives its pages when it opens.
    const QSize opening = test::openingPageAreaSize();
    test::PageHarness harness;
    ASSERT_TRUE(openAquarium(harness, device, opening));
    ASSERT_TRUE(harness.clickItem(device.measurementPage));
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
    // pH, water temperature and conductivity, three days of them, as wide as their place.
    CMeasDataFormView* shown = openCharts(harness.app()).last();
    EXPECT_EQ(shown->chartedSources(), 3);
    QApplication::processEvents();
    EXPECT_LE(shown->widget()->width(), shown->viewport()->width()) << "no horizontal scroll bar";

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
    ASSERT_TRUE(openAquarium(harness, device, opening));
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
        CQorDeviceFormView* page = harness.openItem(key, sub);
        ASSERT_NE(page, nullptr) << "the page opened and read the device";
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

QList<int> ticked(widgets::CGridListCtrlEx* list)
{
    QList<int> rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->isChecked(row))
            rows.append(row + 1);
    }
    return rows;
}

// What the stirrers and the maintenance programs refer to is there: the one
// stirrer in use, the lime water's, runs with the refill's socket (a
// "Schaltkanal" and its number); the others are started by nothing ("---").
// Maintenance 1, the glass cleaning, stops the skimmer and the current pumps
// and dims the daylight; maintenances 2 to 4 hold no socket, interface or
// light-bar channel; none starts on a power failure.
TEST_P(DemoTank, StirrersAndMaintenanceReferToWhatTheTankHas)
{
    auto* stirrers = open<CStirrersFormView>(device.stirrerPage);
    ASSERT_NE(stirrers, nullptr);
    widgets::CGridListCtrlEx* list = stirrers->list();
    ASSERT_EQ(list->rowCount(), 4);
    EXPECT_EQ(column(list, 1), (QStringList{QStringLiteral("Schaltkanal"), QStringLiteral("---"),
                                            QStringLiteral("---"), QStringLiteral("---")}));
    const int socket = list->cellText(0, 2).toInt();
    ASSERT_GE(socket, 1);
    EXPECT_EQ(kSockets.value(socket - 1), QStringLiteral("Wasser f\u00fcllen 1"));
    EXPECT_EQ(list->cellText(0, list->columnCount() - 1), QStringLiteral("Kalkwasser"));

    for (int program = 0; program < 4; ++program) {
        SCOPED_TRACE(program + 1);
        auto* page = open<CMaintenance505FormView>(device.maintenancePage, program);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(harness.runUntil([&] { return page->socketList()->rowCount() == 16; }, 50));
        const bool used = program == 0;
        // None is started by a power failure: the glass is cleaned by hand.
        EXPECT_FALSE(page->powerFailureBox()->isChecked());
        EXPECT_EQ(ticked(page->socketList()), used ? QList<int>({3, 9, 10}) : QList<int>());
        for (int row : ticked(page->socketList()))
            EXPECT_EQ(page->socketList()->cellText(row - 1, 1), QStringLiteral("aus"));
        EXPECT_EQ(ticked(page->interfaceList()), used ? QList<int>({1, 4, 5}) : QList<int>());
        if (used) {
            EXPECT_EQ(column(page->interfaceList(), 1).mid(0, 5),
                      (QStringList{"80%", "0%", "0%", "0%", "0%"}));
        }
        // The Vantorix 4's bars: daylight white at 80 %, royal blue off.
        const bool bars = used && device.family == model::Family::Vantorix4;
        EXPECT_EQ(ticked(page->lightBarList()), bars ? QList<int>({4, 8}) : QList<int>());
        if (bars) {
            EXPECT_EQ(page->lightBarList()->cellText(3, 1), QStringLiteral("80%"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Aquarium, DemoLooks,
                         testing::Combine(testing::ValuesIn(kDemo), testing::Values(0, 1)),
                         [](const testing::TestParamInfo<DemoLooks::ParamType>& info) {
                             return std::string(std::get<0>(info.param).simulated) +
                                    (std::get<1>(info.param) != 0 ? "_english" : "");
                         });

// The seconds that take the device's clock from where it stands to `minute`.
int secondsUntil(test::Simulator& simulator, int minute)
{
    if (!simulator.advanceClock(0))
        return 0;
    return (minute - simulator.clockMinute() + 1440) % 1440 * 60;
}

// The outputs work as their functions say, by the device's clock: at one in
// the afternoon the daylight, the blue light, the refugium and the UV lamp
// are on and the moonlight off, and the lights' 1-10 V interfaces give their
// day curves' levels between U min and U max; at eleven at night the
// moonlight alone of them is on and the interfaces are at U min.
TEST_P(DemoTank, TheLightsFollowTheDeviceClock)
{
    const auto states = [&](CRecordListFormView* sockets) {
        QList<bool> on;
        for (int n : {3, 4, 5, 6, 11}) // daylight, blue, moonlight, refugium, UV
            on.append(sockets->recordList()->stateImage(n) == switching::kAutomaticOn);
        return on;
    };
    const struct
    {
        int minute = 0;
        QList<bool> on;
        QStringList volts; // the interfaces of lights 1 to 3
    } times[] = {{13 * 60, {true, true, false, true, true}, {"10.0 V", "8.2 V", "9.1 V"}},
                 {23 * 60, {false, false, true, false, false}, {"1.0 V", "1.0 V", "1.0 V"}}};
    for (const auto& t : times) {
        SCOPED_TRACE(t.minute);
        ASSERT_TRUE(harness.simulator().advanceClock(secondsUntil(harness.simulator(), t.minute)));
        auto* sockets = open<CRecordListFormView>(device.socketPage);
        ASSERT_NE(sockets, nullptr);
        // The states come in with the page's live poll.
        EXPECT_TRUE(harness.runUntil([&] { return states(sockets) == t.on; }, 50));
        auto* outputs = open<CRecordListFormView>(device.outputPage);
        ASSERT_NE(outputs, nullptr);
        EXPECT_TRUE(
            harness.runUntil([&] { return column(outputs->recordList(), 4).mid(0, 3) == t.volts; }, 50))
            << column(outputs->recordList(), 4).join(QLatin1String(", ")).toStdString();
    }
}

// The filter runs all day: its flow meter shows a flow near its set point,
// above its alarm threshold, and is wired to a level input of its own, which
// no level control in use takes; the second meter is not fitted. The SMS
// module's own clock runs as the device's does: ten minutes on, it shows ten
// minutes more.
TEST_P(DemoTank, TheFlowMetersAndTheSmsModulesClockAreLive)
{
    auto* level = open<CLevel513FormView>(device.levelPage);
    ASSERT_NE(level, nullptr);
    QStringList levelInputs;
    for (int row = 0; row < level->settingsList()->rowCount(); ++row) {
        if (level->settingsList()->cellText(row, 1) == QStringLiteral("Nicht aktiv"))
            continue;
        for (int column : {5, 6})
            levelInputs.append(level->settingsList()->cellText(row, column));
    }

    auto* flows = open<CFlowSensorsFormView>(device.flowPage);
    ASSERT_NE(flows, nullptr);
    const auto litres = [&](int row, int column) {
        return flows->list()->cellText(row, column).section(QLatin1Char(' '), 0, 0).toDouble();
    };
    const auto flowing = [&] {
        const double now = litres(0, 1);
        return litres(0, 2) > 0 && now > litres(0, 2) && std::abs(now - litres(0, 3)) <= 100 &&
               flows->list()->cellText(1, 1) == QStringLiteral("0 L/h");
    };
    ASSERT_EQ(flows->list()->rowCount(), 2);
    // The live flows come in with the page's refresh, one meter a tick.
    EXPECT_TRUE(harness.runUntil(flowing, 50))
        << column(flows->list(), 1).join(QLatin1String(", ")).toStdString() << " / "
        << column(flows->list(), 2).join(QLatin1String(", ")).toStdString() << " / "
        << column(flows->list(), 3).join(QLatin1String(", ")).toStdString();
    const QString wired = flows->list()->cellText(0, 5);
    EXPECT_NE(wired, QStringLiteral("Nicht aktiv"));
    EXPECT_FALSE(levelInputs.contains(wired))
        << wired.toStdString() << " of " << levelInputs.join(", ").toStdString();
    EXPECT_EQ(flows->list()->cellText(1, 5), QStringLiteral("Nicht aktiv"));
    EXPECT_EQ(flows->list()->cellText(1, 2), QStringLiteral("0 L/h"));

    auto* sms = open<CSMSModuleFormView>(device.smsPage);
    ASSERT_NE(sms, nullptr);
    ASSERT_TRUE(harness.simulator().advanceClock(0));
    const int deviceMinute = harness.simulator().clockMinute();
    // The module's clock, set with the device's, comes in with the page's status round.
    const auto behind = [&] { return (deviceMinute - minutes(sms->clock()->time()) + 1440) % 1440; };
    EXPECT_TRUE(harness.runUntil([&] { return behind() <= 1; }, 100))
        << "module " << minutes(sms->clock()->time()) << ", device " << deviceMinute;
    const int before = minutes(sms->clock()->time());
    ASSERT_TRUE(harness.simulator().advanceClock(600));
    const auto moved = [&] { return (minutes(sms->clock()->time()) - before + 1440) % 1440; };
    EXPECT_TRUE(harness.runUntil([&] { return moved() >= 10; }, 100));
    EXPECT_LE(moved(), 11);
}

// Of the eight lights in use only the moonlight, light 7, follows the phase of the moon.
TEST_P(DemoTank, OnlyTheMoonlightFollowsTheMoon)
{
    for (int channel = 0; channel < 8; ++channel) {
        SCOPED_TRACE(channel + 1);
        CQorDeviceFormView* page = harness.openItem(device.lightPage, channel);
        ASSERT_NE(page, nullptr);
        const auto* moon = page->findChild<QCheckBox*>(QStringLiteral("moon"));
        ASSERT_NE(moon, nullptr);
        EXPECT_EQ(moon->isChecked(), channel == 6);
    }
}

// A timer that a level control (its top-up or water-change timer) or a feed
// pause names has its switching times: the water change and the feeding
// come when their timers say.
TEST_P(DemoTank, EveryTimerThatASettingNamesHasItsTimes)
{
    std::map<int, std::string> named; // timer number, who names it
    const auto collect = [&](widgets::CGridListCtrlEx* list, int column, const std::string& who) {
        for (int row = 0; row < list->rowCount(); ++row) {
            bool number = false;
            const int timer = list->cellText(row, column).toInt(&number);
            if (number)
                named.emplace(timer, who + " " + std::to_string(row + 1));
        }
    };
    auto* level = open<CLevel513FormView>(device.levelPage);
    ASSERT_NE(level, nullptr);
    collect(level->settingsList(), 2, "level control");
    collect(level->settingsList(), 3, "level control");
    auto* feeding = open<CFeedPauseFormView>(device.feedPausePage);
    ASSERT_NE(feeding, nullptr);
    collect(feeding->pauseList(), 2, "feed pause");
    EXPECT_FALSE(named.empty()) << "the owner's level control and feed pause use timers";
    for (const auto& [timer, who] : named) {
        SCOPED_TRACE("timer " + std::to_string(timer) + " of " + who);
        auto* page = open<CTimers305FormView>(device.timerPage, timer - 1);
        ASSERT_NE(page, nullptr);
        EXPECT_GT(page->timesList()->rowCount(), 0);
    }
}

// A reminder in use says what to do, and it falls due this week, not years ago.
TEST_P(DemoTank, EveryReminderInUseSaysWhatAndIsDueSoon)
{
    auto* page = open<CReminderFormView>(device.reminderPage);
    ASSERT_NE(page, nullptr);
    const qint64 today = QDate(2000, 1, 1).daysTo(QDate::currentDate());
    int used = 0;
    for (int n = 0; n < page->list()->rowCount(); ++n) {
        const CReminderPara& r = page->reminder(n);
        if (r.dueDay == CReminderPara::kInactive)
            continue;
        SCOPED_TRACE(n + 1);
        ++used;
        EXPECT_FALSE(r.text.trimmed().isEmpty());
        EXPECT_GE(r.dueDay, today - 7) << page->list()->cellText(n, 1).toStdString();
        EXPECT_LE(r.dueDay, today + 7) << page->list()->cellText(n, 1).toStdString();
    }
    EXPECT_GT(used, 0);
}

std::string deviceName(const testing::TestParamInfo<DemoDevice>& info)
{
    return info.param.simulated;
}

INSTANTIATE_TEST_SUITE_P(Aquarium, Demo, testing::ValuesIn(kDemo), deviceName);
INSTANTIATE_TEST_SUITE_P(Aquarium, DemoTank, testing::ValuesIn(kDemo), deviceName);

} // namespace
