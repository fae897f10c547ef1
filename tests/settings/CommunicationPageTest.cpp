// The network page of devices with the WLAN module, against the simulator.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "model/QorDevice.h"
#include "settings/network/CommunicationFormView.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/IpAddressEdit.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Opens the page on a simulated device and works it with mouse and keys, so that a test can
// compare the simulator's trace with what a user did.
struct CommunicationPage
{
    test::PageHarness harness;
    CCommunicationFormView* page = nullptr;

    // Succeeds only when the page has read its values, so fields can be compared at once. The mark
    // at the end makes writesSinceMark start after loading; trace() still holds the reads made
    // while loading, which some tests examine.
    bool open(const QString& device, model::Family family, int key, const QStringList& args = {})
    {
        harness.registerPage(family, key, [] { return new CCommunicationFormView; });
        if (!harness.open(device, family, args))
            return false;
        page = qobject_cast<CCommunicationFormView*>(harness.page());
        const bool loaded = page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
        harness.simulator().mark();
        return loaded;
    }
    void click(QAbstractButton* b) const
    {
        // A radio button reacts only on its indicator and label, so a click in the middle of a
        // wide one can miss; 8 pixels from the left aims at the indicator.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    void type(QLineEdit* edit, const QString& text) const
    {
        // Ctrl+A and Delete remove the old text, and Tab leaves the field so that the edit is
        // finished before anything is checked.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    QStringList save()
    {
        // Marks first, so the result holds the writes of this save and not earlier ones.
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
};

TEST(CommunicationPage, AStaticClientAddressWritesOnlyItsTwoValuesAndIsCommittedOnDisconnect)
{
    CommunicationPage p;
    ASSERT_TRUE(p.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 271));
    // The simulated device starts with DHCP.
    EXPECT_EQ(p.page->clientAddressMode()->checkedId(), 0);
    EXPECT_FALSE(p.page->clientAddress(0)->isEnabled());
    p.click(p.page->clientAddressMode()->button(1));
    ASSERT_TRUE(p.page->clientAddress(0)->isEnabled());
    p.type(p.page->clientAddress(0), QStringLiteral("192.168.1.50"));
    // Editing alone sends nothing; the values go out with the save, the mode before the address.
    EXPECT_TRUE(p.harness.simulator().writesSinceMark().isEmpty());
    // 192.168.1.50 = 0xC0A80132 = 3232235826; the trace shows the 32-bit word signed.
    EXPECT_EQ(p.save(), (QStringList{"W 10631 0", "W 10633 -1062731470"}));
    EXPECT_FALSE(p.page->isModified());

    // The module takes them when the link closes: the commit is the last word.
    p.harness.simulator().mark();
    p.harness.document()->CloseFrames();
    // Closing may still be going on when CloseFrames returns, so the trace is read only once the
    // document reports itself closed.
    ASSERT_TRUE(p.harness.runUntil([&] { return p.harness.document()->isClosed(); }));
    EXPECT_EQ(p.harness.simulator().writesSinceMark(), QStringList{"W 10455 0"});
}

TEST(CommunicationPage, AnAddressThatIsNoAddressIsNotSaved)
{
    CommunicationPage p;
    ASSERT_TRUE(p.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 271));
    p.click(p.page->clientAddressMode()->button(1));
    // Two of four parts make no address. One bad field holds back the whole save, including the
    // valid change of mode, and the page stays modified.
    p.type(p.page->clientAddress(2), QStringLiteral("192.168"));
    // Messages from before the save must not count.
    p.harness.prompt().clear();
    EXPECT_TRUE(p.save().isEmpty());
    EXPECT_EQ(p.harness.prompt().messages().size(), 1U);
    EXPECT_TRUE(p.page->isModified());
}

TEST(CommunicationPage, TheLanSettingsAreReadInTheirPlaceAndOnlyChangedOnesWritten)
{
    CommunicationPage p;
    ASSERT_TRUE(p.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 271));
    ASSERT_TRUE(p.page->hasLanPort());
    // The LAN settings are read after the modes, before the client's addresses.
    const QStringList trace = p.harness.simulator().trace();
    EXPECT_LT(trace.indexOf(QStringLiteral("R 10632")), trace.indexOf(QStringLiteral("R 10650")));
    EXPECT_LT(trace.indexOf(QStringLiteral("R 10656")), trace.indexOf(QStringLiteral("R 10633")));

