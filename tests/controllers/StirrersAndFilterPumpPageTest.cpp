// The stirrers page on controllers and dosing pumps, and the external filter
// pump page, against the simulator.

#include "controllers/PageHarness.h"

#include "controllers/filterpump/EheimFormView.h"
#include "controllers/stirrers/StirrersFormView.h"
#include "model/QorDevice.h"
#include "platform/Clock.h"
#include "shell/QorDeviceDoc.h"
#include "support/CellTyping.h"
#include "support/DialogDriver.h"
#include "support/ScopedLocale.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QSpinBox>
#include <QTest>

namespace {

template <class Page>
struct Opened
{
    test::PageHarness harness;
    Page* page = nullptr;

    bool open(const QString& device, model::Family family, int key, const QStringList& args = {})
    {
        harness.registerPage(family, key, [] { return new Page; });
        if (!harness.open(device, family, args))
            return false;
        page = qobject_cast<Page*>(harness.document()->OpenPage(key, 0, QStringLiteral("Seite")));
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle(2);
        return harness.simulator().writesSinceMark();
    }
};

void type(widgets::CGridListCtrlEx* grid, int row, int column, const QString& text)
{
    ASSERT_TRUE(test::typeIntoCell(grid, row, column, text)) << column;
}

// The Vantorix 4's stirrers page, open and active at a size that shows its
// four stirrers.
void openVantorix4Stirrers(Opened<CStirrersFormView>& s)
{
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 307))
        << s.harness.simulator().error().toStdString();
    s.page->resize(1100, 600);
    QApplication::setActiveWindow(s.page->window());
    ASSERT_EQ(s.page->list()->rowCount(), 4);
}

TEST(StirrersPage, EditsAreLimitedAndWrittenAndRunStatesFollowTheDevice)
{
    Opened<CStirrersFormView> s;
    ASSERT_NO_FATAL_FAILURE(openVantorix4Stirrers(s));
    CStirrersFormView* page = s.page;
    widgets::CGridListCtrlEx* list = page->list();
    EXPECT_EQ(list->columnCount(), 9);
    EXPECT_EQ(list->cellText(0, 1), "Dosierpumpe");
    EXPECT_EQ(list->cellText(0, 4), "12");
    EXPECT_EQ(list->cellText(1, 1), "Schaltkanal");
    EXPECT_EQ(list->cellText(1, 2), "3");
    test::saveScreenshot(page, QStringLiteral("stirrers-page"));
    // The device runs stirrer 1.
    ASSERT_TRUE(s.harness.runUntil([list] { return list->stateImage(0) == 3; }, 20));
    EXPECT_EQ(list->stateImage(1), 2);

    type(list, 0, 2, "0");   // index 1 at least
    type(list, 0, 3, "300"); // lead time 255 at most
    type(list, 0, 5, "5");   // stirring 10 s at least
    type(list, 0, 4, "60");  // 48 cycles at most
    EXPECT_EQ(list->cellText(0, 3), "255s");
    EXPECT_EQ(list->cellText(0, 5), "10s");
    EXPECT_EQ(list->cellText(0, 4), "48");
    // Speed 8, 48 cycles, by dosing pump: 0x0708 | 0x400; the device description
    // goes with the record although it was not edited.
    EXPECT_EQ(s.save(), (QStringList{"W 863 1800", "W 864 255", "W 865 10", "W 866 0",
                                     "B 18204 " + QString::fromLatin1(QByteArray("Kalkreaktor").toHex())}));

    // By hand: a click on the first column of stirrer 3 switches it on.
    QTest::mouseClick(page->manualBox(), Qt::LeftButton, {}, QPoint(8, page->manualBox()->height() / 2));
    list->scrollTo(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(2, 0)).center());
    EXPECT_EQ(page->runMask() & 0x4, 0x4);
    s.harness.simulator().mark();
    ASSERT_TRUE(s.harness.runUntil([list] { return list->stateImage(2) == 1; }, 20));
    EXPECT_TRUE(
        s.harness.simulator().writesSinceMark().contains(QStringLiteral("W 10246 %1").arg(page->runMask())));
}

TEST(StirrersPage, AValueTypedWithAUnitCountsByItsNumberAndOneTypedBackLeavesNothingToWrite)
{
    Opened<CStirrersFormView> s;
    ASSERT_NO_FATAL_FAILURE(openVantorix4Stirrers(s));
    CStirrersFormView* page = s.page;
    widgets::CGridListCtrlEx* list = page->list();
    ASSERT_EQ(list->cellText(0, 3), "30s");

    // Lead time edited and typed back as it was read: nothing differs.
    type(list, 0, 3, "45");
    EXPECT_TRUE(page->isModified());
    type(list, 0, 3, "30 s");
    EXPECT_FALSE(page->isModified());
    EXPECT_EQ(s.save(), QStringList{});

    // The list's editor takes any text: the number in front counts, the unit
    // after it does not turn the entry into 0.
    type(list, 0, 3, "45 sek");
    type(list, 0, 5, "90 Sekunden");
    type(list, 0, 4, "20 mal");
    EXPECT_EQ(list->cellText(0, 3), "45s");
    EXPECT_EQ(list->cellText(0, 5), "90s");
    EXPECT_EQ(list->cellText(0, 4), "20");
    // By dosing pump, 20 cycles, speed 8: 0x0400 | 20 << 4 | 8.
    EXPECT_EQ(s.save(), (QStringList{"W 863 1352", "W 864 45", "W 865 90", "W 866 0",
                                     "B 18204 " + QString::fromLatin1(QByteArray("Kalkreaktor").toHex())}));
}

