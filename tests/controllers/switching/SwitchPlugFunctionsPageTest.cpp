#include "controllers/switching/SwitchingPage.h"

#include "controllers/switching/SwitchPlugFunctions300FormView.h"
#include "controllers/switching/VantorixMiniSwitchPlugFunctionsFormView.h"
#include "editors/switching/EditSPF.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

using SocketPage = test::SwitchingPage<CSwitchPlugFunctions300FormView>;
using VazuSocketPage = test::SwitchingPage<CVantorixMiniSwitchPlugFunctionsFormView>;

// The user makes output 1 follow timer 2, inverted, 5 minutes' blackout
// delay, off during feed pause 1.
void editFirstOutput(SocketPage& s)
{
    widgets::CGridListCtrlEx* list = s.page->channelList();
    SocketPage::clickCell(list, 0, 1);
    ASSERT_TRUE(s.page->editButton()->isEnabled());
    bool edited = false;
    test::onNextModal<CEditSPF>([&edited](CEditSPF* editor) {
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
    editFirstOutput(s);
    EXPECT_EQ(s.page->channelList()->cellText(0, 1), "Zeitschaltuhr 2 [Invers]");
    EXPECT_EQ(s.page->channelList()->cellText(0, 2), "5");
    s.harness.simulator().mark();
    s.harness.idle(12);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty()) << "nothing is written before the save";

    // Type 1, index 1, delay 5, inverted; feed pause 1 is the device's bit 12.
    EXPECT_EQ(s.save(), (QStringList{"W 779 2123", "B 18064 4865697a6572", "W 4930 4096"}));
    EXPECT_FALSE(s.page->isModified());
}

TEST(SocketPage, ManualSwitchingStartsFromTheOutputsAsTheyAreAndEndsOnClosing)
{
    SocketPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297, 0, {"--set", "10126=5"}));
    s.harness.simulator().mark();
    SocketPage::tick(s.page->manualBox());
    ASSERT_TRUE(s.page->inManualOperation());
    EXPECT_FALSE(s.page->editButton()->isEnabled());
    SocketPage::clickCell(s.page->channelList(), 1, 0);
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
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), (QStringList{"W 10097 0"}));
}

TEST(SocketPage, ClosingWithAnEditEndsManualModeFirstAndAsksToSave)
{
    SocketPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297));
    editFirstOutput(s);
    SocketPage::tick(s.page->manualBox());
    ASSERT_TRUE(s.page->inManualOperation());
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    s.page->frame()->close();
    s.harness.idle(2);
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{670}));
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{"W 10097 0", "W 779 2123", "B 18064 4865697a6572", "W 4930 4096"}));
}

TEST(SocketPage, ARefusedSwitchPutsTheOutputBack)
{
    SocketPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297, 0,
                       {"--set", "10126=5", "--fault", "refuse=10126"}));
    SocketPage::tick(s.page->manualBox());
    ASSERT_TRUE(s.page->inManualOperation());
    SocketPage::clickCell(s.page->channelList(), 1, 0);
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
    SocketPage::tick(s.page->manualBox());
    ASSERT_TRUE(s.page->inManualOperation());
    VazuSocketPage::clickCell(s.page->channelList(), 1, 0);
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
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), (QStringList{"W 10097 5", "W 10125 16777215"}));
}

TEST(SocketPage, ARefusedWriteIsToldOnceAndThePageStaysModified)
{
    SocketPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 297, 0, {"--fault", "refuse=779"}));
    editFirstOutput(s);
    EXPECT_EQ(s.save(), QStringList{"W 779 2123"});
    EXPECT_EQ(s.harness.prompt().messages().size(), 1u);
    EXPECT_TRUE(s.page->isModified());
    EXPECT_EQ(s.save(), QStringList{"W 779 2123"}) << "the next save sends the function again";
}
