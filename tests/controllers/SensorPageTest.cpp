#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"
#include "support/ScopedLocale.h"

#include "controllers/sensors/SensorFormView.h"
#include "controllers/sensors/SensorOverviewFormView.h"
#include "controllers/sensors/Vantorix4SensorFormView.h"
#include "controllers/sensors/VantorixMiniSensorFormView.h"
#include "editors/sensors/ChangeMeasurementRange.h"
#include "editors/sensors/SetOHM.h"
#include "model/QorDevice.h"
#include "shell/ChildFrame.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/display/CIsiLcdDisplay.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <QTest>

namespace {

struct Family
{
    const char* device;
    model::Family family;
    int key;
};
const Family kVantorix4{"vantorix4", model::Family::Vantorix4, 281};
const Family kVantorix3{"vantorix3", model::Family::Vantorix3, 28};
const Family kVazu{"vazu", model::Family::Vazu, 212};

QString number(double v)
{
    return QLocale().toString(v);
}

struct SensorPage
{
    test::PageHarness harness;
    CVantorix4SensorFormView* page = nullptr;

    bool open(const Family& f, int index, const QStringList& args = {})
    {
        harness.registerPage(f.family, f.key, [f]() -> CQorDeviceFormView* {
            if (f.family == model::Family::Vantorix3)
                return new CSensorFormView;
            if (f.family == model::Family::Vazu)
                return new CVantorixMiniSensorFormView;
            return new CVantorix4SensorFormView;
        });
        if (!harness.open(f.device, f.family, args)) {
            ADD_FAILURE() << harness.simulator().error().toStdString();
            return false;
        }
        page = qobject_cast<CVantorix4SensorFormView*>(harness.document()->OpenPage(
            f.key, index, QStringLiteral("Sensor (Sensorindex = %1)").arg(index + 1)));
        if (page == nullptr)
            return false;
        const bool ok = harness.runUntil([this] { return page->isLoaded(); });
        if (!ok) {
            for (const auto& m : harness.prompt().messages())
                ADD_FAILURE() << "asked: " << m.text.toStdString();
            const QStringList trace = harness.simulator().trace();
            ADD_FAILURE() << "trace: "
                          << trace.mid(std::max<qsizetype>(0, trace.size() - 12)).join(", ").toStdString();
        }
        return ok;
    }

    widgets::CMyPropertyGridCtrl& grid() const { return *page->grid(); }

    QWidget* openEditor(int data)
    {
        const widgets::PropertyId id = grid().find(data);
        EXPECT_GE(id, 0) << "no row " << data;
        if (id < 0)
            return nullptr;
        grid().scrollToItem(grid().topLevelItem(0));
        grid().editProperty(id);
        for (QWidget* child : grid().viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }

    // The user types into a row and presses Enter.
    void type(int data, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(openEditor(data));
        ASSERT_NE(edit, nullptr) << data;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The user picks an option of a list row: its list opens with the edit,
    // the arrow keys step to the option and Enter takes it.
    void choose(int data, const QString& text)
    {
        auto* combo = qobject_cast<QComboBox*>(openEditor(data));
        ASSERT_NE(combo, nullptr) << data;
        QApplication::processEvents(); // the list opens
        const int target = combo->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        const int from = combo->currentIndex();
        for (int at = from; at != target; at += target > from ? 1 : -1)
            press(target > from ? Qt::Key_Down : Qt::Key_Up);
        press(Qt::Key_Return);
        ASSERT_EQ(grid().value(grid().find(data)), text);
    }

    static void press(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
        QApplication::processEvents();
    }

    QString row(int data) const { return grid().value(grid().find(data)); }

    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
};

} // namespace

// Choosing °F, then a set point of 78.8 °F: the controller gets 26.0 °C and the unit.
TEST(SensorPage, FahrenheitSetPointIsWrittenInCelsiusWithTheUnitOnEveryController)
{
    for (const Family& f : {kVantorix4, kVantorix3, kVazu}) {
        SCOPED_TRACE(f.device);
        SensorPage s;
        ASSERT_TRUE(s.open(f, 0, {"--set", "25=1", "--set", "27=0"}));
        EXPECT_EQ(s.row(112), "°C");
        s.choose(112, "°F");
        s.type(15, number(78.8));
        EXPECT_TRUE(s.page->isModified());
        test::saveScreenshot(s.page->frame(), QStringLiteral("sensor-page-%1").arg(f.device));
        EXPECT_EQ(s.save(), (QStringList{"W 15 260", "W 27 1"}));
        EXPECT_FALSE(s.page->isModified());
        EXPECT_TRUE(s.harness.prompt().asked().empty());

        // The display follows the reading in °F.
        CSensor& sensor = s.harness.document()->device()->sensors[0];
        ASSERT_TRUE(s.harness.runUntil([&] { return sensor.liveValue2 != 0; }));
        s.harness.idle(2);
        EXPECT_EQ(s.page->display()->unit(), "°F");
        EXPECT_DOUBLE_EQ(s.page->display()->GetValue(), sensor.liveValue2);

        // The marks went with the write: a second save sends nothing again.
        EXPECT_TRUE(s.save().isEmpty());
    }
}

// A unit chosen and chosen back, a hysteresis typed back, a yes / no row and
// the "Sensor aktiv" box switched and switched back: nothing differs from what
// was read, so nothing is asked or written; one real change is written alone,
// with the display unit that goes with every change.
TEST(SensorPage, ValuesChangedBackLeaveThePageUnmodified)
{
    for (const Family& f : {kVantorix4, kVantorix3, kVazu}) {
        SCOPED_TRACE(f.device);
        SensorPage s;
        ASSERT_TRUE(s.open(f, 0, {"--set", "25=1", "--set", "27=0", "--set", "16=20", "--set", "17=0"}));
        s.choose(112, "°F");
        EXPECT_TRUE(s.page->isModified());
        s.choose(112, "°C");
        EXPECT_FALSE(s.page->isModified()) << "the unit chosen back";
        const QString hysteresis = s.row(16);
        s.type(16, number(0.5));
        EXPECT_TRUE(s.page->isModified());
        s.type(16, number(0.2));
        EXPECT_EQ(s.row(16), hysteresis);
        EXPECT_FALSE(s.page->isModified()) << "the hysteresis typed back";
        s.choose(17, "Ja");
        s.choose(17, "Nein");
        EXPECT_FALSE(s.page->isModified()) << "the night change switched back";
        QCheckBox* active = s.page->activeBox();
        for (int k = 0; k < 2; ++k)
            QTest::mouseClick(active, Qt::LeftButton, {}, QPoint(6, active->height() / 2));
        EXPECT_FALSE(s.page->isModified()) << "the input switched and switched back";
        s.type(16, QStringLiteral("ab"));
        s.harness.idle();
        EXPECT_EQ(s.row(16), hysteresis);
        EXPECT_EQ(s.harness.prompt().messages().size(), 1U) << "text that is no number is refused";
        EXPECT_FALSE(s.page->isModified()) << "a refused text changes nothing";
        EXPECT_TRUE(s.save().isEmpty());

        s.type(16, number(0.5));
        EXPECT_EQ(s.save(), (QStringList{"W 16 50", "W 27 0"}));
        EXPECT_FALSE(s.page->isModified());
        s.type(16, number(0.2));
        EXPECT_TRUE(s.page->isModified()) << "what was saved is what the device holds";
    }
}

// The user types a set point and, with the row's edit still open, refreshes
// the page or closes it: what they typed counts as a change, so the save
// question comes first and "Ja" writes it.
TEST(SensorPage, AnEditStillOpenIsAskedAboutBeforeRefreshingOrClosing)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=1", "--set", "27=0", "--set", "15=255"}));
    s.page->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.page->window()));
    const auto typeWithoutLeaving = [&](const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(s.openEditor(15));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        ASSERT_EQ(QApplication::focusWidget(), edit);
    };

    // Refresh, "Nein": the page reads again and shows what the device holds.
    typeWithoutLeaving(number(26.5));
    s.harness.prompt().answer(platform::Answer::No);
    s.page->OnSettingsUpdateView();
    EXPECT_EQ(s.harness.prompt().messages().size(), 1U);
    s.harness.simulator().mark();
    ASSERT_TRUE(s.harness.runUntil([&] { return !s.page->fullRefreshPending(); }));
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
    EXPECT_EQ(s.row(15), number(25.5) + QStringLiteral(" °C"));
    EXPECT_FALSE(s.page->isModified());

    // Closing, "Ja": the typed set point is written before the page goes.
    s.harness.prompt().clear();
    typeWithoutLeaving(number(26.5));
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    s.page->frame()->close();
    s.harness.idle();
    EXPECT_EQ(s.harness.prompt().messages().size(), 1U);
    // The unit goes with the set point.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), (QStringList{"W 15 265", "W 27 0"}));
}

