// The SMS module page, its message editor, the PUK entry and the modem
// terminal, against the simulator: the module on a controller's accessory bus
// and as a station of its own at bus address 34.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"
#include "support/ScopedLocale.h"

#include "model/QorDevice.h"
#include "settings/notifications/EditSMS.h"
#include "settings/notifications/EmailEntryList.h"
#include "settings/notifications/EnterPUK.h"
#include "settings/notifications/SMS.h"
#include "settings/notifications/SMSDiagnosis.h"
#include "settings/notifications/SMSModuleFormView.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The trace line expected for a text write: number, then the Latin-1 bytes in hex.
// textWrite(63110, "Alarm") gives "B 63110 416c61726d". An empty text is sent as a single zero
// byte, so it ends in "00".
QString textWrite(int number, const QString& text)
{
    const QByteArray bytes = text.isEmpty() ? QByteArray(1, '\0') : text.toLatin1();
    return QStringLiteral("B %1 %2").arg(number).arg(QString::fromLatin1(bytes.toHex()));
}

// Drives the page through a harness of its own. `page` is borrowed, not owned: it belongs to the
// open document, and reconnect() replaces it. Widgets taken from it earlier must not be used after
// that.
struct SmsPage
{
    test::PageHarness harness;
    CSMSModuleFormView* page = nullptr;
    // Kept by open() so that reconnect() asks for the same family. A test that opens the harness
    // by hand leaves it at Vantorix 4.
    model::Family family = model::Family::Vantorix4;

    // False means that the harness did not open, the page has another type, or it did not finish
    // loading in time. Tests assert on it before they touch `page`.
    bool open(model::Family f, const QStringList& args = {})
    {
        family = f;
        const bool v4 = f == model::Family::Vantorix4;
        // The factory has to be registered before the harness opens the document, as the page is
        // created while opening.
        harness.registerPage(f, v4 ? 302 : 54, [] { return new CSMSModuleFormView; });
        if (!harness.open(v4 ? QStringLiteral("vantorix4") : QStringLiteral("vantorix3"), f, args))
            return false;
        page = qobject_cast<CSMSModuleFormView*>(harness.page());
        // The null check comes first, so the lambda never follows a null page.
        const bool loaded = page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
        // The mark is set after loading, so later checks see the traffic of the test's own steps
        // and not that of the first read.
        harness.simulator().mark();
        return loaded;
    }
    // Closes the document and opens the page again on a new connection to the same device.
    bool reconnect()
    {
        // The old document has to be closed completely before the same device is opened again.
        // What the page shows afterwards was therefore read from the device and not left over in
        // memory.
        harness.document()->CloseFrames();
        if (!harness.runUntil([&] { return harness.document()->isClosed(); }))
            return false;
        CQorDeviceDoc* doc =
            harness.app().OpenDocument(QStringLiteral("Aquarium"), family, QStringLiteral("SMS-Modul"));
        if (doc == nullptr)
            return false;
        page = qobject_cast<CSMSModuleFormView*>(doc->views().value(0));
        // Unlike open(), this sets no mark: a check on the trace after a reconnect needs its own,
        // which save() sets.
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }
    // Returns what one save sends. The mark comes before the request and the trace is read after
    // idling, when the page has had its chance to write.
    QStringList save()
    {
        harness.simulator().mark();
        page->RequestWrite();
        harness.idle();
        return writesSinceMark();
    }
    // The writes since the mark without the status refresh's selections: a
    // selection the next request of which reads a status value.
    QStringList writesSinceMark()
    {
        // Works on the full trace, reads included, since whether a selection counts depends on the
        // line after it. "W 10805 3", "R 62059", "W 10805 3", "W 60086 0" becomes "W 10805 3", "W
        // 60086 0".
        const QStringList trace = harness.simulator().traceSinceMark();
        QStringList writes;
        for (qsizetype i = 0; i < trace.size(); ++i) {
            const QString& line = trace.at(i);
            if (line.startsWith(QStringLiteral("R ")))
                continue;
            // A selection at the very end of the trace has no successor to judge it by and is kept
            // as a write.
            const bool statusSelection = line == QStringLiteral("W 10805 3") && i + 1 < trace.size() &&
                                         trace.at(i + 1).startsWith(QStringLiteral("R 620"));
            if (!statusSelection)
                writes.append(line);
        }
        return writes;
    }
    // Types as a user does. Delete empties the field even when `text` is empty, and the Tab at the
    // end makes the field lose the focus, which is when the page normalises, limits or refuses
    // what was typed.
    void type(QWidget* w, const QString& text) const
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // Clicks near the left edge, on the indicator of a check box or radio button. These react on
    // indicator and label alone, so the middle of a wide widget could miss them.
    void click(QAbstractButton* b) const
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    void selectRow(int row) const { page->entryList()->grid()->selectRow(row); }
};

// ---- the entry's texts ---------------------------------------------------------

TEST(SmsText, PhoneNumbersKeepTheirDigitsAndOneLeadingPlus)
{
    // A plus is put in front even of "0049", whose zeros stay, and one typed in the middle moves
    // to the front. Without digits the result is empty, with no plus left over. The long number
    // shows the limit: 20 characters, the plus included.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("0049 171 555 0123"), QStringLiteral("+00491715550123")},
        {QStringLiteral("+49 (0171) 555-0123"), QStringLiteral("+4901715550123")},
        {QStringLiteral("49+171"), QStringLiteral("+49171")},
        {QString(), QString()},
        {QStringLiteral("abc"), QString()},
        {QStringLiteral("+1234567890123456789012"), QStringLiteral("+1234567890123456789")},
        // Characters are judged whole: U+0130 and U+0131 are no "0" and "1".
        {QStringLiteral("+49\u0130\u0131"), QStringLiteral("+49")},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(NormalizePhoneNumber(typed), expected) << typed.toStdString();
}

