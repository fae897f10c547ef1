// The demonstration's controllers (qorsim --aquarium, as ./run --demo starts
// them) as a new user meets them: every item of their trees opens, no sensor
// page shows an inactive sensor or a reading outside its kind's range, the
// sockets, 1-10 V outputs and digital inputs show the functions their owner
// gave them, and the device clock runs.

#include "controllers/PageHarness.h"

#include "app/PageTable.h"
#include "controllers/sensors/Vantorix4SensorFormView.h"
#include "controllers/start/Vantorix4StartFormView.h"
#include "controllers/switching/RecordListFormView.h"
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
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <map>
#include <ostream>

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
    int sensors; // sensor pages in the tree
};

void PrintTo(const DemoDevice& d, std::ostream* out)
{
    *out << d.simulated;
}

const DemoDevice kDemo[] = {{"vantorix4", model::Family::Vantorix4, 281, 297, 298, 296, 5},
                            {"vantorix3", model::Family::Vantorix3, 28, 47, 48, 46, 4}};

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
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start();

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

INSTANTIATE_TEST_SUITE_P(Aquarium, Demo, testing::ValuesIn(kDemo),
                         [](const testing::TestParamInfo<DemoDevice>& info) {
                             return std::string(info.param.simulated);
                         });

} // namespace