// A read builds the rows of the grid again: the row the user clicked stays
// current and the grid keeps the keys, also when the row's edit was still open.
TEST(SensorPage, RefreshingKeepsTheRowTheUserIsOn)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=1", "--set", "27=0"}));
    s.page->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.page->window()));
    const QString hysteresis = s.grid().name(s.grid().find(16));
    const auto click = [&] {
        for (QTreeWidgetItemIterator it(&s.grid()); *it != nullptr; ++it) {
            if ((*it)->text(0) == hysteresis) {
                const QRect rect = s.grid().visualItemRect(*it);
                QTest::mouseClick(s.grid().viewport(), Qt::LeftButton, {},
                                  QPoint(rect.left() + 30, rect.center().y()));
                QApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no row " << hysteresis.toStdString();
    };
    const auto refresh = [&] {
        s.page->OnSettingsUpdateView();
        ASSERT_TRUE(
            s.harness.runUntil([&] { return !s.page->fullRefreshPending() && !s.page->refreshPending(); }));
        s.harness.idle();
    };
    for (const bool editOpen : {false, true}) {
        SCOPED_TRACE(editOpen ? "the row's edit open" : "the row chosen");
        click();
        if (!editOpen)
            SensorPage::press(Qt::Key_Escape);
        refresh();
        ASSERT_NE(s.grid().currentItem(), nullptr);
        EXPECT_EQ(s.grid().currentItem()->text(0), hysteresis);
        EXPECT_EQ(QApplication::focusWidget(), &s.grid());
        EXPECT_FALSE(s.page->isModified());
    }
}

// "Ja" switches a yes / no setting on and "Nein" off, whatever order the row lists them in.
TEST(SensorPage, YesAndNoRowsStoreWhatTheUserChose)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=1", "--set", "17=0"}));
    EXPECT_EQ(s.row(17), "Nein");
    // The night change goes with the option byte of its group.
    s.choose(17, "Ja");
    EXPECT_EQ(s.save().value(0), "W 17 1");
    s.choose(17, "Nein");
    EXPECT_EQ(s.save().value(0), "W 17 0");
}

TEST(SensorOverview, ListsTheInputsAndOpensTheirPages)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 1));
    s.harness.registerPage(model::Family::Vantorix4, 282, [] { return new CSensorOverviewFormView; });
    CQorDevice& d = *s.harness.document()->device();
    auto* overview =
        qobject_cast<CSensorOverviewFormView*>(s.harness.document()->OpenPage(282, 0, "Sensorübersicht"));
    ASSERT_NE(overview, nullptr);
    s.harness.idle(3);
    widgets::CGridListCtrlEx& list = *overview->list();
    test::saveScreenshot(overview->frame(), "sensor-overview");
    ASSERT_EQ(list.rowCount(), 5);
    EXPECT_EQ(list.cellText(1, 0), d.sensors[1].defaultName);
    EXPECT_EQ(list.cellText(1, 2).toStdString(), QString(number(77.9) + " °F").toStdString())
        << "25.5 °C shown in °F";
    EXPECT_EQ(d.sensors[1].useCount, 1) << "only the visible page holds the input";

    // Back to the sensor page, then the overview goes: the page keeps its hold.
    s.harness.document()->OpenPage(281, 1, "Sensor");
    s.harness.idle(3);
    EXPECT_EQ(d.sensors[1].useCount, 1);
    EXPECT_TRUE(overview->registered().empty());
    QPointer<CSensorOverviewFormView> gone = overview;
    overview->frame()->close();
    s.harness.idle(3);
    EXPECT_EQ(d.sensors[1].useCount, 1);
    EXPECT_EQ(d.sensors[2].useCount, 0);

    // A click on a row opens that input's page.
    overview =
        qobject_cast<CSensorOverviewFormView*>(s.harness.document()->OpenPage(282, 0, "Sensorübersicht"));
    ASSERT_NE(overview, nullptr);
    s.harness.idle(3);
    const auto currentView = [&s] {
        auto* frame = static_cast<CChildFrame*>(s.harness.app().pageArea()->currentSubWindow());
        return frame != nullptr ? frame->view() : nullptr;
    };
    widgets::CGridListCtrlEx& rows = *overview->list();
    ASSERT_EQ(rows.rowCount(), 5);
    const QString third = rows.cellText(2, 0);
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
                      rows.visualRect(rows.model()->index(2, 0)).center());
    auto* opened = qobject_cast<CVantorix4SensorFormView*>(currentView());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->subIndex(), 2);
    EXPECT_EQ(d.sensors[2].defaultName, third);

    // A click below the last row, and a row the list does not have, open nothing.
    s.harness.app().pageArea()->setActiveSubWindow(overview->frame());
    ASSERT_EQ(currentView(), overview);
    const auto frames = s.harness.app().pageArea()->subWindowList().size();
    const QRect last = rows.visualRect(rows.model()->index(4, 0));
    ASSERT_LT(last.bottom() + 10, rows.viewport()->height()) << "room below the rows";
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 10));
    overview->OnListClick(9);
    s.harness.idle(3);
    EXPECT_EQ(currentView(), overview);
    EXPECT_EQ(s.harness.app().pageArea()->subWindowList().size(), frames);
}