TEST(StirrersPage, ARaror2OffersDosingPumpsOnly)
{
    Opened<CStirrersFormView> s;
    ASSERT_TRUE(s.open("raror2", model::Family::Raror2, 206));
    widgets::CGridListCtrlEx* list = s.page->list();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->columnCount(), 8) << "model, no descriptions";
    EXPECT_EQ(list->cellText(0, 1), "Dosierpumpe");
    EXPECT_EQ(list->cellText(1, 1), "---") << "no switch channels on a doser";
    QApplication::setActiveWindow(s.page->window());
    type(list, 1, 2, "2");
    EXPECT_EQ(s.save(), (QStringList{"W 505 2053", "W 506 10", "W 507 20", "W 508 1"}));
}

TEST(StirrersPage, ARaror3IsNotTouched)
{
    Opened<CStirrersFormView> third;
    ASSERT_TRUE(third.open("raror3", model::Family::Raror3, 357));
    EXPECT_FALSE(third.page->supported());
    EXPECT_EQ(third.page->list()->rowCount(), 0);
    third.harness.simulator().mark();
    third.harness.idle(10);
    for (const QString& line : third.harness.simulator().traceSinceMark())
        EXPECT_FALSE(line.contains(" 742") || line.contains(" 1742")) << line.toStdString();
}

TEST(FilterPumpPage, AssignsTheChannelAndShowsThePumpsData)
{
    // A version reads with a point on every page, on German regional settings too.
    const test::ScopedLocale german(test::ScopedLocale::german());
    Opened<CEheimFormView> e;
    ASSERT_TRUE(e.open("vantorix3", model::Family::Vantorix3, 41));
    CEheimFormView* page = e.page;
    EXPECT_TRUE(page->connectedBox()->isChecked());
    EXPECT_EQ(page->channelBox()->value(), 2);
    ASSERT_TRUE(e.harness.runUntil([page] { return !page->field("type")->text().isEmpty(); }, 20));
    test::saveScreenshot(page, QStringLiteral("filter-pump-page"));
    EXPECT_EQ(page->field("type")->text(), "450");
    EXPECT_EQ(page->field("status")->text(), "normal night ");
    EXPECT_EQ(page->field("speed")->text(), "2600");
    EXPECT_EQ(page->field("temperature")->text(), "34");
    EXPECT_EQ(page->field("firmware")->text(), "1.23");

    page->channelBox()->setValue(3);
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(e.save(), QStringList{"W 782 2"});
}

