// The e-mail notifications that a controller sends itself, against the simulator.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "model/QorDevice.h"
#include "settings/notifications/EditEmailVantorix.h"
#include "settings/notifications/EmailEntryList.h"
#include "settings/notifications/EmailVantorixFormView.h"
#include "settings/notifications/Vantorix4EmailFormView.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/IpAddressEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

namespace {

// The hex of a text as the trace shows a block write.
QString hex(const QString& text)
{
    // Latin-1 gives one byte, and so two lower-case hex digits, per character: "Alarm" becomes
    // 416c61726d. No end mark is added, so the tests spell the single NUL of an empty text as 00
    // themselves.
    return QString::fromLatin1(text.toLatin1().toHex());
}

// One simulated controller with its e-mail page open. The other helpers dereference page, so
// open() has to come first.
struct EmailPage
{
    test::PageHarness harness;
    // Null until open() has found the page in the harness.
    CEmailVantorixFormView* page = nullptr;

    // Returns true only when the page has also finished its first read. On false, page may still
    // be set, which the test of the failed read relies on.
    bool open(bool vantorix4, const QStringList& args = {})
    {
        const model::Family family = vantorix4 ? model::Family::Vantorix4 : model::Family::Vantorix3;
        // The return type is spelled out because the two branches return different pointer types,
        // which a lambda cannot deduce.
        harness.registerPage(family, vantorix4 ? 299 : 49, [vantorix4]() -> CQorDeviceFormView* {
            if (vantorix4)
                return new CVantorix4EmailFormView;
            return new CEmailVantorixFormView;
        });
        if (!harness.open(vantorix4 ? QStringLiteral("vantorix4") : QStringLiteral("vantorix3"), family,
                          args))
            return false;
        // Set before the wait, so that a test can still look at a page whose read did not finish.
        page = qobject_cast<CEmailVantorixFormView*>(harness.page());
        const bool loaded = page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
        // The traffic of the opening is left behind the mark, so a test counts only what it causes
        // itself.
        harness.simulator().mark();
        return loaded;
    }
    void click(QAbstractButton* b) const
    {
        // Check boxes and radio buttons react only over their mark and label. The middle of a wide
        // one can miss both, so the click goes near the left edge.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // Replaces the text by the keyboard, then leaves the field with Tab. Leaving matters: the
    // port, for one, is checked only then.
    void type(QLineEdit* edit, const QString& text) const
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    void selectRow(int row) const
    {
        widgets::CGridListCtrlEx* grid = page->entryList()->grid();
        // visualRect() is in viewport coordinates, so the click has to go to the viewport and not
        // to the grid itself.
        const QRect r = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Returns the writes of this one save: the mark drops the earlier ones, and idle() gives the
    // writes time to go out before they are collected.
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
    // Reads the page again, as a full refresh does.
    bool reread()
    {
        page->RequestFullRefresh();
        harness.idle(3);
        return page->isLoaded();
    }
};

// Two entries, in slots 0 and 2 of the Vantorix 3 (slot bases 0 and 60).
const QStringList kTwoEntries = {
    "--set", "4050=anna@example.de", "--set", "4051=Wasser", "--set", "4061=1026", "--set", "4062=90",
    "--set", "4110=ben@example.de",  "--set", "4111=Alarm",  "--set", "4121=1024", "--set", "4123=1"};

// Deleting the first of two entries moves the second from slot 2 to slot 0, and the other four
// slots are cleared, so the gap between them disappears on the device.
TEST(DeviceEmailPage, FreeSlotsAreSkippedAndAChangedListIsWrittenFromTheFirstSlot)
{
    EmailPage p;
    ASSERT_TRUE(p.open(false, kTwoEntries));
    ASSERT_EQ(p.page->entries().size(), 2U);
    EXPECT_EQ(p.page->slotCount(), 5);
    widgets::CGridListCtrlEx* grid = p.page->entryList()->grid();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("anna@example.de"));
    // One number holds condition and timing: 1026 = 4 * 256 + 2 is "Alarm" with "zyklisch", and
    // the 1024 of the other entry is 4 * 256 + 0, "gerade neu".
    EXPECT_EQ(grid->cellText(0, 3), QStringLiteral("Alarm - zyklisch"));
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("Alarm - gerade neu"));
    // Slot 2 starts 60 after slot 0, so its flag is 4063 + 60 = 4123, set to 1 above.
    EXPECT_EQ(p.page->entries()[1].entryFlag, 1);
    // No row is selected yet, and the test button needs one.
    EXPECT_FALSE(p.page->entryList()->testButton()->isEnabled());
    EXPECT_FALSE(p.page->loginBox()->isChecked());
    EXPECT_FALSE(p.page->userName()->isEnabled());
    test::saveScreenshot(p.harness.window() != nullptr ? p.harness.window() : p.page,
                         QStringLiteral("device-email-vantorix3"));