// The document of a lost device closes: whichever page is in front lets go of
// the inputs it holds, while the device is still there. The pages themselves
// go later, with their window.
TEST(SensorOverview, AClosingDocumentLetsGoOfTheInputsItsPagesHold)
{
    for (const bool overviewInFront : {true, false}) {
        SCOPED_TRACE(overviewInFront ? "overview" : "sensor page");
        SensorPage s;
        ASSERT_TRUE(s.open(kVantorix4, 1));
        s.harness.registerPage(model::Family::Vantorix4, 282, [] { return new CSensorOverviewFormView; });
        CQorDeviceDoc* doc = s.harness.document();
        CQorDevice& d = *doc->device();
        ASSERT_NE(doc->OpenPage(282, 0, "Sensorübersicht"), nullptr);
        s.harness.idle(3);
        if (!overviewInFront) {
            doc->OpenPage(281, 1, "Sensor");
            s.harness.idle(3);
        }
        const auto held = [&d] {
            int n = 0;
            for (const CSensor& sensor : d.sensors) {
                const auto& live = d.liveRefreshList();
                n += sensor.useCount + static_cast<int>(std::count(live.begin(), live.end(), &sensor));
            }
            return n;
        };
        // The overview holds its five inputs, the sensor page its one.
        ASSERT_EQ(held(), overviewInFront ? 10 : 2);

        s.harness.app().queueDocumentClose(doc);
        s.harness.idle(3);
        ASSERT_TRUE(s.harness.app().GetAllDocuments().isEmpty());
        EXPECT_EQ(held(), 0);
    }
}

// Each kind shows its own groups and units, and holds its set point within its range.
TEST(SensorPage, EveryKindShowsItsOwnRowsUnitsAndLimits)
{
    struct Case
    {
        int kind{};
        QStringList groups; // between "Regelung" and "Kalibrierdaten"
        QStringList units;
        double highest{};
        int decimals{};
    };
    const Case cases[] = {
        {1, {"Nächtliche Änderung", "Alarm", "Sommerschaltung"}, {"°C", "°F"}, 36, 1},
        {2, {"Nächtliche Änderung", "Alarm"}, {"pH"}, 9.5, 2},
        {3, {"Alarm"}, {"mV"}, 600, 0},
        {4, {"Alarm", "Temperaturkompensation"}, {"uS"}, 1900, 0},
        {5, {"Alarm", "Temperaturkompensation", "Dichte-Offset"}, {"mS", "PSU", "kg/l"}, 99, 1},
        {7, {"Nächtliche Änderung", "Alarm"}, {"%"}, 98, 1},
        {8, {"Nächtliche Änderung", "Alarm"}, {"°C", "F"}, 50, 1},
        {9, {"Alarm", "Temperaturkompensation", "Kompensation Salinität"}, {"%", "mg/L"}, 130, 1},
        {10, {"Nächtliche Änderung", "Alarm"}, {"V"}, 10, 2},
        {11, {"Alarm", "Temperaturkompensation"}, {"mS"}, 19, 2},
        {100, {"Alarm"}, {"°dKH"}, 14, 1},
    };
    QLocale plain;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SensorPage s;
        ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", QStringLiteral("25=%1").arg(c.kind), "--set", "27=0"}));
        QStringList top;
        for (widgets::PropertyId id : s.grid().topLevel())
            top << s.grid().name(id);
        const QStringList expected =
            QStringList{"Regelung"} + c.groups + QStringList{"Kalibrierdaten", "Sensor-ID", "Anzeige"};
        EXPECT_EQ(top.join(" | ").toStdString(), expected.join(" | ").toStdString());
        EXPECT_EQ(s.grid().options(s.grid().find(112)), c.units);
        s.type(15, "99999");
        EXPECT_EQ(s.row(15).toStdString(),
                  QString(plain.toString(c.highest, 'f', c.decimals) + " " + c.units.front()).toStdString());
        const QString scaled =
            QString::number(static_cast<int>(std::lround(c.highest * std::pow(10, c.decimals))));
        EXPECT_EQ(s.save().value(0), "W 15 " + scaled);
    }
}

TEST(SensorPage, ExpertRowsAndTheirBounds)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=1", "--set", "27=0"}));
    s.harness.app().settings.expertMode = true;
    s.page->Refresh();
    for (int data : {30, 12, 13, 102, 104, 111})
        EXPECT_GE(s.grid().find(data), 0) << data;
    s.type(16, number(0.05));
    EXPECT_EQ(s.row(16), number(0.15) + " °C") << "the hysteresis' lower bound";
    s.type(103, "0");
    EXPECT_EQ(s.row(103), "1");
    s.type(103, "99");
    EXPECT_LE(s.row(103).toInt(), 8);
    s.type(28, "02:30:00");
    EXPECT_EQ(s.row(28), "01:00:00") << "a pulse lasts an hour at most";
    s.type(19, "07:15:59");
    EXPECT_EQ(s.row(19), "07:15:00");
    const QString setPoint = s.row(15);
    s.type(15, "keine Zahl");
    EXPECT_EQ(s.row(15), setPoint) << "text that is no number keeps the set point";
    const QStringList writes = s.save();
    EXPECT_TRUE(writes.contains("W 16 15")) << writes.join(", ").toStdString();
    EXPECT_TRUE(writes.contains("W 28 3600"));
    EXPECT_TRUE(writes.contains("W 19 435"));
}