    // Changing only the LAN gateway writes it alone.
    p.click(p.page->lanAddressMode()->button(1));
    p.type(p.page->lanAddress(2), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(p.save(), (QStringList{"W 10651 0", "W 10654 167772161"}));
}

TEST(CommunicationPage, ADeviceWithoutALanPortNeverReadsTheLanGroup)
{
    CommunicationPage q;
    // 10651=0 is what the page saves for a static LAN address, so the address field is disabled by
    // the missing port and not by the mode.
    ASSERT_TRUE(q.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 271,
                       {QStringLiteral("--set"), QStringLiteral("10627=15"), QStringLiteral("--set"),
                        QStringLiteral("10651=0")}));
    EXPECT_FALSE(q.page->hasLanPort());
    EXPECT_FALSE(q.page->lanOn()->button(0)->isEnabled());
    EXPECT_FALSE(q.page->lanAddress(2)->isEnabled());
    EXPECT_FALSE(q.harness.simulator().trace().contains(QStringLiteral("R 10650")));
}

TEST(CommunicationPage, FeaturesFollowFamilyFirmwareAndModule)
{
    using F = CCommunicationFormView::Features;
    struct Case
    {
        model::Family family{};
        int firmware{};
        int module{};
        F expected;
    };
    using model::Family;
    // The rows sit on both sides of the limits. For Vantorix4 the second flag needs firmware 737
    // and module 7500 together: 736 with 7500 and 737 with 7499 both miss it by one. KelvraKV7
    // gains its first flag with firmware 107, while Raror3 has all three even with module 0.
    for (const Case& c :
         {Case{Family::Vantorix4, 736, 7500, {true, false, true}},
          Case{Family::Vantorix4, 737, 7499, {true, false, true}},
          Case{Family::Vantorix4, 737, 7500, {true, true, true}},
          Case{Family::Vantorix4, 705, 7500, {false, false, false}},
          Case{Family::KelvraKV7, 106, 9000, {false, false, false}},
          Case{Family::KelvraKV7, 107, 9000, {true, false, false}},
          Case{Family::Vazu, 113, 7500, {true, false, true}},
          Case{Family::Raror2, 150, 7500, {true, false, false}},
          Case{Family::Raror3, 1, 0, {true, true, true}}, Case{Family::Vantorix3, 900, 9000, {}}}) {
        const F f = CCommunicationFormView::FeaturesOf(c.family, c.firmware, c.module);
        EXPECT_EQ(f.radio, c.expected.radio) << int(c.family) << " " << c.firmware << " " << c.module;
        EXPECT_EQ(f.alternativeDns, c.expected.alternativeDns) << int(c.family) << " " << c.firmware;
        EXPECT_EQ(f.push, c.expected.push) << int(c.family) << " " << c.firmware;
    }
    // Each limit belongs to the stronger picture: -91 gives 1 and -90 gives 2. From -60 to -1 it
    // stays at 5, but 0 gives picture 0 and not the strongest.
    for (const auto& [dbm, picture] :
         {std::pair{-91, 1}, {-90, 2}, {-80, 3}, {-70, 4}, {-60, 5}, {-1, 5}, {0, 0}})
        EXPECT_EQ(CCommunicationFormView::SignalPicture(dbm), picture) << dbm;
}

TEST(CommunicationPage, TheStatusShowsTheSignalAndTheRadioSettingsNeedANewerModule)
{
    CommunicationPage p;
    ASSERT_TRUE(p.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 271,
                       {QStringLiteral("--set"), QStringLiteral("10626=7500")}));
    EXPECT_TRUE(p.page->channel()->isEnabled());
    EXPECT_TRUE(p.page->features().alternativeDns);
    // The signal may arrive after the page counts as loaded, so the test waits for the text before
    // comparing it.
    ASSERT_TRUE(p.harness.runUntil([&] { return !p.page->signal()->text().isEmpty(); }));
    EXPECT_EQ(p.page->signal()->text(), QStringLiteral("-62"));
    EXPECT_EQ(p.page->securityKey()->text(), QStringLiteral("918273"));
    p.page->window()->resize(1280, 800);
    test::saveScreenshot(p.page->window(), QStringLiteral("communication-page"));
}

TEST(CommunicationPage, AChannelOutsideOneToElevenIsBroughtToTheNearestEnd)
{
    CommunicationPage p;
    ASSERT_TRUE(p.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 271,
                       {QStringLiteral("--set"), QStringLiteral("10626=7500")}));
    // The value is brought into range when the focus leaves the field, and moving the focus needs
    // an active window.
    QApplication::setActiveWindow(p.page->window());
    for (const auto& [typed, held] : {std::pair{"0", 1}, std::pair{"12", 11}, std::pair{"7", 7}}) {
        QSpinBox* channel = p.page->channel();
        channel->setFocus();
        // Typing replaces the selection; otherwise the digits would join the old value.
        channel->selectAll();
        QTest::keyClicks(channel, QString::fromLatin1(typed));
        p.page->radioMode()->setFocus();
        EXPECT_EQ(channel->value(), held) << typed;
        EXPECT_EQ(channel->text(), QString::number(held)) << typed;
    }
    // Three edits, one write: the save sends the value held at that moment, the last one.
    EXPECT_EQ(p.save(), QStringList{"W 10646 7"});
}

