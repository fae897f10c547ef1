/*
 * Tests the socket pages: output functions, manual switching, live polling, operating hours and
 * power strip groups. Functions and power strip choices are collected and go out on save, whereas
 * manual switching and the hour counters write at once. Manual mode is held by writing 5 to 10097
 * and ended by writing 0; while it lasts, the page keeps the output states itself and the poll
 * leaves the masks out. Prompt answers are queued before the action that asks, and mark() sets the
 * point from which the simulator's trace and writes are compared.
 */
#include "controllers/switching/SwitchingPage.h"

#include "controllers/switching/SwitchPlugFunctions300FormView.h"
#include "controllers/switching/SwitchStateImages.h"
#include "controllers/switching/VantorixMiniSwitchPlugFunctionsFormView.h"
#include "editors/sensors/SetOHM.h"
#include "editors/switching/EditSPF.h"
#include "widgets/EditorDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <tuple>

namespace {

using SocketPage = test::SwitchingPage<CSwitchPlugFunctions300FormView>;
using VazuSocketPage = test::SwitchingPage<CVantorixMiniSwitchPlugFunctionsFormView>;

// The user makes output 1 follow timer 2, inverted, 5 minutes' blackout
// delay, off during feed pause 1.
void editFirstOutput(SocketPage& s)
{
    widgets::CGridListCtrlEx* list = s.page->channelList();
    SocketPage::clickCell(list, 0, 1);
    // A failed ASSERT returns from this helper alone; the calling test runs on and meets its own
    // checks with no edit made.
    ASSERT_TRUE(s.page->editButton()->isEnabled());
    bool edited = false;
    test::onNextModal<CEditSPF>([&edited](CEditSPF* editor) {
        // The function is picked first, since the second list is expected to be visible once a
        // timer is chosen.
        EXPECT_TRUE(SocketPage::pick(editor->functionList(), QStringLiteral("Zeitschaltuhr")));
        EXPECT_TRUE(editor->secondList()->isVisible());
        EXPECT_TRUE(SocketPage::pick(editor->secondList(), QStringLiteral("2")));
        SocketPage::type(editor->delayEdit(), QStringLiteral("5"));
        SocketPage::tick(editor->invertBox());
        EXPECT_TRUE(editor->feedPauseBox(0)->isVisible());
        SocketPage::tick(editor->feedPauseBox(0));
        edited = true;
        editor->accept();
    });
    QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    EXPECT_TRUE(edited);
}

} // namespace

TEST(SocketPage, AnEditedFunctionIsWrittenOnSaveWithItsSecondWord)
{
    SocketPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297));
    EXPECT_EQ(s.page->outputCount(), 16);
    EXPECT_EQ(s.page->channelList()->cellText(0, 5), "Heizer");
    // These settings make the word 2048 + 64 + 5 * 2 + 1 = 2123: type 1, index 1, the delay from
    // bit 1 on and the inversion in bit 0.
    editFirstOutput(s);
    EXPECT_EQ(s.page->channelList()->cellText(0, 1), "Zeitschaltuhr 2 [Invers]");
    EXPECT_EQ(s.page->channelList()->cellText(0, 2), "5");
    s.harness.simulator().mark();
    // Lets the open page run on for a while, so that a write triggered by the edit itself would
    // show up.
    s.harness.idle(12);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty()) << "nothing is written before the save";

    // Type 1, index 1, delay 5, inverted; feed pause 1 is the device's bit 12.
    EXPECT_EQ(s.save(), (QStringList{"W 779 2123", "B 18064 4865697a6572", "W 4930 4096"}));
    EXPECT_FALSE(s.page->isModified());
}