TEST(SensorPage, ARangeChangeClosesTheDocumentOnlyWhenTheDeviceTookIt)
{
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        SensorPage s;
        QStringList args;
        if (refused)
            args << "--fault"
                 << "refuse=25";
        ASSERT_TRUE(s.open(kVantorix4, 0, args)); // a pH input
        QPointer<CQorDeviceDoc> doc = s.harness.document();
        bool seen = false;
        test::onNextModal<CChangeMeasurementRange>([&](CChangeMeasurementRange* d) {
            seen = true;
            test::saveScreenshot(d, "CChangeMeasurementRange");
            EXPECT_FALSE(d->Entry(0)->isEnabled()) << "a pH input has no conductivity range";
            QTest::mouseClick(d->Entry(3), Qt::LeftButton, {}, QPoint(8, d->Entry(3)->height() / 2));
            QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        s.harness.simulator().mark();
        QTest::mouseClick(s.page->rangeButton(), Qt::LeftButton);
        ASSERT_TRUE(seen);
        EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 25 3"});
        EXPECT_EQ(s.harness.prompt().messages().size(), refused ? 1u : 0u) << "a refusal is told";
        s.harness.idle(3);
        EXPECT_EQ(doc.isNull() || doc->isClosed(), !refused);
    }
}

TEST(SensorPage, OperatingHoursAreResetAndSetAtOnce)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=1", "--set", "10002=6000"}));
    EXPECT_EQ(s.page->hoursEdit()->text(), "100");
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    QTest::mouseClick(s.page->resetHoursButton(), Qt::LeftButton);
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10002 0"});
    EXPECT_EQ(s.page->hoursEdit()->text(), "0");

    test::onNextModal<CSetOHM>([](CSetOHM* d) {
        d->HoursEdit()->selectAll();
        QTest::keyClicks(d->HoursEdit(), number(12.5));
        QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    s.harness.simulator().mark();
    QTest::mouseClick(s.page->setHoursButton(), Qt::LeftButton);
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10002 750"});
    EXPECT_EQ(s.page->hoursEdit()->text(), number(12.5));
    EXPECT_FALSE(s.page->isModified()) << "the counter is no setting of the page";
}

TEST(SensorPage, ARefusedOperatingHoursWriteIsToldAndKeepsTheCounter)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=1", "--set", "10002=6000", "--fault", "refuse=10002"}));
    s.harness.prompt().answer(platform::Answer::Yes);
    QTest::mouseClick(s.page->resetHoursButton(), Qt::LeftButton);
    EXPECT_EQ(s.page->hoursEdit()->text(), "100");
    const auto messages = s.harness.prompt().messages();
    ASSERT_EQ(messages.size(), 2u) << "the question, then the refusal";
    EXPECT_EQ(messages[1].text, "Das Gerät hat die Änderung abgelehnt.");
}

// The Vantorix 3's third input swaps between its two conductivity ranges
// after a question, and its document closes only when the device took the kind.
TEST(SensorPage, Vantorix3RangeQuestionSwapsTheConductivityRange)
{
    struct Case
    {
        int kind;
        int question;
        bool refused;
    };
    for (const Case c : {Case{4, 447, false}, Case{5, 448, false}, Case{4, 447, true}}) {
        SCOPED_TRACE(c.kind * 10 + (c.refused ? 1 : 0));
        SensorPage s;
        QStringList args{"--set", QStringLiteral("73=%1").arg(c.kind)}; // the third input's base is 48
        if (c.refused)
            args << "--fault"
                 << "refuse=73";
        ASSERT_TRUE(s.open(kVantorix3, 2, args));
        ASSERT_TRUE(s.page->rangeButton()->isVisible());
        QPointer<CQorDeviceDoc> doc = s.harness.document();
        s.harness.prompt().answer(platform::Answer::Yes);
        s.harness.simulator().mark();
        QTest::mouseClick(s.page->rangeButton(), Qt::LeftButton);
        ASSERT_FALSE(s.harness.prompt().askedIds().empty());
        EXPECT_EQ(s.harness.prompt().askedIds().front(), c.question);
        EXPECT_EQ(s.harness.simulator().traceSinceMark(),
                  (QStringList{"R 73", QStringLiteral("W 73 %1").arg(c.kind == 4 ? 5 : 4)}));
        EXPECT_EQ(s.harness.prompt().messages().size(), c.refused ? 2u : 1u);
        s.harness.idle(3);
        EXPECT_EQ(doc.isNull() || doc->isClosed(), !c.refused);
    }
}

TEST(SensorPage, ARefusedWriteStopsThereAndTheNextSaveSendsItAgain)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=1", "--set", "27=0", "--fault", "refuse=16"}));
    s.type(16, number(0.5));
    s.choose(105, "Aktiv");
    EXPECT_EQ(s.save(), (QStringList{"W 16 50"})) << "the alarm and the unit wait behind the refusal";
    EXPECT_TRUE(s.page->isModified());
    EXPECT_EQ(s.harness.prompt().messages().size(), 1u);
    EXPECT_EQ(s.save().value(0), "W 16 50");
}

TEST(SensorPage, VazuHoldsTheManualTemperatureOfAFreshWaterProbeInTenths)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVazu, 0, {"--set", "25=4", "--set", "26=250"}));
    EXPECT_EQ(s.row(26), QLocale().toString(25.0, 'f', 1) + " °C");
    EXPECT_EQ(s.grid().options(s.grid().find(105)).size(), 2) << "no water-change alarm mode";
    s.type(26, "30");
    EXPECT_EQ(s.save().value(0), "W 26 300");
}

TEST(SensorPage, Vantorix3RepairWritesTheSecondInputsCountsTwice)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix3, 1, {"--set", "49=1"})); // the second input is a temperature probe
    s.harness.app().settings.expertMode = true;
    s.page->Refresh();
    ASSERT_TRUE(s.page->repairButton()->isVisible());
    s.harness.prompt().answer(platform::Answer::Yes);
    QTest::mouseClick(s.page->repairButton(), Qt::LeftButton);
    EXPECT_TRUE(s.page->isModified());
    const QStringList writes = s.save();
    // The input's base is 24: counts at 36 and 37, their copies, then 20.0 and 30.0 °C at 34 and 35.
    EXPECT_EQ(writes.mid(0, 6),
              (QStringList{"W 36 320", "W 37 480", "W 982 320", "W 983 480", "W 34 200", "W 35 300"}))
        << writes.join(", ").toStdString();
}