TEST(SmsText, MessageTextsSpellOutUmlautsAndDropWhatTheModuleCannotSend)
{
    // "Wasserstand zu hoch!" is exactly 20 characters, and what follows is cut off. A line break
    // is kept, while braces, bar, tilde and the degree sign are dropped.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Größe über 5°"), QStringLiteral("Groesse ueber 5")},
        {QStringLiteral("Wasserstand zu hoch! Bitte prüfen"), QStringLiteral("Wasserstand zu hoch!")},
        {QStringLiteral("ÄÖÜ äöü"), QStringLiteral("AeOeUe aeoeue")},
        {QStringLiteral("a\r\nb{|}~"), QStringLiteral("a\r\nb")},
        // U+0141 and U+0144 have the low bytes of "A" and "D", U+20AC that of "¬".
        {QStringLiteral("x\u0141\u0144\u20ACy"), QStringLiteral("xy")},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(ConvertSmsText(typed), expected) << typed.toStdString();
    CSMS e;
    e.condition = 4;
    e.mode = CSMS::kOnClear;
    EXPECT_EQ(e.GetConditionText(), QStringLiteral("Alarm - gerade vorüber"));
    // The mode is still kOnClear here, yet the text has no mode part: a call has none to show.
    e.condition = CSMS::kCall;
    EXPECT_EQ(e.GetConditionText(), QStringLiteral("Anruf"));
    // Condition 12 reads as external input 3, so the external inputs count from condition 10.
    e.condition = 12;
    e.mode = CSMS::kCyclic;
    EXPECT_EQ(e.GetConditionText(), QStringLiteral("Externer dig. Eingang 3 - zyklisch"));
}

// ---- the editor -------------------------------------------------------------------

TEST(SmsEditor, ShowsOnlyTheFieldsOfTheConditionAndMode)
{
    CSMS entry;
    entry.condition = 4;
    entry.mode = CSMS::kAtTime;
    // Firmware 3.01 together with connection 1 is the combination in which the external inputs are
    // offered: ten conditions plus sixteen inputs.
    CEditSMS editor(nullptr, 3.01, &entry, 1);
    // isVisible() is false for a child of a window that is not shown, so without show() the checks
    // for hidden fields would pass for nothing.
    editor.show();
    QComboBox* condition = editor.conditionList();
    QComboBox* mode = editor.modeList();
    EXPECT_EQ(condition->count(), 10 + 16);
    EXPECT_EQ(condition->itemData(1).toInt(), CSMS::kCall);
    EXPECT_EQ(mode->currentData().toInt(), CSMS::kAtTime);
    EXPECT_EQ(editor.timeLabel()->text(), QStringLiteral("Sendezeit"));
    EXPECT_FALSE(editor.addressSpin()->isEnabled()) << "the accessory bus needs no controller address";

    // Conditions are picked by their data, not by row, as the list does not follow the numbers: a
    // call stands in row 1. The label then changes from "Sendezeit" to "Sendeintervall", which
    // shows that the cyclic mode has taken the place of the fixed time.
    condition->setCurrentIndex(condition->findData(CSMS::kAlways));
    ASSERT_EQ(mode->count(), 2);
    EXPECT_EQ(mode->itemData(0).toInt(), CSMS::kCyclic);
    EXPECT_EQ(mode->itemData(1).toInt(), CSMS::kAtTime);
    EXPECT_EQ(editor.timeLabel()->text(), QStringLiteral("Sendeintervall"));
    EXPECT_EQ(editor.timePicker()->displayFormat(), QStringLiteral("H:mm"));

    condition->setCurrentIndex(condition->findData(CSMS::kCall));
    EXPECT_FALSE(mode->isVisible());
    EXPECT_FALSE(editor.timePicker()->isVisible());
    EXPECT_TRUE(editor.passwordEdit()->isVisible());

    // A condition that is sent the moment it sets in needs neither a time nor a password, so both
    // fields are gone.
    condition->setCurrentIndex(condition->findData(9));
    mode->setCurrentIndex(mode->findData(CSMS::kOnSet));
    EXPECT_FALSE(editor.timePicker()->isVisible());
    EXPECT_FALSE(editor.passwordEdit()->isVisible());

    // Ticked first on purpose: the box must be unticked when it is hidden, and an untouched box
    // could not show that.
    editor.reportBox()->setChecked(true);
    condition->setCurrentIndex(condition->findData(CSMS::kNoAnswer));
    EXPECT_FALSE(editor.reportBox()->isVisible());
    EXPECT_FALSE(editor.reportBox()->isChecked());
    test::saveScreenshot(&editor, QStringLiteral("sms-editor"));
    editor.reject();
    EXPECT_EQ(entry.condition, 4) << "Cancel leaves the entry as it was";
}

TEST(SmsEditor, WithoutExternalInputsAnUnofferedConditionIsSavedAsNone)
{
    // Either reason is enough to withhold the external inputs: firmware below 3.01 on the
    // accessory bus, or firmware 3.01 with connection 0.
    for (const auto& [firmware, connection] : {std::pair{3.00, 1}, std::pair{3.01, 0}}) {
        CSMS entry;
        entry.condition = 12;
        entry.mode = CSMS::kCyclic;
        CEditSMS editor(nullptr, firmware, &entry, connection);
        EXPECT_EQ(editor.conditionList()->count(), 10);
        // The stored condition 12 has no row in the shorter list, so nothing is selected. OK then
        // stores condition 0 with the fixed time as its mode, not the 12 that was there.
        EXPECT_EQ(editor.conditionList()->currentIndex(), -1);
        EXPECT_TRUE(editor.addressSpin()->isEnabled() == (connection == 0));
        editor.accept();
        EXPECT_EQ(entry.condition, 0);
        EXPECT_EQ(entry.mode, CSMS::kAtTime);
    }
}