TEST(SocketPage, ManualSwitchingStartsFromTheOutputsAsTheyAreAndEndsOnClosing)
{
    SocketPage s;
    // 5 has bits 0 and 2 set, so S1 and S3 are on when manual mode begins.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297, 0, {"--set", "10126=5"}));
    s.harness.simulator().mark();
    SocketPage::tick(s.page->manualBox());
    ASSERT_TRUE(s.page->inManualOperation());
    EXPECT_FALSE(s.page->editButton()->isEnabled());
    SocketPage::clickCell(s.page->channelList(), 1, 0);
    // The mode is written first, then a mask of 24 set bits for each of the four banks. The click
    // on S2 adds bit 1 to the 5 that was read, which gives 7; starting from 0 instead would switch
    // S1 and S3 off.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{"W 10097 5", "W 10125 16777215", "W 11125 16777215", "W 12125 16777215",
                           "W 13125 16777215", "W 10126 7"}));
    EXPECT_TRUE(s.harness.simulator().traceSinceMark().contains("R 10126"));

    // A click in another column switches nothing.
    s.harness.simulator().mark();
    SocketPage::clickCell(s.page->channelList(), 1, 2);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());

    s.harness.simulator().mark();
    s.page->frame()->close();
    s.harness.idle(2);
    // With nothing edited, ending manual mode is the one write that closing causes.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), (QStringList{"W 10097 0"}));
}

TEST(SocketPage, ClosingWithAnEditEndsManualModeFirstAndAsksToSave)
{
    SocketPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297));
    editFirstOutput(s);
    SocketPage::tick(s.page->manualBox());
    ASSERT_TRUE(s.page->inManualOperation());
    // Queued before close(), which asks question 670; Yes lets the save go ahead.
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    s.page->frame()->close();
    s.harness.idle(2);
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{670}));
    // The 0 for 10097 has to come before the save, so that the device is out of manual mode when
    // the edited words arrive.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{"W 10097 0", "W 779 2123", "B 18064 4865697a6572", "W 4930 4096"}));
}

TEST(SocketPage, ARefusedSwitchPutsTheOutputBack)
{
    SocketPage s;
    // The fault hits the write to 10126, while the read still supplies 5, so manual mode starts
    // with S1 on.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297, 0,
                       {"--set", "10126=5", "--fault", "refuse=10126"}));
    SocketPage::tick(s.page->manualBox());
    ASSERT_TRUE(s.page->inManualOperation());
    SocketPage::clickCell(s.page->channelList(), 1, 0);
    // Without the step back, the list would show S2 as on although the device refused to switch
    // it.
    EXPECT_EQ(s.page->channelList()->stateImage(1), 0) << "S2 stays off";
    EXPECT_EQ(s.page->channelList()->stateImage(0), 1) << "S1 stays on";
}

TEST(SocketPage, VazuSwitchesItsOneMaskByHand)
{
    VazuSocketPage s;
    ASSERT_TRUE(s.open("vazu", model::Family::Vazu, 213, 0, {"--set", "10126=5"}));
    EXPECT_EQ(s.page->outputCount(), 8);
    EXPECT_EQ(s.page->channelList()->columnCount(), 4);
    EXPECT_EQ(s.page->channelList()->cellText(0, 0), "S1");
    s.harness.simulator().mark();
    // tick and clickCell are static helpers, so they can be called through either fixture type.
    SocketPage::tick(s.page->manualBox());
    ASSERT_TRUE(s.page->inManualOperation());
    VazuSocketPage::clickCell(s.page->channelList(), 1, 0);
    // One mask covers the eight outputs, so 10125 and 10126 are written once each; 5 with bit 1
    // added is 7 again.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{"W 10097 5", "W 10125 16777215", "W 10126 7"}));
    s.harness.simulator().mark();
    s.page->frame()->close();
    s.harness.idle(2);
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), (QStringList{"W 10097 0"}));
}

TEST(SocketPage, RefusedManualModeLeavesTheBoxClearAfterTheMaskWrite)
{
    VazuSocketPage s;
    ASSERT_TRUE(s.open("vazu", model::Family::Vazu, 213, 0, {"--fault", "refuse=10097"}));
    s.harness.simulator().mark();
    SocketPage::tick(s.page->manualBox());
    EXPECT_FALSE(s.page->inManualOperation());
    EXPECT_FALSE(s.page->manualBox()->isChecked());
    // The mask at 10125 still goes out after the refused 10097. The mode is given up after that,
    // and no output is switched through 10126.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), (QStringList{"W 10097 5", "W 10125 16777215"}));
}