// The flag word and the option byte do not stop the later groups, but a refusal
// of either leaves the page modified, is told once and is sent again next time.
// The flag word carries "Sensor aktiv" in bit 0 and the dynamic set point's
// channel - 1 in bits 9 to 11; the option byte the unit in bits 0 to 6 and a
// flag in bit 7 that goes back as it was read.
TEST(SensorPage, ARefusedFlagWordOrOptionByteIsNotSaved)
{
    struct Case
    {
        int refused;
        bool unit; // change the display unit, else the "Sensor aktiv" box
        const char* resent;
    };
    for (const Case c : {Case{21, false, "W 21 513"}, Case{27, true, "W 27 129"}}) {
        SCOPED_TRACE(c.refused);
        SensorPage s;
        ASSERT_TRUE(s.open(kVantorix4, 0,
                           {"--set", "25=1", "--set", "21=512", "--set", "27=128", "--fault",
                            QStringLiteral("refuse=%1").arg(c.refused)}));
        s.type(16, number(0.5));
        if (c.unit) {
            ASSERT_EQ(s.row(112), "°C");
            s.choose(112, "°F");
        } else {
            ASSERT_FALSE(s.page->activeBox()->isChecked());
            QTest::mouseClick(s.page->activeBox(), Qt::LeftButton, {},
                              QPoint(6, s.page->activeBox()->height() / 2));
        }
        const QStringList first = s.save();
        EXPECT_TRUE(first.contains(c.resent)) << first.join(", ").toStdString();
        EXPECT_TRUE(first.contains("W 16 50")) << "the later groups still go out";
        EXPECT_TRUE(s.page->isModified());
        const auto messages = s.harness.prompt().messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Das Gerät hat die Änderung abgelehnt.");
        EXPECT_EQ(s.save(), QStringList{c.resent}) << "only what the device did not take";
    }
}

// A re-read that fails half-way leaves the input's kind, unit and flags as they were.
TEST(SensorPage, AFailedReadLeavesTheSensorAsItWas)
{
    SensorPage s;
    s.harness.setTimeout(200);
    // From the third question for the kind on: the first two are the document's and the page's first read.
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=1", "--set", "27=1", "--fault", "mute-from=25@3"}));
    const CSensor& sensor = s.harness.document()->device()->sensors[0];
    ASSERT_EQ(sensor.sensorKind, 1);
    s.page->RequestFullRefresh();
    s.harness.idle();
    EXPECT_FALSE(s.harness.prompt().messages().empty()) << "the device told the user";
    EXPECT_EQ(sensor.sensorKind, 1);
    EXPECT_NE(sensor.kindRecord, nullptr);
    EXPECT_EQ(sensor.shownValue, 1u);
}

// Switching expert mode asks about unsaved edits: Yes writes them on the next
// tick and shows the expert rows, Cancel keeps the page as it was.
TEST(SensorPage, ExpertModeSwitchAsksToSaveFirst)
{
    for (const platform::Answer answer : {platform::Answer::Yes, platform::Answer::Cancel}) {
        const bool yes = answer == platform::Answer::Yes;
        SCOPED_TRACE(yes);
        SensorPage s;
        ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=1", "--set", "27=0", "--set", "15=250"}));
        s.type(15, number(27));
        s.harness.app().settings.expertMode = true;
        s.harness.prompt().answer(answer);
        s.harness.simulator().mark();
        s.page->Refresh();
        s.harness.idle();
        EXPECT_EQ(s.harness.prompt().askedIds(), std::vector<int>{670});
        EXPECT_EQ(s.harness.simulator().writesSinceMark().value(0), yes ? "W 15 270" : QString());
        EXPECT_EQ(s.page->isModified(), !yes);
        EXPECT_EQ(s.grid().find(30) >= 0, yes) << "the expert rows";
    }
}

// Closing the page with unsaved edits: No drops them, also from the input's
// set point that other pages show; Cancel keeps the page open.
TEST(SensorPage, ClosingAsksToSaveAndNoDropsTheEdits)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=1", "--set", "27=0", "--set", "15=250"}));
    const CSensor& sensor = s.harness.document()->device()->sensors[0];
    s.type(15, number(27));
    EXPECT_DOUBLE_EQ(sensor.nominalValue, 27.0);
    QPointer<CVantorix4SensorFormView> page = s.page;

    s.harness.prompt().answer(platform::Answer::Cancel);
    s.page->frame()->close();
    s.harness.idle();
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page->frame()->isVisible()) << "Cancel keeps it open";
    EXPECT_TRUE(page->isModified());

    s.harness.prompt().answer(platform::Answer::No);
    s.harness.simulator().mark();
    page->frame()->close();
    s.harness.idle(2);
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{670, 670}));
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
    EXPECT_DOUBLE_EQ(sensor.nominalValue, 25.0);
}

// The large display shows no number of its own: its digits wait for the
// sensor's first live value, and stay away while the device does not give it.
TEST(SensorPage, TheDisplayShowsNoNumberBeforeTheLiveValueIsRead)
{
    {
        SensorPage s;
        s.harness.setTimeout(100);
        ASSERT_TRUE(s.open(kVantorix4, 0, {"--fault", "mute=10000"}));
        s.harness.idle(5);
        auto* display = s.page->findChild<widgets::CIsiLcdDisplay*>(QStringLiteral("display"));
        ASSERT_NE(display, nullptr);
        EXPECT_TRUE(display->isEmpty()) << "a number shown that the device never gave";
    }
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0));
    const CSensor& sensor = s.harness.document()->device()->sensors[0];
    ASSERT_TRUE(s.harness.runUntil([&] { return sensor.liveRead; }));
    s.harness.idle(2);
    auto* display = s.page->findChild<widgets::CIsiLcdDisplay*>(QStringLiteral("display"));
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->isEmpty());
}

// Whether an input is virtual is the device's to say: the page says nothing
// of it before its read, and nothing after it for a probe on a socket.
TEST(SensorPage, NoInputIsCalledVirtualBeforeItsRead)
{
    for (const Family& f : {kVantorix4, kVantorix3}) {
        SCOPED_TRACE(f.device);
        SensorPage s;
        s.harness.registerPage(f.family, f.key, [f]() -> CQorDeviceFormView* {
            if (f.family == model::Family::Vantorix3)
                return new CSensorFormView;
            return new CVantorix4SensorFormView;
        });
        ASSERT_TRUE(s.harness.open(f.device, f.family));
        s.page = qobject_cast<CVantorix4SensorFormView*>(
            s.harness.document()->OpenPage(f.key, 1, QStringLiteral("Temperatur 1 (Sensorindex = 2)")));
        ASSERT_NE(s.page, nullptr);
        auto* label = s.page->findChild<QLabel*>(QStringLiteral("virtual"));
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(s.page->isLoaded());
        EXPECT_FALSE(label->isVisibleTo(s.page))
            << "\"" << label->text().toStdString() << "\" before the read";
        ASSERT_TRUE(s.harness.runUntil([&] { return s.page->isLoaded(); }));
        EXPECT_FALSE(label->isVisibleTo(s.page));
    }
}