TEST(SmsEditor, OkHoldsTheAddressAndNormalisesWhatWasTyped)
{
    CSMS entry;
    CEditSMS editor(nullptr, 3.01, &entry, 0);
    editor.show();
    // The limits are applied when the field loses the focus, and focus moves properly only within
    // the active window.
    QApplication::setActiveWindow(&editor);
    // The address is held between 1 and 30. The order of the pairs matters below: "0" comes last,
    // so the 1 it is held at is the address that OK stores.
    for (const auto& [typed, held] : {std::pair{"45", 30}, std::pair{"0", 1}}) {
        editor.addressSpin()->setFocus();
        editor.addressSpin()->selectAll();
        QTest::keyClicks(editor.addressSpin(), QString::fromLatin1(typed));
        editor.phoneEdit()->setFocus();
        EXPECT_EQ(editor.addressSpin()->value(), held) << typed;
    }
    // Set unnormalised; accept() does the conversion. The phone number gets its plus, and
    // "Füllstand prüfen!" becomes 19 characters with the umlauts spelled out, which still fits.
    editor.phoneEdit()->setText(QStringLiteral("0171 555"));
    editor.textEdit()->setPlainText(QStringLiteral("Füllstand prüfen!"));
    editor.conditionList()->setCurrentIndex(editor.conditionList()->findData(4));
    editor.accept();
    EXPECT_EQ(entry.phone, QStringLiteral("+0171555"));
    EXPECT_EQ(entry.text, QStringLiteral("Fuellstand pruefen!"));
    EXPECT_EQ(entry.condition, 4);
    // The mode was not touched: choosing condition 4 left the cyclic one selected.
    EXPECT_EQ(entry.mode, CSMS::kCyclic);
    EXPECT_EQ(entry.address, 1);
}

// A stored address outside the limits, retyped and taken by OK's shortcut
// while the field still has the focus: what was typed counts, held.
TEST(SmsEditor, AnAddressTypedRightBeforeOkCounts)
{
    // "400" is held at 30. "40" is over the limit as well, but it equals the stored address and is
    // kept.
    for (const auto& [typed, kept] : {std::pair{"400", 30}, std::pair{"40", 40}}) {
        SCOPED_TRACE(typed);
        CSMS entry;
        entry.address = 40;
        CEditSMS editor(nullptr, 3.01, &entry, 0);
        editor.show();
        QApplication::setActiveWindow(&editor);
        // Keystrokes and focus depend on the window being active, so the test waits for it instead
        // of typing too early.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        editor.addressSpin()->setFocus();
        QTest::keyClick(editor.addressSpin(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor.addressSpin(), QString::fromLatin1(typed));
        // OK by its shortcut: the focus stays in the field.
        editor.accept();
        // accept() has to close the editor: an address that is held is no reason to refuse OK.
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(entry.address, kept) << "an address left as it was stays";
    }
}

// ---- the page -------------------------------------------------------------------

TEST(SmsModulePage, OnTheAccessoryBusItSelectsTheModuleAndReadsThroughTheController)
{
    // German regional settings: the version and the serial number still read
    // as every page shows them, with a point and without group separators.
    const test::ScopedLocale german(test::ScopedLocale::german());
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix4, {QStringLiteral("--sms-module")}));
    // Three accessories come first; the module is the fourth.
    EXPECT_EQ(s.page->route().accessoryIndex, 3);
    const QStringList trace = s.harness.simulator().trace();
    // The last read of 60000 is taken, as earlier attempts may stand before it. The line in front
    // of it must be the selection, hence at least 1; a missing read gives -1 and fails here too.
    const qsizetype first = trace.lastIndexOf(QStringLiteral("R 60000"));
    ASSERT_GE(first, 1);
    QStringList expected = {QStringLiteral("W 10805 3")};
    // Over the controller the module's numbers are moved up by 60000. A message takes 63100,
    // 63110, 60120 to 60124 and 63128, the next one the same plus 30. Of the unused places, as
    // 63160 and 63190, just the phone number is read, which is enough to see that they are empty.
    expected += test::reads({60000, 60006, 62100, 60011, 60008, 60089, 60086, 63090});
    expected += test::reads({63100, 63110, 60120, 60121, 60122, 60123, 60124, 63128});
    expected += test::reads({63130, 63140, 60150, 60151, 60152, 60153, 60154, 63158, 63160, 63190});
    EXPECT_EQ(trace.mid(first - 1, expected.size()), expected);
    EXPECT_EQ(s.page->serialNumber()->text(), QStringLiteral("4120512"));
    EXPECT_EQ(s.page->firmwareEdit()->text(), QStringLiteral("3.01"));
    EXPECT_EQ(s.page->serviceCentre()->text(), QStringLiteral("+491710760000"));
    EXPECT_TRUE(s.page->viaAccessoryBus()->isChecked());
    EXPECT_FALSE(s.page->viaSerialBus()->isEnabled()) << "a Vantorix 4 has no serial connection to offer";
    EXPECT_TRUE(s.page->controllerTime()->isEnabled());
    ASSERT_EQ(s.page->entries().size(), 2U);
    // The time is kept as minutes of the day: 90 is 1:30.
    EXPECT_EQ(s.page->entries()[1].time, QTime(1, 30));
    EXPECT_EQ(s.page->entryList()->grid()->cellText(1, 2), QStringLiteral("Stromausfall - zyklisch"));
    EXPECT_FALSE(s.page->entryList()->editButton()->isEnabled());

    // The status comes one value a tick, each after the module was selected.
    s.harness.simulator().mark();
    ASSERT_TRUE(s.harness.runUntil([&] { return !s.page->sentToday()->text().isEmpty(); }, 40));
    // The controller's own poll comes between; the page's traffic is selection and read.
    QStringList status;
    for (const QString& line : s.harness.simulator().traceSinceMark()) {
        if (line == QStringLiteral("W 10805 3") || line.startsWith(QStringLiteral("R 620")))
            status.append(line);
    }
    ASSERT_GE(status.size(), 12);
    // Twelve lines are six pairs of selection and read. The selection is repeated before each
    // value, as the controller's own requests run in between.
    for (qsizetype i = 0; i + 1 < 12; i += 2) {
        EXPECT_EQ(status.at(i), QStringLiteral("W 10805 3"));
        EXPECT_TRUE(status.at(i + 1).startsWith(QStringLiteral("R 620"))) << status.at(i + 1).toStdString();
    }
    EXPECT_EQ(s.page->status()->text(), QStringLiteral("Bereit"));
    EXPECT_FALSE(s.page->pukButton()->isEnabled());
    EXPECT_TRUE(s.page->input(0)->isChecked());
    EXPECT_FALSE(s.page->input(1)->isChecked());
    EXPECT_TRUE(s.page->input(2)->isChecked());
    // The remaining fields are checked after `sentToday` has been filled, when the status values
    // they show have come in.
    EXPECT_EQ(s.page->battery()->value(), 395);
    EXPECT_EQ(s.page->clock()->time(), QTime(12, 0));
    EXPECT_EQ(s.page->sentToday()->text(), QStringLiteral("3"));
    s.page->window()->resize(1280, 800);
    test::saveScreenshot(s.page->window(), QStringLiteral("sms-module-page"));
}