TEST(SocketPage, ARefusedWriteIsToldOnceAndThePageStaysModified)
{
    SocketPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297, 0, {"--fault", "refuse=779"}));
    editFirstOutput(s);
    // The refusal ends the save at its first write: the two commands that follow in a successful
    // save are missing, so the page has to stay modified.
    EXPECT_EQ(s.save(), QStringList{"W 779 2123"});
    EXPECT_EQ(s.harness.prompt().messages().size(), 1u);
    EXPECT_TRUE(s.page->isModified());
    // A refused value must not count as saved, or this second save would send nothing.
    EXPECT_EQ(s.save(), QStringList{"W 779 2123"}) << "the next save sends the function again";
}

namespace {

// Builds expected cell text with the locale's decimal sign, so that the comparison does not depend
// on the system's language: 0.412 and "A" give "0.4 A" or "0,4 A". The unit is read as Latin-1.
QString oneDecimal(double value, const char* unit)
{
    return QLocale().toString(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(unit);
}

// Compares whole lines, so "R 10128" does not count a longer line that merely contains it.
int countOf(const QStringList& trace, const QString& line)
{
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
}

} // namespace

TEST(SocketPage, TheLivePollShowsStatesCurrentsAndHoursAndLeavesTheMaskAloneByHand)
{
    // Bank 1 has S1 and S3 on; its currents are 412, 0 and 1280 mA, little-endian words.
    SocketPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297, 0, {"--set", "10126=5"}));
    widgets::CGridListCtrlEx* list = s.page->channelList();
    // The functions are read, the states and currents not yet: none is shown,
    // neither off nor 0.0 A.
    ASSERT_GT(list->rowCount(), 2);
    for (int row = 0; row < list->rowCount(); ++row) {
        EXPECT_EQ(list->stateImage(row), -1) << row;
        EXPECT_EQ(list->cellText(row, 3), QString()) << row;
    }
    // States, currents and hours come from separate reads, so the wait names one of each. 1280 mA
    // appear as 1.3 A, and S2's 120 minutes as 2.0 h.
    ASSERT_TRUE(s.harness.runUntil([&] {
        return list->cellText(2, 3) == oneDecimal(1.28, "A") && list->cellText(1, 6) == oneDecimal(2, "h") &&
               list->stateImage(0) == switching::kAutomaticOn;
    }));
    EXPECT_EQ(list->cellText(0, 3), oneDecimal(0.412, "A"));
    EXPECT_EQ(list->cellText(1, 3), oneDecimal(0, "A"));
    EXPECT_EQ(list->cellText(0, 6), oneDecimal(121, "h"));
    EXPECT_EQ(list->stateImage(1), switching::kAutomaticOff);
    EXPECT_EQ(list->stateImage(2), switching::kAutomaticOn);
    // The hours come one output a tick, each at its place in the hours block.
    const QStringList trace = s.harness.simulator().traceSinceMark();
    // S1's counter is read at 10284 and S2's at 10288, four further on.
    EXPECT_TRUE(trace.contains("R 10284"));
    EXPECT_TRUE(trace.contains("R 10288"));
    for (const char* bank : {"R 10126", "R 11126", "R 12126", "R 13126", "R 10128", "R 13128"})
        EXPECT_TRUE(trace.contains(bank)) << bank;

    // By hand the states are the page's own: the currents go on, the masks are not read.
    SocketPage::tick(s.page->manualBox());
    ASSERT_TRUE(s.page->inManualOperation());
    s.harness.simulator().mark();
    // Two reads of the currents show that the poll has come round again, so a missing "R 10126" is
    // not merely a poll that has yet to run.
    ASSERT_TRUE(
        s.harness.runUntil([&] { return countOf(s.harness.simulator().traceSinceMark(), "R 10128") >= 2; }));
    const QStringList manual = s.harness.simulator().traceSinceMark();
    EXPECT_FALSE(manual.contains("R 10126"));
    EXPECT_TRUE(manual.contains("W 10097 5")) << "manual operation is kept alive";
    EXPECT_EQ(list->stateImage(0), switching::kManualOn);
    EXPECT_EQ(list->stateImage(1), switching::kManualOff);
}