// A page whose input the device did not describe asks nothing, says so once and stays empty.
TEST(SensorPage, AnUndescribedInputIsToldOnceAndNotAsked)
{
    test::PageHarness harness;
    harness.setTimeout(100);
    harness.registerPage(model::Family::Vantorix4, 281, [] { return new CVantorix4SensorFormView; });
    // The live block's descriptor goes unanswered.
    ASSERT_TRUE(harness.open("vantorix4", model::Family::Vantorix4, {"--fault", "mute=30000"}));
    auto* page = qobject_cast<CVantorix4SensorFormView*>(harness.document()->OpenPage(281, 0, "Sensor"));
    ASSERT_NE(page, nullptr);
    harness.simulator().mark();
    harness.idle(5);
    EXPECT_FALSE(page->isLoaded());
    const auto messages = harness.prompt().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Diese Einstellung kann mit diesem Gerät nicht übertragen werden.");
    const QStringList trace = harness.simulator().traceSinceMark();
    for (const char* request : {"R 15", "R 21", "R 25", "R 10002"})
        EXPECT_FALSE(trace.contains(request)) << request;
}

// The salinity source is written without the device's error message; when that
// write fails the page says so itself and stays modified.
TEST(SensorPage, AFailedSilentWriteIsToldByThePage)
{
    SensorPage s;
    s.harness.setTimeout(200);
    // An oxygen probe with a sea-water probe beside it; the link goes at the source's write.
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=9", "--set", "51=5", "--fault", "drop-at=31@2"}));
    s.choose(31, "Salinität 1");
    EXPECT_EQ(s.save().value(1), "W 31 1") << "after the unit";
    EXPECT_TRUE(s.page->isModified());
    QStringList told;
    for (const auto& m : s.harness.prompt().messages())
        told << m.text;
    // The link's own loss is told by the next exchange.
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.front(), "Diese Einstellung wurde vom Gerät nicht übernommen.");
    EXPECT_EQ(told.count(told.front()), 1);
}

// The dissolved-substance kinds bound their second calibration value from 0.5
// (or more) down to 0: the row is editable, and every entry ends up as 0.
TEST(SensorPage, KhSecondCalibrationValueBecomesZero)
{
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=100", "--set", "27=0", "--set", "11=20"}));
    EXPECT_EQ(s.row(11), QString(QLocale().toString(2.0, 'f', 1) + " °dKH"));
    s.type(11, number(3));
    EXPECT_EQ(s.row(11), QString(QLocale().toString(0.0, 'f', 1) + " °dKH"));
    EXPECT_TRUE(s.save().contains("W 11 0"));
}

namespace {

struct LocaleCase
{
    const char* name;
    QLocale locale;
};
const LocaleCase kLocales[] = {{"German", test::ScopedLocale::german()},
                               {"English", test::ScopedLocale::english()}};

// `v` with `decimals` and the user's decimal point, no group separators.
QString fixed(double v, int decimals)
{
    QLocale plain;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(v, 'f', decimals);
}

// The same followed by `unit` (with its blank).
QString fixed(double v, int decimals, const char* unit)
{
    return fixed(v, decimals) + QString::fromUtf8(unit);
}

// The overview of the controller the page belongs to, opened beside it.
CSensorOverviewFormView* openOverview(SensorPage& s, const Family& f)
{
    const int key = f.family == model::Family::Vantorix3 ? 29 : 282;
    s.harness.registerPage(f.family, key, [] { return new CSensorOverviewFormView; });
    auto* overview =
        qobject_cast<CSensorOverviewFormView*>(s.harness.document()->OpenPage(key, 0, "Sensorübersicht"));
    if (overview != nullptr)
        s.harness.idle(3);
    return overview;
}

} // namespace

// A pH input whose option byte names a second unit (the simulated controllers'
// first input), which the kind does not have: it shows its first unit, and
// its set point, switching points and reading carry the kind's two decimals
// and "pH" on its page and in the overview alike.
TEST(SensorValues, APhInputReadsTheSameOnItsPageAndInTheOverview)
{
    struct Case
    {
        Family family;
        double setPoint; // the simulated input's, B+15 / 100
    };
    for (const LocaleCase& l : kLocales) {
        for (const Case& c : {Case{kVantorix4, 8.20}, Case{kVantorix3, 8.10}}) {
            SCOPED_TRACE(std::string(l.name) + " " + c.family.device);
            test::ScopedLocale locale(l.locale);
            SensorPage s;
            // Hysteresis 0.30 pH, alarm at 1.00 pH off the set point.
            ASSERT_TRUE(s.open(c.family, 0, {"--set", "16=30", "--set", "24=100"}));
            const double S = c.setPoint;
            const QString setPoint = fixed(S, 2, " pH");
            EXPECT_EQ(s.row(15), setPoint);
            EXPECT_EQ(s.row(16), fixed(0.3, 2, " pH"));
            EXPECT_EQ(s.row(24), fixed(1.0, 2, " pH"));
            EXPECT_EQ(s.row(112), "pH");
            if (widgets::CGridListCtrlEx* points = s.page->switchingList()) {
                // Raise: S - H/2 to S; lower: S to S + H/2; alarm: S - D - H/2 to S + D + H/2.
                ASSERT_EQ(points->rowCount(), 3);
                EXPECT_EQ(points->cellText(0, 1), fixed(S - 0.15, 2, " pH"));
                EXPECT_EQ(points->cellText(0, 2), setPoint);
                EXPECT_EQ(points->cellText(1, 2), fixed(S + 0.15, 2, " pH"));
                EXPECT_EQ(points->cellText(2, 1), fixed(S - 1.15, 2, " pH"));
                EXPECT_EQ(points->cellText(2, 2), fixed(S + 1.15, 2, " pH"));
            }

            // The reading is the input's first value, on the display and in the overview.
            CSensor& sensor = s.harness.document()->device()->sensors[0];
            ASSERT_TRUE(s.harness.runUntil([&] { return sensor.liveValue1 > 7; }));
            s.harness.idle(2);
            EXPECT_EQ(s.page->display()->unit(), "pH");
            EXPECT_DOUBLE_EQ(s.page->display()->GetValue(), sensor.liveValue1);
            CSensorOverviewFormView* overview = openOverview(s, c.family);
            ASSERT_NE(overview, nullptr);
            widgets::CGridListCtrlEx& list = *overview->list();
            EXPECT_EQ(list.cellText(0, 2), setPoint);
            ASSERT_TRUE(s.harness.runUntil([&] { return list.cellText(0, 1).endsWith(" pH"); }, 30))
                << list.cellText(0, 1).toStdString();
            // The reading drifts from one refresh to the next: its form is what counts.
            const QString reading = list.cellText(0, 1).chopped(3);
            bool ok = false;
            const double shown = QLocale().toDouble(reading, &ok);
            ASSERT_TRUE(ok) << reading.toStdString();
            EXPECT_EQ(reading, fixed(shown, 2));
            EXPECT_NEAR(shown, sensor.liveValue1, 0.1);
        }
    }
}