TEST(SmsModulePage, AnEditedListIsWrittenWholeBetweenSendingOffAndOnAndSurvivesAReconnect)
{
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix4, {QStringLiteral("--sms-module")}));
    // Captured for the click on the new button below; the editor is filled through its setters, as
    // typing is tested elsewhere.
    test::onNextModal<CEditSMS>([&](CEditSMS* editor) {
        editor->phoneEdit()->setText(QStringLiteral("0171 5550123"));
        editor->textEdit()->setPlainText(QStringLiteral("Füllstand!"));
        editor->conditionList()->setCurrentIndex(editor->conditionList()->findData(5));
        editor->modeList()->setCurrentIndex(editor->modeList()->findData(CSMS::kAtTime));
        editor->timePicker()->setTime(QTime(7, 45));
        editor->accept();
    });
    s.click(s.page->entryList()->newButton());
    // The first message goes; the second moves up.
    s.selectRow(0);
    // Two messages were read and the new one became the third. With the first gone, the old second
    // is at index 0 and the new one at index 1.
    s.click(s.page->entryList()->deleteButton());
    ASSERT_EQ(s.page->entries().size(), 2U);
    EXPECT_TRUE(s.page->isModified());
    // Adding and deleting change just the page's list; nothing reaches the module before the save.
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());

    // Sending goes off before the first message is written and on again after the last, so the
    // module does not send from a half-written list.
    QStringList expected = {QStringLiteral("W 10805 3"), QStringLiteral("W 60086 0")};
    // Appends the eight writes of one message at place `i`. `word` holds the condition in its low
    // byte and the mode above it: 5 + 256 * 3 = 773 for condition 5 at a fixed time.
    const auto entry = [&](int i, const QString& phone, const QString& text, int word, int minutes,
                           int report) {
        const int o = 30 * i;
        expected += {textWrite(63100 + o, phone),
                     textWrite(63110 + o, text),
                     QStringLiteral("W %1 %2").arg(60120 + o).arg(word),
                     QStringLiteral("W %1 %2").arg(60121 + o).arg(minutes),
                     QStringLiteral("W %1 1").arg(60122 + o),
                     QStringLiteral("W %1 %2").arg(60123 + o).arg(report),
                     QStringLiteral("W %1 5").arg(60124 + o),
                     textWrite(63128 + o, QString())};
    };
    entry(0, QStringLiteral("+4915187654321"), QStringLiteral("Stromausfall"), 9 + 256 * 2, 90, 0);
    // 7:45 is 7 * 60 + 45 = 465 minutes of the day.
    entry(1, QStringLiteral("+01715550123"), QStringLiteral("Fuellstand!"), 5 + 256 * 3, 7 * 60 + 45, 0);
    // Each of the 28 places behind the last message gets an empty phone number, and its other
    // values stay unwritten. Without this a deleted message would come back from its old place at
    // the next read.
    for (int i = 2; i < 30; ++i)
        expected.append(textWrite(63100 + 30 * i, QString()));
    expected.append(QStringLiteral("W 60086 1"));
    EXPECT_EQ(s.save(), expected);
    EXPECT_FALSE(s.page->isModified());
    EXPECT_EQ(s.page->entries()[1].slot, 1) << "a written message can be tested";

    ASSERT_TRUE(s.reconnect());
    ASSERT_EQ(s.page->entries().size(), 2U);
    // Read back from the module. The word and the minutes have been taken apart again into
    // condition, mode and time.
    const CSMS& back = s.page->entries()[1];
    EXPECT_EQ(back.phone, QStringLiteral("+01715550123"));
    EXPECT_EQ(back.text, QStringLiteral("Fuellstand!"));
    EXPECT_EQ(back.condition, 5);
    EXPECT_EQ(back.mode, CSMS::kAtTime);
    EXPECT_EQ(back.time, QTime(7, 45));
    EXPECT_EQ(s.page->entryList()->grid()->cellText(1, 2),
              QStringLiteral("Digitaler Eingang 1 - zu best. Zeit"));
}