// The channel takes what is typed and is held to 1 to P (the controller's
// four flow-pump channels) when it is left; the device gets the channel - 1.
TEST(FilterPumpPage, ATypedChannelIsHeldToTheControllersChannelsAndWritten)
{
    struct Case
    {
        const char* typed;
        Qt::Key leave;
        int shown;
        QStringList writes;
    } cases[] = {
        {"7", Qt::Key_Tab, 4, {"W 782 3"}},    {"5", Qt::Key_Return, 4, {"W 782 3"}},
        {"49", Qt::Key_Tab, 4, {"W 782 3"}},   {"4", Qt::Key_Tab, 4, {"W 782 3"}},
        {"1", Qt::Key_Return, 1, {"W 782 0"}}, {"0", Qt::Key_Tab, 1, {"W 782 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Opened<CEheimFormView> e;
        ASSERT_TRUE(e.open("vantorix3", model::Family::Vantorix3, 41));
        QSpinBox* channel = e.page->channelBox();
        ASSERT_EQ(channel->value(), 2);
        QWidget* window = channel->window();
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        channel->setFocus();
        QTest::keyClick(channel, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(channel, QString::fromLatin1(c.typed));
        EXPECT_EQ(channel->cleanText(), QString::fromLatin1(c.typed)) << "no keystroke is refused";
        QTest::keyClick(channel, c.leave);
        EXPECT_EQ(channel->cleanText(), QString::number(c.shown));
        EXPECT_EQ(e.save(), c.writes);
    }
}

TEST(FilterPumpPage, AnAbsentPumpShowsNoDataAndKeepsTheDocument)
{
    Opened<CEheimFormView> e;
    e.harness.setTimeout(100);
    ASSERT_TRUE(e.open("vantorix3", model::Family::Vantorix3, 41, {"--fault", "mute=10000"}));
    CEheimFormView* page = e.page;
    e.harness.idle(10);
    EXPECT_TRUE(page->field("type")->text().isEmpty());
    EXPECT_TRUE(e.harness.prompt().messages().empty()) << "nothing is reported";
    EXPECT_FALSE(e.harness.document()->device()->communicationError);
    // It is not asked again on every tick.
    e.harness.simulator().mark();
    e.harness.idle(5);
    EXPECT_FALSE(e.harness.simulator().traceSinceMark().contains("R 10000"));
}

// The device reports nothing of the page's own reads: the page tells the user
// once that it could not be read, is not loaded, reads again on later ticks
// and writes nothing when it is told to save.
TEST(FilterPumpPage, AFailedReadIsToldOnceAndLeavesThePageUnread)
{
    for (const char* fault : {"refuse-read=781@1", "refuse-read=782@1", "drop-at=781@1", "drop-at=782@1"}) {
        SCOPED_TRACE(fault);
        Opened<CEheimFormView> e;
        e.harness.setTimeout(100);
        e.harness.setTries(1);
        e.harness.registerPage(model::Family::Vantorix3, 41, [] { return new CEheimFormView; });
        ASSERT_TRUE(e.harness.open("vantorix3", model::Family::Vantorix3, {"--fault", fault}));
        const QPointer<CEheimFormView> page =
            qobject_cast<CEheimFormView*>(e.harness.document()->OpenPage(41, 0, QStringLiteral("Eheim")));
        ASSERT_NE(page, nullptr);
        e.harness.simulator().mark();
        e.harness.idle(4);
        ASSERT_FALSE(page.isNull());
        EXPECT_FALSE(page->isLoaded());
        const bool refused = QByteArray(fault).startsWith("refuse");
        if (refused) {
            EXPECT_GE(e.harness.simulator().traceSinceMark().count("R 781"), 2) << "read again";
        }
        ASSERT_EQ(e.harness.prompt().messages().size(), 1U);
        EXPECT_EQ(e.harness.prompt().messages().front().text,
                  "Die Eheim-Einstellungen konnten nicht vom Gerät gelesen werden.");
        EXPECT_EQ(e.save(), QStringList{});
        EXPECT_FALSE(page->isLoaded());
        EXPECT_EQ(e.harness.prompt().messages().size(), 1U) << "told once";
    }
}

// Real time, and a jump forward when the test says so.
class ShiftedClock final : public platform::IClock
{
public:
    [[nodiscard]] platform::TimePoint now() const override { return m_real.now() + m_ahead; }
    [[nodiscard]] QDateTime localNow() const override { return m_real.localNow(); }
    void sleepFor(platform::Millis d) override { m_real.sleepFor(d); }
    void jump(platform::Millis d) { m_ahead += d; }

private:
    platform::SystemClock m_real;
    platform::Millis m_ahead{0};
};

TEST(FilterPumpPage, AMissedAnswerIsAskedAgainAFewSecondsLater)
{
    Opened<CEheimFormView> e;
    e.harness.setTimeout(100);
    // The link tries a read six times: one poll goes unanswered.
    ASSERT_TRUE(e.open("vantorix3", model::Family::Vantorix3, 41, {"--fault", "mute=10000@6"}));
    CEheimFormView* page = e.page;
    ShiftedClock clock;
    const platform::ScopedClock scope(clock);
    ASSERT_TRUE(e.harness.runUntil([page] { return page->silenceNotice()->isVisibleTo(page); }, 20));
    test::saveScreenshot(page, QStringLiteral("filter-pump-silent"));
    EXPECT_TRUE(page->field("type")->text().isEmpty());
    EXPECT_TRUE(e.harness.prompt().messages().empty());
    e.harness.simulator().mark();
    e.harness.idle(5);
    EXPECT_FALSE(e.harness.simulator().traceSinceMark().contains("R 10000")) << "not on every tick";

    clock.jump(std::chrono::seconds(5));
    ASSERT_TRUE(e.harness.runUntil([page] { return !page->field("type")->text().isEmpty(); }, 20));
    EXPECT_EQ(page->field("type")->text(), "450");
    EXPECT_FALSE(page->silenceNotice()->isVisibleTo(page));
    // From then on it is polled on every tick again (each try of a poll is a request).
    e.harness.simulator().mark();
    e.harness.idle(2);
    EXPECT_GE(e.harness.simulator().traceSinceMark().count("R 10000"), 2);
}

TEST(FilterPumpPage, DecodesTheLiveRecord)
{
    CEheimFormView::Live live;
    QByteArray record(14, '\0');
    record[0] = 'X';
    ASSERT_TRUE(CEheimFormView::decode(record, live));
    EXPECT_EQ(live.type, "unknown");
    EXPECT_EQ(live.status, "off");
    record[1] = 0x05;
    record[2] = 0x01;
    ASSERT_TRUE(CEheimFormView::decode(record, live));
    EXPECT_EQ(live.status, "normal night restart ");
    EXPECT_FALSE(CEheimFormView::decode(record.left(13), live));
}

} // namespace