// A water temperature shown in °F: the Vantorix 4's page and the overview
// show the set point with the kind's one decimal; the Vantorix 3's own page
// shows every °F value with one decimal more, as that page always has. The
// hysteresis keeps the kind's two decimals (0.20 °C is 0.36 °F).
TEST(SensorValues, ATemperatureInFahrenheitOnThePagesAndTheOverview)
{
    struct Case
    {
        Family family;
        int hysteresis;   // B+16 of the second input
        double setPoint;  // the simulated input's, in °C
        int pageDecimals; // of a level on the input's own page
    };
    for (const LocaleCase& l : kLocales) {
        for (const Case& c : {Case{kVantorix4, 42, 25.5, 1}, Case{kVantorix3, 40, 25.0, 2}}) {
            SCOPED_TRACE(std::string(l.name) + " " + c.family.device);
            test::ScopedLocale locale(l.locale);
            SensorPage s;
            ASSERT_TRUE(s.open(c.family, 1, {"--set", QStringLiteral("%1=20").arg(c.hysteresis)}));
            const double fahrenheit = c.setPoint * 1.8 + 32;
            EXPECT_EQ(s.row(112), "°F");
            EXPECT_EQ(s.row(15), fixed(fahrenheit, c.pageDecimals, " °F"));
            EXPECT_EQ(s.row(16), fixed(0.36, 2 + c.pageDecimals - 1, " °F"));
            CSensorOverviewFormView* overview = openOverview(s, c.family);
            ASSERT_NE(overview, nullptr);
            EXPECT_EQ(overview->list()->cellText(1, 2), fixed(fahrenheit, 1, " °F"));
        }
    }
}

// A sea-water input whose readings are shown in kg/l keeps its settings in
// mS, the unit they are held in, with that unit's one decimal; its reading
// carries the four decimals of kg/l in the overview.
TEST(SensorValues, ASeaWaterInputInKilogramsPerLitre)
{
    for (const LocaleCase& l : kLocales) {
        SCOPED_TRACE(l.name);
        test::ScopedLocale locale(l.locale);
        SensorPage s;
        // The third input (base 52) shows its third unit.
        ASSERT_TRUE(s.open(kVantorix4, 2, {"--set", "79=2"}));
        EXPECT_EQ(s.row(112), "kg/l");
        EXPECT_EQ(s.row(15), fixed(53, 1, " mS"));
        EXPECT_EQ(s.page->display()->unit(), "kg/l");
        CSensorOverviewFormView* overview = openOverview(s, kVantorix4);
        ASSERT_NE(overview, nullptr);
        widgets::CGridListCtrlEx& list = *overview->list();
        EXPECT_EQ(list.cellText(2, 2), fixed(53, 1, " mS"));
        ASSERT_TRUE(s.harness.runUntil([&] { return list.cellText(2, 1).endsWith(" kg/l"); }, 30));
        const QString reading = list.cellText(2, 1).chopped(5);
        bool ok = false;
        EXPECT_EQ(reading, fixed(QLocale().toDouble(reading, &ok), 4));
        EXPECT_TRUE(ok) << reading.toStdString();
    }
}

// The conductivity inputs: the manual temperature is kept in °C with one
// decimal, also after an entry; the density offset's range is written with the
// same decimal point as its value.
TEST(SensorValues, ConductivityRowsUseOneDecimalPoint)
{
    for (const LocaleCase& l : kLocales) {
        SCOPED_TRACE(l.name);
        test::ScopedLocale locale(l.locale);
        {
            // The third input measures sea water: its base is 52.
            SensorPage s;
            ASSERT_TRUE(s.open(kVantorix4, 2, {"--set", "78=250", "--set", "84=20"}));
            EXPECT_EQ(s.row(26), fixed(25, 1, " °C"));
            const widgets::PropertyId density = s.grid().find(32);
            ASSERT_GE(density, 0);
            EXPECT_EQ(s.grid().name(density),
                      QString("Wert (" + fixed(-0.005, 3) + "...+" + fixed(0.005, 3) + ")"));
            EXPECT_EQ(s.row(32), fixed(0.002, 3, " kg/l"));
            s.type(32, fixed(0.01, 2));
            EXPECT_EQ(s.row(32), fixed(0.005, 3, " kg/l"));
            EXPECT_TRUE(s.save().contains("W 84 50"));
        }
        {
            // A fresh-water input has no decimals of its own; its manual temperature keeps one.
            SensorPage s;
            ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "25=4", "--set", "27=0", "--set", "26=250"}));
            EXPECT_EQ(s.row(26), fixed(25, 1, " °C"));
            s.type(26, "30");
            EXPECT_EQ(s.row(26), fixed(30, 1, " °C"));
            EXPECT_TRUE(s.save().contains("W 26 300"));
        }
    }
}

// "Sensor aktiv" is bit 0 of the flag word, on every controller; bit 1 (the
// measurement memory records the input) does not tick it.
TEST(SensorValues, SensorActiveIsBitZeroOfTheFlagWord)
{
    for (const Family& f : {kVantorix4, kVantorix3, kVazu}) {
        for (const int word : {1, 2, 3}) {
            SCOPED_TRACE(std::string(f.device) + " " + std::to_string(word));
            SensorPage s;
            ASSERT_TRUE(s.open(f, 0, {"--set", QStringLiteral("21=%1").arg(word)}));
            EXPECT_EQ(s.page->activeBox()->isChecked(), (word & 1) != 0);
        }
    }
}