// A message confirmed as it was, or changed and changed back, is no change:
// nothing is asked, and the save writes no message.
TEST(SmsModulePage, AMessageConfirmedUnchangedOrChangedBackLeavesThePageUnmodified)
{
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix4, {QStringLiteral("--sms-module")}));
    ASSERT_FALSE(s.page->entries().empty());
    // Copied before the edits, since the entry itself changes with them and the original text is
    // needed to change it back.
    const QString text = s.page->entries()[0].text;
    // A null `typed` opens the editor and confirms it untouched. The string is captured by value,
    // as the handler runs later, inside the click on the edit button.
    const auto editText = [&](const QString& typed) {
        s.selectRow(0);
        test::onNextModal<CEditSMS>([typed](CEditSMS* editor) {
            if (!typed.isNull()) {
                editor->textEdit()->setFocus();
                QTest::keyClick(editor->textEdit(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(editor->textEdit(), typed);
            }
            // OK is clicked like a user would, so the editor's own handling of the button is part
            // of the test.
            QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        s.click(s.page->entryList()->editButton());
    };
    editText(QString());
    EXPECT_FALSE(s.page->isModified()) << "confirmed as it was";
    editText(QStringLiteral("Alarm"));
    EXPECT_TRUE(s.page->isModified());
    editText(text);
    // The page compares the messages with what was read and does not just remember that an edit
    // took place, so the flag goes back to false.
    EXPECT_FALSE(s.page->isModified()) << "changed back";
    // A save still selects the module and switches its sending off and on; no message goes.
    EXPECT_EQ(s.save(), (QStringList{"W 10805 3", "W 60086 0", "W 60086 1"}));

    editText(QStringLiteral("Alarm"));
    // One changed text is enough for the messages to be written again; 63110 is the text of the
    // first. The other writes are covered by the test before.
    EXPECT_TRUE(s.save().contains(textWrite(63110, QStringLiteral("Alarm"))));
    EXPECT_FALSE(s.page->isModified());
}

TEST(SmsModulePage, AReadThatStopsHalfwayLeavesTheListAsItWas)
{
    SmsPage s;
    // A short timeout keeps the six unanswered tries brief. It has to be set before the document
    // opens, and the page is opened by hand because SmsPage::open() waits for a load that does not
    // finish here.
    s.harness.setTimeout(200);
    s.harness.registerPage(model::Family::Vantorix4, 302, [] { return new CSMSModuleFormView; });
    // The second message's phone number goes unanswered for one read (six tries): the first
    // message was read by then.
    ASSERT_TRUE(s.harness.open(
        QStringLiteral("vantorix4"), model::Family::Vantorix4,
        {QStringLiteral("--sms-module"), QStringLiteral("--fault"), QStringLiteral("mute=63130@6")}));
    s.page = qobject_cast<CSMSModuleFormView*>(s.harness.page());
    ASSERT_NE(s.page, nullptr);
    // A request for 63130 in the trace means that the read has got past the first message, so an
    // empty list below is a list held back and not one still to come.
    ASSERT_TRUE(s.harness.runUntil(
        [&] { return s.harness.simulator().trace().contains(QStringLiteral("R 63130")); }));
    EXPECT_FALSE(s.page->isLoaded());
    EXPECT_TRUE(s.page->entries().empty()) << "half a list is not taken for the list";
    s.page->RequestWrite();
    s.harness.simulator().mark();
    s.harness.idle();
    // A page not read writes nothing: at most the selection of its next read goes out.
    for (const QString& line : s.writesSinceMark())
        EXPECT_EQ(line, QStringLiteral("W 10805 3"));
    EXPECT_TRUE(s.page->entries().empty());
}

TEST(SmsModulePage, AtBusAddress34TheModulesOwnNumbersCarryPinAndSettingsAcrossAReconnect)
{
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix3));
    // An index of -1 means no accessory: the page talks to the module directly at its bus address,
    // and no "W 10805" precedes its requests.
    EXPECT_EQ(s.page->route().accessoryIndex, -1);
    EXPECT_EQ(s.page->route().busAddress, 34);
    const QStringList trace = s.harness.simulator().trace();
    // The same values as over the controller, without the 60000 added: 62100 there is 2100 here.
    const qsizetype first = trace.lastIndexOf(QStringLiteral("R 2100"));
    ASSERT_GE(first, 2);
    // A Vantorix 3 can reach the module over the serial bus too: the connection is read.
    EXPECT_EQ(trace.mid(first - 2, 8), test::reads({0, 6, 2100, 10, 11, 8, 89, 86}));
    EXPECT_TRUE(s.page->viaSerialBus()->isChecked());
    EXPECT_TRUE(s.page->viaSerialBus()->isEnabled());
    EXPECT_FALSE(s.page->controllerTime()->isEnabled());
    EXPECT_FALSE(s.page->pin()->isEnabled());

    s.click(s.page->pinBox());
    ASSERT_TRUE(s.page->pin()->isEnabled());
    // The PIN is stored as a number: "0042" is written as 42, and after the reconnect the field
    // shows "42" without the zeros.
    s.type(s.page->pin(), QStringLiteral("0042"));
    s.type(s.page->serviceCentre(), QStringLiteral("0049 171 076"));
    EXPECT_EQ(s.page->serviceCentre()->text(), QStringLiteral("+0049171076"));
    // The daily maximum cannot be 0: it is held at 1, which the save and the reread below show.
    s.type(s.page->maxPerDay(), QStringLiteral("0"));
    // The order is needed: the controller's time can be chosen only once the accessory bus is the
    // connection.
    s.click(s.page->viaAccessoryBus());
    ASSERT_TRUE(s.page->controllerTime()->isEnabled());
    s.click(s.page->controllerTime());
    // Sending was on and is now switched off. The save therefore ends with "W 86 0": the last
    // write is the setting on the page, not a fixed 1.
    s.click(s.page->sendingEnabled());
    EXPECT_EQ(s.save(), (QStringList{"W 86 0", "W 10 1", "W 11 1", "W 8 42", "W 89 1",
                                     textWrite(90, QStringLiteral("+0049171076")), "W 86 0"}));

    ASSERT_TRUE(s.reconnect());
    EXPECT_TRUE(s.page->pinBox()->isChecked());
    EXPECT_EQ(s.page->pin()->text(), QStringLiteral("42"));
    EXPECT_EQ(s.page->maxPerDay()->value(), 1);
    EXPECT_EQ(s.page->serviceCentre()->text(), QStringLiteral("+0049171076"));
    EXPECT_TRUE(s.page->viaAccessoryBus()->isChecked());
    EXPECT_TRUE(s.page->controllerTime()->isChecked());
    EXPECT_FALSE(s.page->sendingEnabled()->isChecked());

    // No PIN is 10000 on the module.
    s.click(s.page->pinBox());
    // The PIN is the one change, so it is the one setting written. Sending was switched off
    // before, so the frame around it is off and off.
    EXPECT_EQ(s.save(), (QStringList{"W 86 0", "W 8 10000", "W 86 0"}));
}

// The link to the module clicked as it was read, or chosen and chosen back,
// is no change: nothing is asked.
TEST(SmsModulePage, TheLinkClickedAsItWasReadLeavesThePageUnmodified)
{
    {
        SmsPage s;
        ASSERT_TRUE(s.open(model::Family::Vantorix4, {QStringLiteral("--sms-module")}));
        ASSERT_TRUE(s.page->viaAccessoryBus()->isChecked());
        s.click(s.page->viaAccessoryBus());
        EXPECT_FALSE(s.page->isModified());
    }
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix3));
    ASSERT_TRUE(s.page->viaSerialBus()->isChecked());
    s.click(s.page->viaSerialBus());
    EXPECT_FALSE(s.page->isModified());
    // The clicks go away from the value read and back, so the flag has to follow the comparison
    // with that value in both directions.
    s.click(s.page->viaAccessoryBus());
    EXPECT_TRUE(s.page->isModified());
    s.click(s.page->viaSerialBus());
    EXPECT_FALSE(s.page->isModified());
    // Chosen for good, the link is written between sending off and on.
    s.click(s.page->viaAccessoryBus());
    // Number 10 carries the connection, 1 being the accessory bus. Settings that did not change
    // are not written.
    EXPECT_EQ(s.save(), (QStringList{"W 86 0", "W 10 1", "W 86 1"}));
}