TEST(CommunicationPage, AnOldModuleTakesNoRadioSettingsAndReportsNoSignal)
{
    CommunicationPage old;
    ASSERT_TRUE(old.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 271));
    // Module firmware 210: no radio settings, no signal value.
    EXPECT_FALSE(old.page->channel()->isEnabled());
    EXPECT_FALSE(old.page->radioMode()->isEnabled());
    // Gives a signal value time to arrive; checked at once, an empty field would prove little.
    old.harness.idle(3);
    EXPECT_TRUE(old.page->signal()->text().isEmpty());
}

TEST(CommunicationPage, WpsIsStartedOnlyAfterOk)
{
    CommunicationPage p;
    ASSERT_TRUE(p.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 271));
    p.harness.simulator().mark();
    // The answer is set before the click, because the question is asked and answered while the
    // click is handled.
    p.harness.prompt().answer(platform::Answer::Cancel);
    QTest::mouseClick(p.page->wpsButton(), Qt::LeftButton);
    EXPECT_TRUE(p.harness.simulator().writesSinceMark().isEmpty());
    p.harness.prompt().answer(platform::Answer::Ok);
    QTest::mouseClick(p.page->wpsButton(), Qt::LeftButton);
    // The mark dates from before the Cancel, so the single write also shows that the cancelled
    // attempt sent nothing.
    EXPECT_EQ(p.harness.simulator().writesSinceMark(), QStringList{"W 10623 0"});
}

TEST(CommunicationPage, TheKelvraKV7ReadsAndSavesItsOwnNumbersAndKeepsThemAcrossAReconnect)
{
    CommunicationPage p;
    ASSERT_TRUE(p.open(QStringLiteral("kv7"), model::Family::KelvraKV7, 11));
    // The KV7's module keeps its settings from 1000 on; it has no LAN port,
    // no second DNS server and no push values.
    const QStringList trace = p.harness.simulator().trace();
    const QStringList expected = test::reads({1000, 1004, 1010, 1011, 1012, 1014, 1016, 1018, 1020, 1022,
                                              1038, 1054, 1039, 1040, 1056, 1072, 1074, 1075, 1076, 1077});
    // The slice from the first R 1000 must hold these 20 reads in this order with nothing in
    // between. The position is asserted first, since indexOf gives -1 when the read is missing.
    const qsizetype first = trace.indexOf(QStringLiteral("R 1000"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(trace.mid(first, expected.size()), expected);
    EXPECT_FALSE(p.page->hasLanPort());
    EXPECT_FALSE(p.page->lanOn()->button(0)->isEnabled());
    EXPECT_FALSE(p.page->features().push);
    EXPECT_FALSE(p.page->pushButton()->isEnabled());
    EXPECT_EQ(p.page->clientAddressMode()->checkedId(), 0);

    p.click(p.page->clientAddressMode()->button(1));
    p.type(p.page->clientAddress(0), QStringLiteral("192.168.1.50"));
    EXPECT_EQ(p.save(), (QStringList{"W 1011 0", "W 1014 -1062731470"}));
    EXPECT_FALSE(p.page->isModified());
    // Separates the writes made while closing from those of the save above.
    p.harness.simulator().mark();
    p.harness.document()->CloseFrames();
    ASSERT_TRUE(p.harness.runUntil([&] { return p.harness.document()->isClosed(); }));
    EXPECT_FALSE(p.harness.simulator().writesSinceMark().isEmpty()) << "the commit at disconnect";

    // The simulator keeps running, so the new document reads back what the first one left in the
    // device. Its page has to be looked up, since p.page belongs to the closed document.
    CQorDeviceDoc* again = p.harness.app().OpenDocument(QStringLiteral("Aquarium"), model::Family::KelvraKV7,
                                                        QStringLiteral("Netzwerk"));
    ASSERT_NE(again, nullptr);
    auto* page = qobject_cast<CCommunicationFormView*>(again->views().value(0));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(p.harness.runUntil([&] { return page->isLoaded(); }));
    EXPECT_EQ(page->clientAddressMode()->checkedId(), 1);
    // address() is compared as an unsigned word: 0xC0A80132 is the value that the trace showed as
    // -1062731470.
    EXPECT_EQ(page->clientAddress(0)->address(), 0xC0A80132U);
}

} // namespace