// The operating-hours dialog opens with the hours as a plain number: 1235 h
// is "1235" (no group separator), and what is typed goes out in minutes.
TEST(SensorValues, TheOperatingHoursDialogShowsThePlainNumber)
{
    for (const LocaleCase& l : kLocales) {
        SCOPED_TRACE(l.name);
        test::ScopedLocale locale(l.locale);
        SensorPage s;
        ASSERT_TRUE(s.open(kVantorix4, 0, {"--set", "10002=74100"}));
        EXPECT_EQ(s.page->hoursEdit()->text(), "1235");
        QString shown;
        test::onNextModal<CSetOHM>([&shown](CSetOHM* d) {
            shown = d->HoursEdit()->text();
            d->HoursEdit()->selectAll();
            QTest::keyClicks(d->HoursEdit(), fixed(1234.5, 1));
            QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        s.harness.simulator().mark();
        QTest::mouseClick(s.page->setHoursButton(), Qt::LeftButton);
        EXPECT_EQ(shown, "1235");
        EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10002 74070"});
        EXPECT_TRUE(s.harness.prompt().messages().empty()) << "the device took it";
        EXPECT_EQ(s.page->hoursEdit()->text(), fixed(1234.5, 1));
    }
}

namespace {

// A typed value is held as `write` says: written when that differs from what
// the device held, else not written at all (truncating would write another).
void expectHeldAs(const QStringList& writes, int row, const char* held, const char* write)
{
    const QString expected = QLatin1String(write);
    if (expected == QStringLiteral("W %1 %2").arg(row).arg(QLatin1String(held))) {
        EXPECT_TRUE(writes.filter(QRegularExpression(QStringLiteral("^W %1 ").arg(row))).isEmpty())
            << "nothing for " << row << " in " << writes.join(", ").toStdString();
        return;
    }
    EXPECT_TRUE(writes.contains(expected)) << write << " in " << writes.join(", ").toStdString();
}

} // namespace

// A water temperature shown in °F on the Vantorix 4: a level converts with
// the offset, a difference without; both are held in tenths or hundredths of
// °C, rounded half away from zero when typed and when shown. Each value lies
// where truncating, or converting a difference as a level, gives another
// number.
TEST(SensorPage, FahrenheitLevelsAndDifferencesRoundBothWays)
{
    struct Case
    {
        int row;
        const char* held; // on the device, preset
        double shown;     // that value in °F, as the row shows it
        int decimals;
        double typed;      // in °F
        const char* write; // what the save sends
    };
    const Case cases[] = {
        // 26.1 °C is 78.98 °F; 78.9 °F is 26.06 °C.
        {15, "261", 79.0, 1, 78.9, "W 15 261"},
        // 0.27 °C is 0.486 °F; 0.5 °F is 0.278 °C (as a level it would be below the bound).
        {16, "27", 0.49, 2, 0.5, "W 16 28"},
        // -0.6 °C is -1.08 °F; -1 °F is -0.56 °C.
        {18, "-6", -1.1, 1, -1, "W 18 -6"},
        // 1.7 °C is 3.06 °F; 3 °F is 1.67 °C.
        {24, "17", 3.1, 1, 3, "W 24 17"},
        // The cooling difference and the 1-10 V deviation are differences too:
        // 1.7 °C and 2.8 °C are 3.06 °F and 5.04 °F; 3 °F and 5 °F are 1.67 °C
        // and 2.78 °C (as levels they would be held at the lower bounds).
        {26, "17", 3.1, 1, 3, "W 26 17"},
        {32, "28", 5.0, 1, 5, "W 32 28"},
    };
    QStringList args{"--set", "25=1", "--set", "27=1"};
    for (const Case& c : cases)
        args << "--set" << QStringLiteral("%1=%2").arg(c.row).arg(QLatin1String(c.held));
    SensorPage s;
    ASSERT_TRUE(s.open(kVantorix4, 0, args));
    ASSERT_EQ(s.row(112), "°F");
    for (const Case& c : cases)
        EXPECT_EQ(s.row(c.row), QLocale().toString(c.shown, 'f', c.decimals) + " °F") << c.row;
    for (const Case& c : cases)
        s.type(c.row, QLocale().toString(c.typed));
    const QStringList writes = s.save();
    for (const Case& c : cases)
        expectHeldAs(writes, c.row, c.held, c.write);
}

// The same in °F on the other two controllers: the Vantorix 3 shows °F with
// one decimal more than °C, the Vazu with as many. Each held value shows a
// digit that truncating would change, and each typed one is held where
// truncating would hold another.
TEST(SensorPage, FahrenheitRoundsBothWaysOnTheOtherControllers)
{
    struct Case
    {
        int row;
        const char* held;
        double shown; // that value in °F with the Vazu's decimals, then the Vantorix 3's
        double finer;
        int decimals; // the Vazu's
        double typed;
        const char* write;
    };
    const Case cases[] = {
        // 26.1 °C is 78.98 °F; 78.9 °F is 26.06 °C.
        {15, "261", 79.0, 78.98, 1, 78.9, "W 15 261"},
        // A difference: 0.27 °C is 0.486 °F; 0.5 °F is 0.278 °C.
        {16, "27", 0.49, 0.486, 2, 0.5, "W 16 28"},
        // -0.6 °C is -1.08 °F; -1 °F is -0.56 °C.
        {18, "-6", -1.1, -1.08, 1, -1, "W 18 -6"},
        // 1.7 °C is 3.06 °F; 3 °F is 1.67 °C.
        {24, "17", 3.1, 3.06, 1, 3, "W 24 17"},
        // The cooling difference and the 1-10 V deviation: 1.7 °C and 2.8 °C
        // are 3.06 °F and 5.04 °F; 3 °F and 5 °F are 1.67 °C and 2.78 °C.
        {26, "17", 3.1, 3.06, 1, 3, "W 26 17"},
        {32, "28", 5.0, 5.04, 1, 5, "W 32 28"},
    };
    for (const Family& f : {kVantorix3, kVazu}) {
        SCOPED_TRACE(f.device);
        const bool finer = f.family == model::Family::Vantorix3;
        QStringList args{"--set", "25=1", "--set", "27=1"};
        for (const Case& c : cases)
            args << "--set" << QStringLiteral("%1=%2").arg(c.row).arg(QLatin1String(c.held));
        SensorPage s;
        ASSERT_TRUE(s.open(f, 0, args));
        ASSERT_EQ(s.row(112), "°F");
        for (const Case& c : cases) {
            const QString shown = finer ? QLocale().toString(c.finer, 'f', c.decimals + 1)
                                        : QLocale().toString(c.shown, 'f', c.decimals);
            EXPECT_EQ(s.row(c.row).toStdString(), QString(shown + " °F").toStdString()) << c.row;
        }
        for (const Case& c : cases)
            s.type(c.row, QLocale().toString(c.typed));
        const QStringList writes = s.save();
        for (const Case& c : cases)
            expectHeldAs(writes, c.row, c.held, c.write);
    }
}