// The PIN takes every keystroke. What the module cannot hold as a PIN, a
// number from 10000 (10000 means no PIN) or text that is no whole number, is
// refused when the field is left: the field shows the PIN it had, and only a
// PIN the module holds is written.
TEST(SmsModulePage, ThePinTakesEveryKeystrokeAndRefusesWhatIsNoPinOnLeaving)
{
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix3));
    s.click(s.page->pinBox());
    // This is the PIN each refusal must restore. It is compared as "0042", so the text that stood
    // in the field comes back with its zeros.
    s.type(s.page->pin(), QStringLiteral("0042"));
    struct Case
    {
        const char* typed;
        const char* message;
    };
    // The two messages part the cases: a whole number outside 0 to 9999, and text that is no whole
    // number at all, for which an empty field counts as well.
    for (const Case& c : {Case{"12345", "Die SIM-PIN ist eine Zahl von 0 bis 9999."},
                          Case{"10000", "Die SIM-PIN ist eine Zahl von 0 bis 9999."},
                          Case{"12a4", "Bitte geben Sie eine ganze Zahl ein."},
                          Case{"4,5", "Bitte geben Sie eine ganze Zahl ein."},
                          Case{"", "Bitte geben Sie eine ganze Zahl ein."}}) {
        SCOPED_TRACE(c.typed);
        // Messages add up over the loop, so the count is taken before each case. One more
        // afterwards means that leaving the field complained once and not twice.
        const std::size_t asked = s.harness.prompt().messages().size();
        s.page->pin()->setFocus();
        QTest::keyClick(s.page->pin(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(s.page->pin(), Qt::Key_Delete);
        QTest::keyClicks(s.page->pin(), QLatin1String(c.typed));
        EXPECT_EQ(s.page->pin()->text(), QLatin1String(c.typed)) << "every keystroke stands";
        QTest::keyClick(s.page->pin(), Qt::Key_Tab);
        // Lets events still waiting run, so that the field and the messages are checked in their
        // final state.
        QCoreApplication::processEvents();
        EXPECT_EQ(s.page->pin()->text(), QStringLiteral("0042"));
        const auto messages = s.harness.prompt().messages();
        ASSERT_EQ(messages.size(), asked + 1);
        EXPECT_EQ(messages.back().text.toStdString(), c.message);
    }
    // After five refusals the save writes 42, so none of the refused inputs got through to the
    // page's data.
    EXPECT_EQ(s.save(), (QStringList{"W 86 0", "W 8 42", "W 86 1"}));
    const std::size_t asked = s.harness.prompt().messages().size();
    s.type(s.page->pin(), QStringLiteral("9999"));
    QCoreApplication::processEvents();
    EXPECT_EQ(s.harness.prompt().messages().size(), asked) << "the highest PIN is taken as it is";
    EXPECT_EQ(s.save(), (QStringList{"W 86 0", "W 8 9999", "W 86 1"}));
}

// The module's clock is read a value a tick while the page is open: digits
// typed into it stand while the ticks go on, and leaving it takes them,
// held at the nearest time of day, as the time to set.
TEST(SmsModulePage, TheClockKeepsTheDigitsTypedWhileItsStatusIsReadAndSetsTheNearestTime)
{
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix3));
    // The pointer stays valid for the whole test, as the page is not reopened.
    QTimeEdit* clock = s.page->clock();
    clock->setFocus();
    clock->setSelectedSection(QDateTimeEdit::HourSection);
    // Four digits run through both sections, 99 into the hours and 75 into the minutes, a time
    // that does not exist.
    QTest::keyClicks(clock, QStringLiteral("9975"));
    // Every status item is read at least once meanwhile.
    s.harness.idle(12);
    // The text is read from the inner line edit, because time() can only return a valid time and
    // would not show "99:75".
    EXPECT_EQ(clock->findChild<QLineEdit*>()->text(), QStringLiteral("99:75"));
    QTest::keyClick(clock, Qt::Key_Tab);
    // Held at the end of the day: 23 * 60 + 59 = 1439, the minutes written to 2060.
    EXPECT_EQ(clock->time(), QTime(23, 59));
    EXPECT_EQ(s.save(), (QStringList{"W 86 0", "W 2060 1439", "W 86 1"}));
}

TEST(SmsModulePage, FactorySettingsAtBusAddress34ResetOnlyTheModuleAndKeepThePageOpen)
{
    SmsPage s;
    // The trace lines carry the bus address here, as "@34 W 3 0", which tells a write to the
    // module from one to the controller.
    ASSERT_TRUE(s.open(model::Family::Vantorix4, {QStringLiteral("--trace-addresses")}));
    ASSERT_EQ(s.page->route().busAddress, 34);
    CQorDevice& d = *s.harness.document()->device();
    // This access leads to the module at address 34. The calls further down without it go to the
    // controller.
    const model::Access module{false, 34, false};
    // One value is planted on each device, 2 on the controller and 25 on the module. A reset that
    // reached the wrong one would show in them.
    ASSERT_EQ(d.write(model::Parameter::device(907), 2), devlink::BusCode::Ok);
    ASSERT_EQ(d.write(model::Parameter::device(89), 25, module), devlink::BusCode::Ok);
    EXPECT_EQ(s.page->DefaultsLabel(), QStringLiteral("SMS-Modul Werkseinstellungen..."));

    s.harness.simulator().mark();
    // The answer is given beforehand, since OnExtrasDefaults() asks before it writes.
    s.harness.prompt().answer(platform::Answer::Ok);
    s.page->OnExtrasDefaults();
    QStringList writes;
    for (const QString& line : s.harness.simulator().traceSinceMark()) {
        // With the address in front, a read has its "R" in the middle of the line, so startsWith
        // as in writesSinceMark() would not find it.
        if (!line.contains(QStringLiteral(" R ")))
            writes.append(line);
    }
    // One write, to the module alone. The prompt was asked once, and the document stays open.
    EXPECT_EQ(writes, QStringList{QStringLiteral("@34 W 3 0")});
    EXPECT_EQ(s.harness.prompt().askedIds(), std::vector<int>{163});
    EXPECT_FALSE(s.harness.document()->isClosed());
    // The module has its own daily limit again; the controller keeps its clock setting.
    const auto limit = d.readValue(model::Parameter::device(89), module);
    ASSERT_TRUE(limit);
    // The planted 25 is gone and 10, the module's own default, is back.
    EXPECT_EQ(limit.value, 10);
    const auto clock = d.readValue(model::Parameter::device(907));
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock.value, 2);
}

