// The doser's system page: its buttons reach the network settings, the
// firmware update and the accessory bus.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "dosing/system/QorDoser2SystemFormView.h"
#include "settings/network/QorDoser2LanProperties.h"
#include "settings/network/SearchWLan.h"
#include "shell/ChildFrame.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The click runs synchronously: if the button opens a modal dialog, this returns only after that
// dialog has closed. Handlers for dialogs and prompts must therefore be in place before the call.
void click(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// The page pointer stays null until open() has found the form, so a test asserts open() before it
// touches the page.
struct DoserSystemPage
{
    test::PageHarness harness;
    CQorDoser2SystemFormView* page = nullptr;

    // A negative com leaves the harness on its default link. The page is registered before the
    // harness opens the device, because the form is taken from harness.page() straight afterwards,
    // with no separate request for it. True means the form exists and has finished loading.
    bool open(const QStringList& args = {}, int com = -1)
    {
        if (com >= 0)
            harness.useSerialPort(com);
        harness.registerPage(model::Family::Raror2, 200, [] { return new CQorDoser2SystemFormView; });
        if (!harness.open(QStringLiteral("raror2"), model::Family::Raror2, args))
            return false;
        page = qobject_cast<CQorDoser2SystemFormView*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }
};

// The text a block write of parameter `number` carried, without its end mark.
QString writtenText(const QStringList& writes, int number)
{
    // The trailing space keeps a shorter number from matching a longer one: "B 86 " does not match
    // a line that starts with "B 865 ".
    const QString head = QStringLiteral("B %1 ").arg(number);
    for (const QString& line : writes) {
        if (line.startsWith(head)) {
            QByteArray bytes = QByteArray::fromHex(line.mid(head.size()).toLatin1());
            // Every trailing zero byte goes, so padding after the end mark does not count as text
            // either.
            while (bytes.endsWith('\0'))
                bytes.chop(1);
            return QString::fromLatin1(bytes);
        }
    }
    // This differs from an empty string, which is what a block holding nothing but zeros gives.
    return QStringLiteral("<not written>");
}

// 26 letters, 10 digits and 4 capitals make 40 characters; a cut after 32 leaves "6789ABCD" for
// the second part.
const QString kFortyCharacters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");

TEST(DoserSystemPage, SearchPickAWpa2NetworkAndAFortyCharacterKeyGoesOutInTwoParts)
{
    DoserSystemPage s;
    // The network search needs a link that is not the doser's own network.
    ASSERT_TRUE(s.open({}, 43));
    ASSERT_TRUE(s.page->networkButton()->isEnabled());
    test::saveScreenshot(s.page->formWidget(), QStringLiteral("doser-system-page"));
    bool searched = false;
    QStringList writes;
    // Both handlers are registered from the outside in: this one before the page's button is
    // clicked, the one for the search before the search button is clicked inside the dialog.
    test::onNextModal<CQorDoser2LanProperties>([&](CQorDoser2LanProperties* lan) {
        test::onNextModal<CSearchWLan>([&](CSearchWLan* search) {
            searched = true;
            // The WPA2 network is the second of the list; the first is preselected.
            EXPECT_EQ(search->list()->itemText(1), QStringLiteral("Home( WPA2PSK/ TKIPAES)"));
            search->list()->setFocus();
            QTest::keyClick(search->list(), Qt::Key_Home);
            QTest::keyClick(search->list(), Qt::Key_Down);
            EXPECT_EQ(search->list()->currentIndex(), 1);
            click(search->buttons()->button(QDialogButtonBox::Ok));
        });
        click(lan->searchButton());
        EXPECT_EQ(lan->networkName()->text(), QStringLiteral("Home"));
        EXPECT_EQ(lan->encryption()->currentText(), QStringLiteral("WPA2PSK"));
        lan->key()->setFocus();
        QTest::keyClick(lan->key(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(lan->key(), kFortyCharacters);
        // The mark is set directly before saving, so that writes holds what the save caused and
        // nothing from the search.
        s.harness.simulator().mark();
        click(lan->saveButton());
        writes = s.harness.simulator().writesSinceMark();
    });
    click(s.page->networkButton());
    // The checks on the search sit inside a handler, so without this flag a search that never
    // opened would leave them unrun and unnoticed.
    EXPECT_TRUE(searched);
    EXPECT_EQ(writtenText(writes, 865), kFortyCharacters.left(32));
    EXPECT_EQ(writtenText(writes, 881), kFortyCharacters.mid(32));
    EXPECT_EQ(writtenText(writes, 855), QStringLiteral("Home"));
}

TEST(DoserSystemPage, EarlyFirmwareOpensTheNetworkSettingsByItselfOnce)
{
    // 102 is the last version here for which the dialog opens by itself, 103 the first for which
    // it does not.
    for (const int firmware : {102, 103}) {
        SCOPED_TRACE(firmware);
        DoserSystemPage s;
        // Every network dialog that opens is closed and counted, a second one too.
        test::EveryModal<CQorDoser2LanProperties> closer([](CQorDoser2LanProperties* lan) { lan->reject(); });
        ASSERT_TRUE(s.open({"--firmware", QString::number(firmware)}));
        // Only 102 waits for a dialog; for 103 the condition would never come true and the wait
        // would end in failure.
        if (firmware == 102) {
            EXPECT_TRUE(s.harness.runUntil([&closer] { return closer.count() > 0; }));
        }
        // The page's later ticks open it no more.
        s.harness.idle(10);
        EXPECT_EQ(closer.count(), firmware == 102 ? 1 : 0);
    }
}

TEST(DoserSystemPage, TheFirmwareButtonQueuesTheDevicesOwnUpdate)
{
    DoserSystemPage s;
    int warned = 0;
    // Both hooks are replaced before the page opens. Answering true lets the update go ahead, and
    // the counter shows that the user was asked exactly once.
    s.harness.app().confirmFirmwareUpdate = [&warned](CQorDeviceFormView&) {
        ++warned;
        return true;
    };
    s.harness.app().runFirmwareUpdate = [](CQorDeviceFormView&) { return true; };
    ASSERT_TRUE(s.open());
    s.page->ShowValues();
    ASSERT_TRUE(s.page->firmwareButton()->isEnabled());
    s.harness.simulator().mark();
    click(s.page->firmwareButton());
    EXPECT_EQ(warned, 1);
    // The click only leaves the page as the pending update; nothing has been written to the device
    // by then.
    EXPECT_EQ(s.harness.app().pendingFirmwareUpdate(), s.page);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
}

TEST(DoserSystemPage, BusResetAsksThenWritesAndCloses)
{
    DoserSystemPage s;
    ASSERT_TRUE(s.open());
    // The answer is laid ready first, because the question comes up while the click is still
    // running.
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    click(s.page->resetButton());
    EXPECT_EQ(s.harness.prompt().askedIds(), std::vector<int>{740});
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10802 0"});
    // The guarded pointer becomes null when the page is destroyed, so the wait below can go on
    // asking after the deletion.
    QPointer<CQorDeviceFormView> p = s.page;
    EXPECT_TRUE(s.harness.runUntil([&p] {
        // Deferred deletions are delivered here explicitly, since they may otherwise stay queued
        // while the test spins its own loop. The null check must come first in the condition,
        // before the frame is asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return p.isNull() || p->frame() == nullptr || !p->frame()->isVisible();
    }));
}

} // namespace
