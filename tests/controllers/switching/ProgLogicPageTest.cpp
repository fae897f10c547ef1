/*
 * Checks that logic gates keep their contents on the way from the device through the list and the
 * editor and back. A gate is four neighbouring words, input 1, input 2, function and time, and a
 * changed gate is sent as all four in that order. The flags that invert the inputs sit in the
 * function word, not in the input words. The editor changes its labels and fields with the chosen
 * function, yet a gate confirmed with its old contents sends nothing.
 */
#include "controllers/switching/SwitchingPage.h"

#include "controllers/switching/ProgLogicFormView.h"
#include "editors/switching/EditProgLogic.h"
#include "editors/switching/EditSPF.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using LogicPage = test::SwitchingPage<CProgLogicFormView>;

} // namespace

TEST(ProgLogicPage, ADelayedGateOnAnInvertedTimerIsWrittenWithItsTime)
{
    LogicPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 295));
    ASSERT_EQ(s.page->gateList()->rowCount(), 12);
    LogicPage::clickCell(s.page->gateList(), 0, 0);
    bool edited = false;
    test::onNextModal<CEditProgLogic>([&edited](CEditProgLogic* editor) {
        EXPECT_TRUE(LogicPage::pick(editor->functionList(), QStringLiteral("Verzögert ein")));
        EXPECT_EQ(editor->label2()->text(), "Zeit");
        EXPECT_FALSE(editor->changeInput2()->isVisible());
        // The input dialog opens from a click made inside the gate editor's callback, so its own
        // callback is armed there, just before that click.
        test::onNextModal<CEditSPF>([](CEditSPF* input) {
            EXPECT_TRUE(LogicPage::pick(input->functionList(), QStringLiteral("Zeitschaltuhr")));
            EXPECT_TRUE(LogicPage::pick(input->secondList(), QStringLiteral("1")));
            // The flag ends up in the gate's function word: 34 is 8 * 4 + 2, and the 2 inverts
            // input 1. The input word itself stays at 2048, timer 1.
            LogicPage::tick(input->invertBox());
            input->accept();
        });
        QTest::mouseClick(editor->changeInput1(), Qt::LeftButton);
        EXPECT_EQ(editor->input1Edit()->text(), "Zeitschaltuhr 1 [Invers]");
        LogicPage::type(editor->input2Edit(), "120");
        edited = true;
        editor->accept();
    });
    QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    ASSERT_TRUE(edited);
    EXPECT_EQ(s.page->gateList()->cellText(0, 3), "---");
    EXPECT_EQ(s.page->gateList()->cellText(0, 4), "120s");
    // Only gate 1 goes out: type 1 at bits 11-15; function 8 at bits 2-7 with input 1 inverted.
    EXPECT_EQ(s.save(), (QStringList{"W 816 2048", "W 817 0", "W 818 34", "W 819 120"}));
}

TEST(ProgLogicPage, WordsOfTheDeviceAreReadAndKeptAsTheyAre)
{
    // Gate 2 of a Vantorix 4 (three gates a bank, eleven parameters each) lies at 827.
    LogicPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 295, 0,
                       {"--set", "827=23107", "--set", "829=38", "--set", "830=0"}));
    const CProgLogicPara& g = s.page->gate(1);
    // 23107 is 11 * 2048 + 9 * 64 + 3, which gives type 11, index 9 and low bits of 3.
    EXPECT_EQ(g.input1, (CProgLogicInput{11, 9, 3}));
    EXPECT_EQ(g.logicFunction(), 9);
    // The device's 38 is 9 * 4 + 2. Its bit 1, input 1 inverted, is held as 0x40 on the page, so a
    // function byte of one side must not be used as that of the other.
    EXPECT_EQ(g.function & 0xC0, 0x40);
    EXPECT_EQ(s.page->gateList()->cellText(1, 1), "Verzögert aus");

    // A time of 0 opens as 0 and is stored as 1; switching to NOT and back keeps input 2.
    LogicPage::clickCell(s.page->gateList(), 1, 0);
    test::onNextModal<CEditProgLogic>([](CEditProgLogic* editor) {
        EXPECT_EQ(editor->input2Edit()->text(), "0");
        editor->accept();
    });
    QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    // Confirming raises the time from 0 to 1. That counts as a change, so all four words go out,
    // three of them with their old values.
    EXPECT_EQ(s.save(), (QStringList{"W 827 23107", "W 828 0", "W 829 38", "W 830 1"}));
}