    // The test sends the row's position, not its slot.
    p.selectRow(1);
    ASSERT_TRUE(p.page->entryList()->testButton()->isEnabled());
    p.click(p.page->entryList()->testButton());
    // Ben is in slot 2 but in row 1, so the 1 tells the two apart.
    EXPECT_EQ(p.harness.simulator().writesSinceMark(), QStringList{"W 10454 1"});

    p.selectRow(0);
    p.click(p.page->entryList()->deleteButton());
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_TRUE(p.page->isModified());
    // The selection went with the deleted row, so there is nothing to edit until a row is picked
    // again.
    EXPECT_FALSE(p.page->entryList()->editButton()->isEnabled());
    // An empty text goes as a single NUL.
    QStringList expected = {"B 4050 " + hex("ben@example.de"), "B 4051 " + hex("Alarm"), "B 4052 00"};
    // The subject takes two segments, 4051 and 4052, and the text the eight from 4053 to 4060.
    // Empty segments are sent as well, which overwrites whatever the slot held before.
    for (int n = 4053; n <= 4060; ++n)
        expected << QStringLiteral("B %1 00").arg(n);
    // Ben's own values move with him. Anna's 90 in 4062 has to be overwritten with 0, or it would
    // stay behind in his entry.
    expected << "W 4061 1024"
             << "W 4062 0"
             << "W 4063 1";
    // An unused slot gets two writes: an empty recipient and a 0 for condition and timing. For b =
    // 60 these are 4110 and 4121, Ben's old place, so he is not listed twice.
    for (int b : {30, 60, 90, 120})
        expected << QStringLiteral("B %1 00").arg(4050 + b) << QStringLiteral("W %1 0").arg(4061 + b);
    EXPECT_EQ(p.save(), expected);
    EXPECT_FALSE(p.page->isModified());