TEST(SocketPage, OperatingHoursAreSetInMinutesAndResetOnlyOnYes)
{
    SocketPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297));
    widgets::CGridListCtrlEx* list = s.page->channelList();
    ASSERT_TRUE(s.harness.runUntil([&] { return list->cellText(1, 6) == oneDecimal(2, "h"); }));
    EXPECT_FALSE(s.page->hoursSetButton()->isEnabled()) << "without a selected output";

    // S2's counter: 120 minutes open the operating-hours dialog at 2 hours;
    // 2.5 hours go out as 150 minutes.
    SocketPage::clickCell(list, 1, 1);
    ASSERT_TRUE(s.page->hoursSetButton()->isEnabled());
    bool shown = false;
    test::onNextModal<CSetOHM>([&shown](CSetOHM* dialog) {
        EXPECT_EQ(dialog->HoursEdit()->text(), "2");
        dialog->HoursEdit()->selectAll();
        // The number is typed in the locale's own form, for example "2,5" in German; 2.5 * 60
        // gives the 150 that is written.
        QTest::keyClicks(dialog->HoursEdit(), QLocale().toString(2.5));
        shown = true;
        QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    s.harness.simulator().mark();
    QTest::mouseClick(s.page->hoursSetButton(), Qt::LeftButton);
    ASSERT_TRUE(shown);
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10288 150"});
    // Checked without waiting for another poll: the list takes the new value as soon as it is
    // written.
    EXPECT_EQ(list->cellText(1, 6), oneDecimal(2.5, "h"));

    // S1's counter: No keeps it, Yes writes 0.
    SocketPage::clickCell(list, 0, 1);
    // The answers are used in order, No for the first click on reset and Yes for the second.
    s.harness.prompt().answer(platform::Answer::No);
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    QTest::mouseClick(s.page->hoursResetButton(), Qt::LeftButton);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
    QTest::mouseClick(s.page->hoursResetButton(), Qt::LeftButton);
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{126, 126}));
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10284 0"});
    EXPECT_EQ(list->cellText(0, 6), oneDecimal(0, "h"));
    EXPECT_FALSE(s.page->isModified()) << "the counters are written at once, not saved";
}

// A refused warning leaves the box as the controller has it: no change, so
// nothing is asked on closing or written; a box switched and switched back
// neither. A choice made is written.
TEST(SocketPage, APowerStripChoiceIsWrittenOnlyWhileItDiffersFromWhatWasRead)
{
    SocketPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297));
    QCheckBox* s1to4 = s.page->powerStripBox(0);
    QCheckBox* s5to8 = s.page->powerStripBox(1);
    ASSERT_TRUE(s1to4->isEnabled());
    ASSERT_TRUE(s5to8->isEnabled());

    s.harness.prompt().answer(platform::Answer::No);
    SocketPage::tick(s1to4);
    EXPECT_FALSE(s1to4->isChecked());
    EXPECT_FALSE(s.page->isModified()) << "the warning refused";
    EXPECT_TRUE(s.save().isEmpty());

    s.harness.prompt().answer(platform::Answer::Yes);
    SocketPage::tick(s5to8);
    EXPECT_TRUE(s.page->isModified());
    // Switching back asks nothing. The three questions belong to the three times a box is switched
    // on: 208 for the first group, 217 twice for the second.
    SocketPage::tick(s5to8);
    EXPECT_FALSE(s.page->isModified()) << "switched and switched back";

    s.harness.prompt().answer(platform::Answer::Yes);
    SocketPage::tick(s5to8);
    EXPECT_TRUE(s5to8->isChecked());
    // 2 is bit 1 alone, the second group; the refused first group leaves no trace in the word.
    EXPECT_EQ(s.save(), QStringList{"W 900 2"});
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{208, 217, 217}));
    EXPECT_FALSE(s.page->programButton()->isEnabled());
}

TEST(SocketPage, TheModelDecidesWhichPowerStripGroupsCanBeChosen)
{
    // Type 23 has both groups, type 27 neither.
    const std::tuple<int, bool, bool> cases[] = {{23, true, true}, {27, false, false}};
    for (const auto& [type, first, second] : cases) {
        SocketPage s;
        // The type is preset as parameter 2 before the page opens, and a new fixture for each case
        // keeps one type from affecting the next.
        ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297, 0,
                           {"--set", QStringLiteral("2=%1").arg(type)}));
        EXPECT_EQ(s.page->powerStripBox(0)->isEnabled(), first) << type;
        EXPECT_EQ(s.page->powerStripBox(1)->isEnabled(), second) << type;
        EXPECT_FALSE(s.page->programButton()->isEnabled()) << type;
    }
}