TEST(ProgLogicPage, ThePulseTimeIsHeldToItsRangeAndTextThatIsNoNumberKeepsIt)
{
    LogicPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 295));
    // Each case starts from the time the one before stored; a time that
    // stays as it was leaves the gate unchanged, and nothing is written.
    const std::pair<const char*, int> cases[] = {{"600", 600}, {"abc", 600}, {"70000", 28800},
                                                 {"", 28800},  {"0", 1},     {"-5", 1}};
    // No stored time is -1, so the first case has to produce a write. Later rounds compare with
    // the time that the round before left, which makes the order of the cases matter.
    int before = -1;
    for (const auto& [typed, stored] : cases) {
        LogicPage::clickCell(s.page->gateList(), 0, 0);
        bool edited = false;
        // "typed = typed" copies the value into the callback, because C++17 does not let a lambda
        // capture a structured binding by its name alone.
        test::onNextModal<CEditProgLogic>([&edited, typed = typed](CEditProgLogic* editor) {
            LogicPage::pick(editor->functionList(), QStringLiteral("Puls"));
            LogicPage::type(editor->input2Edit(), QString::fromLatin1(typed));
            edited = true;
            editor->accept();
        });
        QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
        ASSERT_TRUE(edited) << typed;
        const QStringList writes = s.save();
        if (stored == before) {
            EXPECT_TRUE(writes.isEmpty()) << typed;
        } else {
            ASSERT_FALSE(writes.isEmpty()) << typed;
            // The time is the last of the gate's four words, so the last write carries it.
            EXPECT_EQ(writes.last(), QStringLiteral("W 819 %1").arg(stored)) << typed;
        }
        EXPECT_EQ(s.page->gate(0).time, stored) << typed;
        before = stored;
    }
}

TEST(ProgLogicPage, AGateWithOneInputKeepsTheSecondForWhenItTakesTwoAgain)
{
    // Gate 2: "AND" of lighting and an inverted timer 2, with a time of 45 s that it does not use.
    LogicPage s;
    // 829=1 is function 0, "AND", with bit 0 set, which inverts input 2. 2112 is 2048 + 64, type 1
    // with index 1, so timer 2.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 295, 0,
                       {"--set", "827=23107", "--set", "828=2112", "--set", "829=1", "--set", "830=45"}));
    LogicPage::clickCell(s.page->gateList(), 1, 0);
    bool edited = false;
    test::onNextModal<CEditProgLogic>([&edited](CEditProgLogic* editor) {
        EXPECT_EQ(editor->input2Edit()->text(), "Zeitschaltuhr 2 [Invers]");
        // A failed ASSERT leaves just this callback. The flag "edited" then stays false, and the
        // check after the click ends the test.
        ASSERT_TRUE(LogicPage::pick(editor->functionList(), QStringLiteral("NOT")));
        EXPECT_FALSE(editor->input2Edit()->isVisible());
        EXPECT_FALSE(editor->changeInput2()->isVisible());
        EXPECT_EQ(editor->label1()->text(), "Eingang");
        ASSERT_TRUE(LogicPage::pick(editor->functionList(), QStringLiteral("AND")));
        EXPECT_TRUE(editor->input2Edit()->isVisible());
        EXPECT_EQ(editor->input2Edit()->text(), "Zeitschaltuhr 2 [Invers]");
        EXPECT_EQ(editor->label2()->text(), "Eingang 2");
        edited = true;
        editor->accept();
    });
    QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    ASSERT_TRUE(edited);
    // Back to "AND" with both inputs as they were, the gate is unchanged.
    EXPECT_EQ(s.page->gate(1).input2.toDevice(), 2112);
    EXPECT_EQ(s.page->gate(1).time, 45);
    EXPECT_TRUE(s.save().isEmpty());
}