TEST(SmsModulePage, ASaveThatFailsHalfwaySwitchesSendingBackOn)
{
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix4, {QStringLiteral("--sms-module"), QStringLiteral("--fault"),
                                                  QStringLiteral("refuse=60089"), QStringLiteral("--fault"),
                                                  QStringLiteral("refuse-once=60086")}));
    s.type(s.page->maxPerDay(), QStringLiteral("20"));
    // Drops the messages gathered while opening, so that the counts below start at zero.
    s.harness.prompt().clear();
    // Sending could not be switched off: nothing else is sent.
    EXPECT_EQ(s.save(), (QStringList{"W 10805 3", "W 60086 0"}));
    EXPECT_EQ(s.harness.prompt().messages().size(), 1U);
    // Now it goes off, the maximum is refused, and sending is switched on again.
    EXPECT_EQ(s.save(), (QStringList{"W 10805 3", "W 60086 0", "W 60089 20", "W 10805 3", "W 60086 1"}));
    // The maximum was not stored, so the page stays modified and the user can save again.
    EXPECT_TRUE(s.page->isModified());
    // The list was not cleared between the two saves: one message came from each.
    EXPECT_EQ(s.harness.prompt().messages().size(), 2U) << "each refusal, once";
}

TEST(SmsModulePage, WhenSendingCannotBeSwitchedBackOnTheUserIsToldThatItIsOff)
{
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix4, {QStringLiteral("--sms-module"), QStringLiteral("--fault"),
                                                  QStringLiteral("drop-at=60089@2")}));
    s.type(s.page->maxPerDay(), QStringLiteral("20"));
    s.harness.prompt().clear();
    s.save();
    // The save's trace does not matter here, only what the user was told. The last message has to
    // be the warning, as sending stays off until someone acts on it.
    const auto messages = s.harness.prompt().messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().text.contains(QStringLiteral("SMS-Versand des SMS-Moduls ist ausgeschaltet")))
        << messages.back().text.toStdString();
}

TEST(SmsModulePage, ThirtyMessagesLeaveNoRoomAndTheTestGoesOnlyForWrittenOnes)
{
    QStringList args = {QStringLiteral("--sms-module")};
    // The simulator starts with two messages, so places 2 to 29 are filled up to thirty. Place 4
    // gets 63100 + 120 = 63220 and the number +491004, which the test message names further down.
    for (int i = 2; i < 30; ++i)
        args += {QStringLiteral("--set"), QStringLiteral("%1=Tel+49%2").arg(63100 + 30 * i).arg(1000 + i)};
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix4, args));
    ASSERT_EQ(s.page->entries().size(), 30U);
    // With thirty messages nothing can be added, so new and duplicate are off, while editing and
    // testing a message that exists stay possible.
    EXPECT_FALSE(s.page->entryList()->newButton()->isEnabled());
    s.selectRow(4);
    EXPECT_TRUE(s.page->entryList()->editButton()->isEnabled());
    EXPECT_FALSE(s.page->entryList()->duplicateButton()->isEnabled());
    EXPECT_TRUE(s.page->entryList()->testButton()->isEnabled());

    s.harness.prompt().answer(platform::Answer::No);
    s.harness.simulator().mark();
    s.click(s.page->entryList()->testButton());
    // The module is selected before the question is asked, so a "No" leaves the selection in the
    // trace and no order to send.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10805 3"});
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    s.click(s.page->entryList()->testButton());
    // The value 4 is the message's place on the module, counted from 0 like the rows.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), (QStringList{"W 10805 3", "W 62057 4"}));
    ASSERT_FALSE(s.harness.prompt().messages().empty());
    EXPECT_TRUE(s.harness.prompt().messages().back().text.contains(QStringLiteral("+491004")));

    // An edited message has no place on the module until it is saved.
    test::onNextModal<CEditSMS>([](CEditSMS* editor) { editor->accept(); });
    s.click(s.page->entryList()->editButton());
    // The row is selected again, so that the disabled test button cannot be put down to a missing
    // selection.
    s.selectRow(4);
    EXPECT_FALSE(s.page->entryList()->testButton()->isEnabled());
}