    // Reading again shows what the simulator stored, not what the page still remembered.
    ASSERT_TRUE(p.reread());
    ASSERT_EQ(p.page->entries().size(), 1U);
    EXPECT_EQ(p.page->entries()[0].recipient, QStringLiteral("ben@example.de"));
}

// An entry confirmed as it was, or changed and changed back, is no change:
// nothing is asked or written; a real change writes the list.
TEST(DeviceEmailPage, AnEntryConfirmedUnchangedOrChangedBackLeavesThePageUnmodified)
{
    EmailPage p;
    ASSERT_TRUE(p.open(false, kTwoEntries));
    // Opens the first entry and confirms it, with a new subject if one is given. A null string
    // stands for pressing OK without touching anything.
    const auto editSubject = [&](const QString& subject) {
        p.selectRow(0);
        // Has to be set up before the click below, which opens the modal dialog and returns only
        // after it has closed.
        test::onNextModal<CEditEmailVantorix>([subject](CEditEmailVantorix* d) {
            if (!subject.isNull()) {
                d->subjectEdit()->setFocus();
                // Selects the stored subject, so that the typed one replaces it instead of being
                // added to it.
                QTest::keyClick(d->subjectEdit(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(d->subjectEdit(), subject);
            }
            QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        p.click(p.page->entryList()->editButton());
    };
    editSubject(QString());
    EXPECT_FALSE(p.page->isModified()) << "confirmed as it was";
    editSubject(QStringLiteral("Abend"));
    // The page compares contents with what the device holds, so the three edits in a row give
    // unmodified, modified and unmodified again.
    EXPECT_TRUE(p.page->isModified());
    editSubject(QStringLiteral("Wasser"));
    EXPECT_FALSE(p.page->isModified()) << "changed back";
    EXPECT_TRUE(p.save().isEmpty());

    editSubject(QStringLiteral("Abend"));
    EXPECT_TRUE(p.save().contains("B 4051 " + hex("Abend")));
    EXPECT_FALSE(p.page->isModified());
    editSubject(QStringLiteral("Wasser"));
    // "Wasser" was the subject at the start, but the save made "Abend" the one to compare with, so
    // the old text is now a change.
    EXPECT_TRUE(p.page->isModified()) << "what was saved is what the device holds";
}

// The steps build on each other: each save makes its values the new basis of comparison, and the
// next expected list names only what was changed since. Moving a step changes the lists after it.
TEST(DeviceEmailPage, OnlyChangedAccountFieldsAreWritten)
{
    EmailPage p;
    // The 0 in 4031 selects the server by name. The 4 in 4033 ticks both the login and the
    // encryption box.
    ASSERT_TRUE(p.open(false, {"--set", "4033=4", "--set", "4031=0"}));
    EXPECT_TRUE(p.page->nameChoice()->isChecked());
    EXPECT_TRUE(p.page->serverName()->isEnabled());
    EXPECT_FALSE(p.page->serverAddress()->isEnabled());
    EXPECT_TRUE(p.page->loginBox()->isChecked());
    EXPECT_TRUE(p.page->encryptionBox()->isChecked());
    EXPECT_TRUE(p.page->encryptionBox()->isEnabled()); // firmware 650

    // "Standard" has nothing to do while the port is the standard one.
    EXPECT_FALSE(p.page->standardPort()->isEnabled());
    // Typed away and given back with "Standard", the port is as the device holds it.
    p.type(p.page->port(), QStringLiteral("587"));
    p.click(p.page->standardPort());
    // Going to 587 and back to 25 ends where it began, so neither a change nor a write is left.
    EXPECT_FALSE(p.page->isModified());
    EXPECT_TRUE(p.save().isEmpty());
    p.type(p.page->port(), QStringLiteral("587"));
    EXPECT_EQ(p.save(), QStringList{"W 4032 587"});
    // The port now differs from the standard one, so the button has something to do again.
    ASSERT_TRUE(p.page->standardPort()->isEnabled());
    p.click(p.page->standardPort());
    EXPECT_FALSE(p.page->standardPort()->isEnabled());
    EXPECT_EQ(p.save(), QStringList{"W 4032 25"});

    // Turning the login off clears the encryption too.
    p.click(p.page->loginBox());
    EXPECT_FALSE(p.page->encryptionBox()->isChecked());
    EXPECT_FALSE(p.page->userName()->isEnabled());
    EXPECT_FALSE(p.page->password()->isEnabled());
    // Both boxes share 4033, so clearing the two takes one write.
    EXPECT_EQ(p.save(), QStringList{"W 4033 0"});

    // The address option: 10.0.0.5 = 167772165.
    p.click(p.page->addressChoice());
    p.type(p.page->serverAddress(), QStringLiteral("10.0.0.5"));
    // 10 * 16777216 + 5 = 167772165, the first part of the address being the highest byte. The
    // server name was not touched and is not sent.
    EXPECT_EQ(p.save(), QStringList{"W 4031 167772165"});
    // The name option stores 0 as the address.
    p.click(p.page->nameChoice());
    p.type(p.page->serverName(), QStringLiteral("mail.example.de"));
    // Two values changed, the name and the address that it replaces, and they go out in the order
    // of their numbers.
    EXPECT_EQ(p.save(), (QStringList{"B 4030 " + hex("mail.example.de"), "W 4031 0"}));

    // Letters are typed, and refused when the port is left: it shows what
    // it had again, and nothing is sent.
    const std::size_t told = p.harness.prompt().messages().size();
    p.type(p.page->port(), QStringLiteral("2x5"));
    QApplication::processEvents(); // told once the field is left
    // 25 is the port of the last save that changed it, not the 587 typed earlier.
    EXPECT_EQ(p.page->port()->text(), QStringLiteral("25"));
    // Counted from the number before typing, so exactly one message belongs to this refusal.
    ASSERT_EQ(p.harness.prompt().messages().size(), told + 1);
    EXPECT_EQ(p.harness.prompt().messages().back().text,
              QStringLiteral("Geben Sie eine positive ganze Zahl ein."));
    EXPECT_FALSE(p.page->isModified());
    EXPECT_TRUE(p.save().isEmpty());

    // A port beyond 16 bits is refused, and nothing is sent.
    p.type(p.page->port(), QStringLiteral("70000"));
    // 70000 is above 65535 but made of digits only. Unlike the letters it stays in the field as a
    // change, so the page is still modified after a save that sent nothing.
    EXPECT_TRUE(p.save().isEmpty());
    EXPECT_TRUE(p.page->isModified());
}

// The server named, not addressed: a change only while the device has an
// address; the options clicked there and back leave nothing to write.
TEST(DeviceEmailPage, TheServerNamedIsAChangeOnlyWhereTheDeviceHasAnAddress)
{
    {
        // The block ends this page and its simulator before the second one below is opened.
        EmailPage p;
        ASSERT_TRUE(p.open(false, {"--set", "4031=0"}));
        ASSERT_TRUE(p.page->nameChoice()->isChecked());
        p.click(p.page->nameChoice());
        EXPECT_FALSE(p.page->isModified()) << "named as it was";
        p.click(p.page->addressChoice());
        // Choosing the address option counts as a change at once, before an address has been
        // typed.
        EXPECT_TRUE(p.page->isModified());
        p.click(p.page->nameChoice());
        EXPECT_FALSE(p.page->isModified()) << "named again";
        EXPECT_TRUE(p.save().isEmpty());
    }
    EmailPage p;
    ASSERT_TRUE(p.open(false, {"--set", "4031=167772165"}));
    ASSERT_TRUE(p.page->addressChoice()->isChecked());
    p.click(p.page->nameChoice());
    EXPECT_TRUE(p.page->isModified());
    // The name itself is as the device holds it, so only the address is written.
    EXPECT_EQ(p.save(), QStringList{"W 4031 0"});
}

TEST(DeviceEmailPage, TheAddressInUseIsShownOnLiveTicks)
{
    EmailPage p;
    ASSERT_TRUE(p.open(false));
    // The address is waited for, since a finished first read does not yet mean that a live tick
    // has brought it.
    ASSERT_TRUE(p.harness.runUntil([&] { return p.page->addressInUse()->text() == "192.168.1.1"; }));
    // Disabled, as the field only shows a value and takes no input.
    EXPECT_FALSE(p.page->addressInUse()->isEnabled());
}

// A list that was read only in part must not become the basis of a save: saving clears the slots
// that are not in the list, and so would delete entries that were merely not read.
TEST(DeviceEmailPage, AFailedReadKeepsTheListAndNothingIsWritten)
{
    EmailPage p;
    // Set before open(), so that the missing answer is given up after a short wait.
    p.harness.setTimeout(200);
    // Slot 2's second subject segment goes unanswered.
    ASSERT_FALSE(p.open(false, kTwoEntries + QStringList{"--fault", "mute=4112"}));
    // Shows that open() failed at the reading and not earlier, when there would be no page to look
    // at.
    ASSERT_NE(p.page, nullptr);
    EXPECT_FALSE(p.page->isLoaded());
    // Slot 0 has an entry that can be read, yet it is not shown on its own.
    EXPECT_TRUE(p.page->entries().empty());
    EXPECT_TRUE(p.save().isEmpty());
}

// The changed list must survive a save that the controller does not answer, so that the user can
// save again.
TEST(DeviceEmailPage, AnUnansweredEntryWriteIsToldOnceAndThePageStaysModified)
{
    EmailPage p;
    p.harness.setTimeout(200);
    ASSERT_TRUE(p.open(false, kTwoEntries));
    p.selectRow(0);
    p.click(p.page->entryList()->deleteButton());
    ASSERT_TRUE(p.page->isModified());
    // Drops earlier messages, so the count below covers the save alone.
    p.harness.prompt().clear();
    // The first write of the list is the recipient text of slot 0.
    p.harness.simulator().pause();
    p.save();
    // The full list is the 22 writes of the first test: 14 for slot 0 and two for each of the
    // other four slots. One message means that the failure is not told write by write.
    EXPECT_EQ(p.harness.prompt().messages().size(), 1U);
    EXPECT_TRUE(p.page->isModified());
    p.harness.simulator().resume();
}

// Writing entries alone does not touch 10456. A changed account field adds one write to it, after
// all the others.
TEST(DeviceEmailPage, TheVantorix4TellsTheControllerOnlyAboutAccountChanges)
{
    EmailPage p;
    ASSERT_TRUE(p.open(true, {"--set", "10626=6400", "--set", "4600=anna@example.de", "--set", "4776=258"}));
    EXPECT_FALSE(p.page->loginBox()->isVisible());
    test::saveScreenshot(p.page, QStringLiteral("device-email-vantorix4"));
    // This page shows no login box, so the account fields do not wait for one to be ticked.
    EXPECT_TRUE(p.page->userName()->isEnabled());
    EXPECT_TRUE(p.page->password()->isEnabled());
    ASSERT_EQ(p.page->slotCount(), 4);
    ASSERT_EQ(p.page->entries().size(), 1U);
    // 258 = 1 * 256 + 2: condition 1 is "Immer", and timing 2 is "zyklisch" as on the Vantorix 3.
    EXPECT_EQ(p.page->entries()[0].GetConditionText(), QStringLiteral("Immer - zyklisch"));

    // An entry alone: the slots, no 10456. Slot c has base 3c.
    auto slotsWritten = [](const QStringList& written) {
        QStringList numbers;
        for (const QString& line : written)
            numbers << line.section(QLatin1Char(' '), 0, 1);
        return numbers;
    };
    QStringList slots;
    slots << "B 4600"
          << "B 4616"
          << "B 4632";
    // The text segments start at 4648 and lie 16 apart, so the last of the eight is 4760.
    for (int k = 0; k < 8; ++k)
        slots << QStringLiteral("B %1").arg(4648 + 16 * k);
    slots << "W 4776"
          << "W 4777"
          << "W 4778";
    // Slots 1 to 3 are unused and get the same two writes as on the Vantorix 3, here 4603 and 4779
    // for slot 1.
    for (int b : {3, 6, 9})
        slots << QStringLiteral("B %1").arg(4600 + b) << QStringLiteral("W %1").arg(4776 + b);

    p.selectRow(0);
    test::onNextModal<CEditEmailVantorix>([](CEditEmailVantorix* d) {
        d->subjectEdit()->setFocus();
        QTest::keyClicks(d->subjectEdit(), QStringLiteral("Abend"));
        d->accept();
    });
    p.click(p.page->entryList()->editButton());
    // The lists must be equal, so an additional W 10456 would fail here.
    EXPECT_EQ(slotsWritten(p.save()), slots);

    p.type(p.page->password(), QStringLiteral("geheim"));
    p.selectRow(0);
    p.click(p.page->entryList()->deleteButton());
    const QStringList written = p.save();
    // The password in 10684 comes first, then the four emptied slots, and 10456 last, when the
    // values before it have already been sent.
    const QStringList expected = {"B 10684", "B 4600", "W 4776", "B 4603", "W 4779",
                                  "B 4606",  "W 4782", "B 4609", "W 4785", "W 10456"};
    EXPECT_EQ(slotsWritten(written), expected);
    // last() may not be called on an empty list, so the test has to stop here in that case.
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.last(), QStringLiteral("W 10456 0"));

    ASSERT_TRUE(p.reread());
    EXPECT_TRUE(p.page->entries().empty());
    EXPECT_EQ(p.page->password()->text(), QStringLiteral("geheim"));

    // A new entry and account, then a new connection: the controller kept them.
    test::onNextModal<CEditEmailVantorix>([](CEditEmailVantorix* d) {
        d->recipientEdit()->setFocus();
        QTest::keyClicks(d->recipientEdit(), QStringLiteral("ben@example.de"));
        d->subjectEdit()->setFocus();
        QTest::keyClicks(d->subjectEdit(), QStringLiteral("Nacht"));
        d->accept();
    });
    p.click(p.page->entryList()->newButton());
    p.type(p.page->senderName(), QStringLiteral("Riffbecken"));
    ASSERT_FALSE(p.save().isEmpty());
    // The page in p goes with the closed document. Everything after this uses the page of the
    // newly opened one.
    p.harness.document()->CloseFrames();
    // Closing may still be going on when CloseFrames() returns, so its end is waited for before
    // the device is opened again.
    ASSERT_TRUE(p.harness.runUntil([&] { return p.harness.document()->isClosed(); }));
    CQorDeviceDoc* again = p.harness.app().OpenDocument(QStringLiteral("Aquarium"), model::Family::Vantorix4,
                                                        QStringLiteral("Email-Benachrichtigung (Vantorix)"));
    ASSERT_NE(again, nullptr);
    // value(0) gives null for an empty list, where at(0) would be invalid. A page of another type
    // gives null too.
    auto* page = qobject_cast<CEmailVantorixFormView*>(again->views().value(0));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(p.harness.runUntil([&] { return page->isLoaded(); }));
    ASSERT_EQ(page->entries().size(), 1U);
    EXPECT_EQ(page->entries()[0].recipient, QStringLiteral("ben@example.de"));
    EXPECT_EQ(page->entries()[0].subject, QStringLiteral("Nacht"));
    EXPECT_EQ(page->senderName()->text(), QStringLiteral("Riffbecken"));
    // The password was written two saves ago, and the later save of the sender name left it alone.
    EXPECT_EQ(page->password()->text(), QStringLiteral("geheim"));
}

// An entry sent cyclically every 1:30 while its condition holds.
CEmailVantorix cyclicEntry()
{
    CEmailVantorix entry;
    entry.condition = 1;
    entry.timing = 2;
    // 90 minutes appear in the editor as 1:30.
    entry.minutes = 90;
    return entry;
}

// The condition decides which timings are offered, and the timing decides whether a time is asked
// for. The dialog works on the caller's entry by pointer, so entry is declared first and outlives
// it.
TEST(DeviceEmailEditor, TimingsAndTimeFollowTheCondition)
{
    CEmailVantorix entry = cyclicEntry();
    CEditEmailVantorix d(nullptr, &entry);
    // Without this the isVisible() checks below would be false for every child, whatever the
    // dialog decided.
    d.show();
    // Reads the list afresh at each call, since a new condition changes its entries.
    auto items = [&] {
        QStringList texts;
        for (int i = 0; i < d.timingList()->count(); ++i)
            texts << d.timingList()->itemText(i);
        return texts;
    };
    EXPECT_EQ(items(), (QStringList{"zyklisch", "zu best. Zeit"}));
    EXPECT_EQ(d.timeLabel()->text(), QStringLiteral("Sendeintervall"));
    EXPECT_EQ(d.timePicker()->time(), QTime(1, 30));
    d.conditionList()->setCurrentIndex(d.conditionList()->findData(4));
    EXPECT_EQ(items(), (QStringList{"zyklisch", "zu best. Zeit", "gerade neu", "gerade vorüber"}));
    // Entry 2 is "gerade neu", which is sent at the moment it happens and needs no time. The
    // position is not the stored value: that one is 0, as in the 1024 of the first test.
    d.timingList()->setCurrentIndex(2);
    EXPECT_FALSE(d.timePicker()->isVisible());
    d.conditionList()->setCurrentIndex(0);
    // Condition 0 has no timing at all, so list, label and picker have nothing to ask.
    EXPECT_FALSE(d.timingList()->isVisible());
    EXPECT_FALSE(d.timeLabel()->isVisible());
    d.accept();
    EXPECT_EQ(entry.condition, 0);
    EXPECT_EQ(entry.timing, 3); // no timing chosen
}

// The send interval ("H:mm") takes every digit typed into its hours and
// shows the nearest limit when it is left, by OK or by Enter: 999 typed over
// the hours of 1:30 is 99 hours and 9 minutes, which is 23:09.
TEST(DeviceEmailEditor, TheIntervalTakesEveryDigitAndShowsTheNearestLimit)
{
    // One way of typing into the interval and leaving it, with the minutes expected in the entry.
    // Each case starts from 1:30.
    struct Case
    {
        double at; // the hours near 0, the minutes near 1
        const char* digits;
        Qt::Key leave; // Tab, Enter (which also takes OK), or none and OK at once
        int minutes;
    };
    // 75 typed over the minutes is held at 59 and gives 1:59, or 119 minutes. 24 over the hours is
    // held at 23 and keeps the 30 minutes, which gives 1410.
    for (const Case& c :
         {Case{0.05, "999", Qt::Key_unknown, 23 * 60 + 9}, Case{0.05, "999", Qt::Key_Return, 23 * 60 + 9},
          Case{0.05, "999", Qt::Key_Tab, 23 * 60 + 9}, Case{0.95, "75", Qt::Key_unknown, 60 + 59},
          Case{0.05, "24", Qt::Key_Return, 23 * 60 + 30}}) {
        // Names the case in a failure message, as all cases share the same lines.
        SCOPED_TRACE(std::string(c.digits) + " " + std::to_string(c.leave));
        CEmailVantorix entry = cyclicEntry();
        CEditEmailVantorix d(nullptr, &entry);
        d.show();
        d.activateWindow();
        // Keyboard focus needs an active window, and leaving the field is part of what is tested.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTimeEdit* picker = d.timePicker();
        ASSERT_EQ(d.timeLabel()->text(), QStringLiteral("Sendeintervall"));
        // The picker holds a line edit of its own. The click goes there, so that it lands on the
        // hours or the minutes.
        QLineEdit* line = picker->findChild<QLineEdit*>();
        // The click position is a share of the width of the text, so it meets the intended section
        // in any font.
        const int width = QFontMetrics(line->font()).horizontalAdvance(line->text());
        QTest::mouseClick(
            line, Qt::LeftButton, {},
            QPoint(line->contentsRect().left() + 4 + static_cast<int>(c.at * width), line->height() / 2));
        QTest::keyClicks(picker, QLatin1String(c.digits));
        if (c.leave != Qt::Key_unknown)
            QTest::keyClick(picker, c.leave);
        // Enter has already confirmed the dialog, so OK is clicked only in the other cases.
        if (c.leave != Qt::Key_Return)
            QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(entry.minutes, c.minutes);
        // The picker itself must show the limited time as well, not only the entry.
        EXPECT_EQ(picker->time().toString(QStringLiteral("H:mm")),
                  QTime(c.minutes / 60, c.minutes % 60).toString(QStringLiteral("H:mm")));
    }
}

// The text has room for 256 characters, and 240 of them leave the 16 that the counter shows.
TEST(DeviceEmailEditor, MacrosFitTheRoomAndTheCounterCountsDown)
{
    CEmailVantorix entry;
    entry.text = QString(240, QLatin1Char('x'));
    CEditEmailVantorix d(nullptr, &entry);
    d.show();
    test::saveScreenshot(&d, QStringLiteral("device-email-editor"));
    EXPECT_EQ(d.counter()->text(), QStringLiteral("16 Zeichen stehen Ihnen noch zur Verfügung"));
    d.macroList()->setCurrentIndex(0); // longer than 16 characters
    d.textEdit()->moveCursor(QTextCursor::End);
    QTest::mouseClick(d.insertButton(), Qt::LeftButton);
    // The macro is left out as a whole when it does not fit; no part of it is inserted.
    EXPECT_EQ(d.textEdit()->toPlainText().size(), 240);
    // Eight characters and the line break make 9, which fits into the 16.
    d.macroList()->setCurrentIndex(11); // "$$EHMF$$" and a line break
    QTest::mouseClick(d.insertButton(), Qt::LeftButton);
    EXPECT_TRUE(d.textEdit()->toPlainText().contains(QStringLiteral("$$EHMF$$")));

    // A 70-character subject is held at 64, and spaces around it go on OK.
    d.subjectEdit()->setFocus();
    QTest::keyClicks(d.subjectEdit(), QStringLiteral("  ") + QString(70, QLatin1Char('s')));
    // The two leading spaces count towards the 64, so only 62 of the letters get in.
    EXPECT_EQ(d.subjectEdit()->text().size(), 64);
    d.accept();
    // Trimming happens after the limit was applied: 64 less the two spaces leaves 62, not 64.
    EXPECT_EQ(entry.subject, QString(62, QLatin1Char('s')));
}

} // namespace
