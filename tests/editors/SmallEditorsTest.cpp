// The alarm, card input, PIN and dosing-unit dialogs, worked through their
// controls.

#include "editors/ChangeNumberOfDosingUnitInfo.h"
#include "editors/ChangePW.h"
#include "editors/ChangeVXMpHRedoxCond.h"
#include "editors/EditAlarm.h"
#include "platform/Prompt.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Goes through the real OK button rather than calling accept(), so the connection between button
// and dialog is tested as well.
void ok(CEditorDialog& d)
{
    QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

TEST(EditAlarm, OpensOnTheBitsAndRebuildsTheByte)
{
    // 0x21 is 0010 0001 in binary, so exactly the boxes of bits 0 and 5 have to open checked. OK
    // without a change must put the same byte together again.
    std::uint8_t alarm = 0x21;
    CEditAlarm dlg(nullptr, alarm);
    dlg.show();
    test::saveScreenshot(&dlg, QStringLiteral("edit-alarm"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dlg.Box(i)->isChecked(), i == 0 || i == 5) << i;
    ok(dlg);
    EXPECT_EQ(alarm, 0x21);

    // The byte still holds 0x21, so the second dialog opens with two boxes checked and the loop
    // has six left to click.
    CEditAlarm all(nullptr, alarm);
    all.show();
    for (int i = 0; i < 8; ++i) {
        // A click toggles, so clicking a box already checked would clear its bit. The point 4
        // pixels from the left edge hits the indicator; the middle of a wide check box can lie
        // beyond its label, where a click does nothing.
        if (!all.Box(i)->isChecked())
            QTest::mouseClick(all.Box(i), Qt::LeftButton, {}, QPoint(4, all.Box(i)->height() / 2));
    }
    ok(all);
    EXPECT_EQ(alarm, 0xFF);

    CEditAlarm cancelled(nullptr, alarm);
    cancelled.show();
    // Clearing bit 0 would make 0xFE of 0xFF. The byte staying 0xFF shows that the boxes reach the
    // caller's variable on OK only.
    QTest::mouseClick(cancelled.Box(0), Qt::LeftButton, {}, QPoint(4, cancelled.Box(0)->height() / 2));
    QTest::mouseClick(cancelled.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(alarm, 0xFF);
}

TEST(ChangeVXMpHRedoxCond, ChoosesTheCardCode)
{
    // Code 24 opens on entry 2, while entries 0 and 1 store 21 and 22. The codes skip 23, so an
    // entry's index cannot be turned into its code by adding 21.
    std::uint8_t code = 24;
    {
        CChangeVXMpHRedoxCond dlg(nullptr, code);
        dlg.show();
        test::saveScreenshot(&dlg, QStringLiteral("vxm-card"));
        EXPECT_EQ(dlg.ChosenEntry(), 2);
        // Qt takes a single ampersand in a button text as the mark of a shortcut key. The doubled
        // one is displayed as one, but text() returns both.
        EXPECT_EQ(dlg.findChildren<QRadioButton*>().at(2)->text(),
                  QStringLiteral("COND F && REDOX: Leitwert Frischwasser + Redox"));
        auto* second = dlg.findChildren<QRadioButton*>().at(1);
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
        ok(dlg);
    }
    EXPECT_EQ(code, 22);
    // 23 belongs to no entry: the dialog falls back to entry 0, and OK then replaces 23 with 21.
    code = 23;
    CChangeVXMpHRedoxCond unknown(nullptr, code);
    unknown.show();
    EXPECT_EQ(unknown.ChosenEntry(), 0);
    ok(unknown);
    EXPECT_EQ(code, 21);
}

// A new fixture is built for each test, so pin starts at -1, which no accepted entry here produces
// and which therefore means "nothing stored".
struct ChangePWTest : ::testing::Test
{
    platform::ScriptedPrompt prompt;
    // Declared after the prompt it refers to, so it is destroyed before it.
    platform::ScopedPrompt scoped{prompt};
    std::int16_t pin = -1;

    // Sends single keys as a user would, after emptying the edit, because one dialog serves
    // several cases in turn.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
};

TEST_F(ChangePWTest, WithoutACurrentPinOnlyTheNewOneIsAsked)
{
    // A current PIN of 0 means that none is set, so the old one is not asked for.
    CChangePW dlg(nullptr, pin, 0);
    dlg.show();
    EXPECT_FALSE(dlg.OldPinEdit()->isVisible());
    EXPECT_EQ(dlg.NewPinEdit()->echoMode(), QLineEdit::Password);
    type(dlg.NewPinEdit(), QStringLiteral("1234"));
    type(dlg.ConfirmationEdit(), QStringLiteral("1234"));
    ok(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(pin, 1234);
}

TEST_F(ChangePWTest, AWrongOldPinOrConfirmationStoresNothingAndStaysOpen)
{
    CChangePW dlg(nullptr, pin, 4321);
    dlg.show();
    test::saveScreenshot(&dlg, QStringLiteral("change-pin"));
    struct Case
    {
        const char* old;
        const char* fresh;
        const char* confirmation;
        int message;
    };
    // Message 110 answers a wrong old PIN and a confirmation that differs; message 0 answers a new
    // PIN that is empty, has five digits or holds a letter.
    for (const Case& c :
         {Case{"1111", "5555", "5555", 110}, Case{"4321", "5555", "5556", 110}, Case{"4321", "", "", 0},
          Case{"4321", "12345", "12345", 0}, Case{"4321", "12a4", "12a4", 0}}) {
        // The prompt collects ids across cases; without this the second case would find two of
        // them.
        prompt.clear();
        type(dlg.OldPinEdit(), QString::fromLatin1(c.old));
        type(dlg.NewPinEdit(), QString::fromLatin1(c.fresh));
        type(dlg.ConfirmationEdit(), QString::fromLatin1(c.confirmation));
        ok(dlg);
        EXPECT_TRUE(dlg.isVisible()) << c.fresh;
        EXPECT_EQ(prompt.askedIds(), std::vector<int>{c.message}) << c.fresh;
        EXPECT_EQ(pin, -1);
        EXPECT_EQ(dlg.NewPinEdit()->text(), QString::fromLatin1(c.fresh)) << "the entries stay as typed";
    }
    type(dlg.OldPinEdit(), QStringLiteral("4321"));
    // "0" and "0000" differ as text but are the same number, and the dialog accepts them as equal.
    type(dlg.NewPinEdit(), QStringLiteral("0"));
    type(dlg.ConfirmationEdit(), QStringLiteral("0000"));
    ok(dlg);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(pin, 0) << "0 switches the protection off";
}

TEST(ChangeNumberOfDosingUnitInfo, ClosesWithOk)
{
    CChangeNumberOfDosingUnitInfo dlg;
    dlg.show();
    test::saveScreenshot(&dlg, QStringLiteral("dosing-unit-numbering"));
    // The button is hidden, not absent: button() returns null for one that was never added, and
    // the call on it would crash.
    EXPECT_FALSE(dlg.buttons()->button(QDialogButtonBox::Cancel)->isVisible());
    ok(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

} // namespace