TEST(SmsModulePage, APukIsPassedOnOnlyWhileTheModuleAsksForIt)
{
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix4,
                       {QStringLiteral("--sms-module"), QStringLiteral("--set"), QStringLiteral("62059=6")}));
    // The button depends on the module's status, which comes with the ticks after loading; hence
    // the wait instead of a check right away.
    ASSERT_TRUE(s.harness.runUntil([&] { return s.page->pukButton()->isEnabled(); }, 40));
    EXPECT_EQ(s.page->status()->text(), QStringLiteral("PUK erforderlich!"));
    // Digits only, as many as are typed: a number the module cannot take (more
    // than 32 bits) is refused on OK and stays to be mended.
    test::onNextModal<CEnterPUK>([&](CEnterPUK* dialog) {
        // 42949672960 is ten times 2^32. Cut to 32 bits it would be 0, so the size has to be
        // checked before the number is converted.
        QTest::keyClicks(dialog->pukEdit(), QStringLiteral("42949672960"));
        EXPECT_EQ(dialog->pukEdit()->text(), QStringLiteral("42949672960")) << "no digit is refused";
        QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // The refusal leaves the dialog open with its input, which lets the same handler go on and
        // enter a second number.
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_FALSE(s.harness.prompt().messages().empty());
        EXPECT_EQ(s.harness.prompt().messages().back().text,
                  QStringLiteral("Geben Sie eine positive ganze Zahl ein."));
        dialog->pukEdit()->clear();
        QTest::keyClicks(dialog->pukEdit(), QStringLiteral("12x3456789"));
        EXPECT_EQ(dialog->pukEdit()->text(), QStringLiteral("123456789")) << "a letter is no digit";
        QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    s.harness.simulator().mark();
    s.click(s.page->pukButton());
    // The refused number left no write. The valid one goes to 60009 after the module has been
    // selected.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), (QStringList{"W 10805 3", "W 60009 123456789"}));
}

// Over TCP, or over the serial port COM<com>.
void runTerminal(int com)
{
    SmsPage s;
    // Set before the page opens. The button for the terminal is expected to be visible in this
    // mode.
    s.harness.app().serviceMode = true;
    if (com >= 0)
        s.harness.useSerialPort(com);
    ASSERT_TRUE(s.open(model::Family::Vantorix3));
    ASSERT_TRUE(s.page->diagnosisButton()->isVisible());
    s.harness.prompt().answer(platform::Answer::No);
    s.click(s.page->diagnosisButton());
    // Refusing the question must leave the link alone: no terminal opens and nothing is written.
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());

    s.harness.prompt().answer(platform::Answer::Yes);
    QString received;
    QString sent;
    test::onNextModal<CSMSDiagnosis>([&](CSMSDiagnosis* terminal) {
        // Idle work goes on while the terminal is open; none of it reaches the link.
        s.harness.idle(5);
        QTest::keyClicks(terminal->sentLog(), QStringLiteral("ATI"));
        // The euro sign is one byte in the 8-bit code page, 0x80; a character without one goes nowhere.
        for (const QString& typed : {QStringLiteral("€"), QStringLiteral("\u0141")}) {
            // A key event made by hand carries the character as its text. With Key_unknown that
            // text is what the terminal has to go by.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QCoreApplication::sendEvent(terminal->sentLog(), &key);
        }
        QTest::keyClick(terminal->sentLog(), Qt::Key_Return);
        // The timer is driven by hand, at most 20 times, until the typed line has come back. The
        // limit keeps a missing echo from hanging the test.
        for (int i = 0; i < 20 && !terminal->receivedLog()->toPlainText().contains(QStringLiteral("ATI\r"));
             ++i)
            terminal->OnTimer();
        // Both logs are copied out here, because the dialog is gone when the click returns.
        received = terminal->receivedLog()->toPlainText();
        sent = terminal->sentLog()->toPlainText();
        test::saveScreenshot(terminal, QStringLiteral("sms-terminal"));
        terminal->accept();
    });
    s.harness.simulator().mark();
    s.click(s.page->diagnosisButton());
    // The ESC that ends the pass-through may still be on its way.
    const auto escaped = [&] {
        return s.harness.simulator().traceSinceMark().contains(QStringLiteral("GSM 1b"));
    };
    // Waiting for the ESC first makes sure that the trace holds the full sequence before it is
    // compared.
    ASSERT_TRUE(s.harness.runUntil(escaped, 50));
    // "W 2056 1" starts the pass-through. 41 54 0d is an "AT" the terminal sends by itself, and 41
    // 54 49 80 0d is the typed line with the euro sign as 80. U+0141 left no byte, and 1b ends the
    // session.
    const QStringList expected = {"W 2056 1", "GSM 41", "GSM 54", "GSM 0d", "GSM 41",
                                  "GSM 54",   "GSM 49", "GSM 80", "GSM 0d", "GSM 1b"};
    EXPECT_EQ(s.harness.simulator().traceSinceMark().mid(0, expected.size()), expected);
    // Either kind of line end is accepted, as the log may hold a carriage return or a line feed.
    EXPECT_TRUE(sent.startsWith(QStringLiteral("AT\nATI€\n")) ||
                sent.startsWith(QStringLiteral("AT\rATI€\r")))
        << sent.toStdString();
    EXPECT_TRUE(received.contains(QStringLiteral("OK"))) << received.toStdString();
    // The link is the bus engine's again: the page reads its status.
    ASSERT_TRUE(
        s.harness.runUntil([&] { return s.harness.simulator().traceSinceMark().size() > expected.size(); }));
    // The line right after the ESC is an ordinary read again, so nothing more was passed through
    // raw.
    EXPECT_TRUE(s.harness.simulator().traceSinceMark().at(expected.size()).startsWith(QStringLiteral("R ")));
}

TEST(SmsModulePage, TheTerminalOwnsTheLinkUntilItCloses)
{
    // Minus one: no serial port is set up, the link is TCP.
    runTerminal(-1);
}

TEST(SmsModulePage, TheTerminalOwnsASerialLinkToo)
{
    runTerminal(44);
}

TEST(SmsModulePage, ATerminalTheModuleRefusesTouchesNothing)
{
    SmsPage s;
    ASSERT_TRUE(s.open(model::Family::Vantorix3, {QStringLiteral("--fault"), QStringLiteral("refuse=2056")}));
    CQorDevice* d = s.harness.document()->device();
    // Noted before the terminal exists, so that a change made by the constructor or by start()
    // would be seen at the end.
    const auto timeout = d->bus()->AnswerTimeout();
    CSMSDiagnosis terminal(s.page, d);
    // start() is called directly, without showing the dialog, to get at the module's answer.
    // Refused means that the pass-through never began.
    EXPECT_EQ(terminal.start(), devlink::BusCode::Refused);
    terminal.reject();
    // An ESC sent now would reach a module that is not passing bytes on, so closing must send
    // nothing.
    EXPECT_EQ(s.harness.simulator().traceSinceMark(), QStringList{"W 2056 1"})
        << "no ESC after a refused start";
    // Timeout, raw traffic and polling are shared with the page's normal requests. A value left
    // over from the failed start would disturb them after the terminal is gone.
    EXPECT_EQ(d->bus()->AnswerTimeout(), timeout);
    EXPECT_FALSE(d->bus()->RawTraffic());
    EXPECT_FALSE(d->pollSuspended);
}

} // namespace
