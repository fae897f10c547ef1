// The level page of a Vantorix 4 against the simulator.

#include "controllers/PageHarness.h"

#include "controllers/level/Level513FormView.h"
#include "editors/water/EditLevelControl513.h"
#include "shell/QorDeviceDoc.h"
#include "support/CellTyping.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/DurationEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Drives the level page from the user's side: each test opens it on a simulated device through
// LevelPage::open, works its lists, buttons and dialogs with mouse and key events, and compares
// what the simulator received. List edits stay in the page until the document saves them, whereas
// the water change button writes at once, so its test never saves. mark() has to come before the
// action under test, because writesSinceMark() gives what was written after it. Harness and page
// pointer share one struct, so each test starts with a device of its own.
struct LevelPage
{
    test::PageHarness harness;
    CLevel513FormView* page = nullptr;

    // The page's factory is registered before the document opens, since OpenPage needs it. A
    // failed cast leaves page null, and the && then returns false before the lambda can use the
    // pointer.
    bool open()
    {
        harness.registerPage(model::Family::Vantorix4, 284, [] { return new CLevel513FormView; });
        if (!harness.open("vantorix4", model::Family::Vantorix4))
            return false;
        page =
            qobject_cast<CLevel513FormView*>(harness.document()->OpenPage(284, 0, QStringLiteral("Niveau")));
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }
};

TEST(LevelPage, ListsTheControlsAndWritesAnEditedOne)
{
    LevelPage l;
    ASSERT_TRUE(l.open()) << l.harness.simulator().error().toStdString();
    CLevel513FormView* page = l.page;
    page->resize(1100, 800);
    widgets::CGridListCtrlEx* settings = page->settingsList();
    ASSERT_EQ(settings->rowCount(), 4);
    EXPECT_EQ(settings->cellText(0, 1), "Füllstandsregelung");
    EXPECT_EQ(settings->cellText(0, 2), "---");
    EXPECT_EQ(settings->cellText(1, 1), "Wasserw. & Füllstandsreg. (#1)");
    EXPECT_EQ(settings->cellText(1, 4), "01:02:05");
    EXPECT_EQ(settings->cellText(1, 6), "4");
    EXPECT_EQ(settings->cellText(0, 8), "Nachfüllen");
    test::saveScreenshot(page, QStringLiteral("level-page"));

    // Confirmed as it was, the entry is no change.
    settings->selectRow(0);
    // Set up before the click: the dialog opens inside mouseClick, which does not return until
    // something has closed it.
    test::onNextModal<CEditLevelControl513>([](CEditLevelControl513* dlg) {
        QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    EXPECT_FALSE(page->isModified());

    settings->selectRow(0);
    test::onNextModal<CEditLevelControl513>([](CEditLevelControl513* dlg) {
        EXPECT_TRUE(dlg->alwaysActive()->isChecked());
        dlg->sensor1()->setValue(2);
        // 5400 seconds are an hour and a half; the save below carries the same figure in "W 802
        // 5400".
        dlg->durationEdit()->setSeconds(5400);
        QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    EXPECT_TRUE(page->isModified());
    l.harness.simulator().mark();
    // idle(2) gives the save time to reach the simulator before the comparison. The list is
    // compared with its order: three words, then the description as Latin-1 bytes in hex, where ü
    // is the single byte fc and the ten letters make twenty digits.
    l.harness.document()->OnSettingsSaveChanges();
    l.harness.idle(2);
    // The device description goes with the record, edited or not.
    EXPECT_EQ(l.harness.simulator().writesSinceMark(),
              (QStringList{"W 800 8192", "W 801 1", "W 802 5400",
                           "B 18128 " + QString::fromLatin1(QByteArray("Nachf\xfcllen").toHex())}));
    EXPECT_FALSE(page->isModified());
}

TEST(LevelPage, AWaterChangeStartsShowsItsPhasesAndStops)
{
    LevelPage l;
    ASSERT_TRUE(l.open());
    CLevel513FormView* page = l.page;
    page->stateList()->selectRow(1);
    // The row's state must have been read before the buttons mean anything: at rest one offers the
    // start and the reset is disabled.
    ASSERT_TRUE(
        l.harness.runUntil([page] { return page->stateList()->cellText(1, 4) == "keine Aktivität"; }, 20));
    EXPECT_EQ(page->waterChangeButton()->text(), "Start Wasserw.");
    EXPECT_FALSE(page->resetButton()->isEnabled());

    // The answer is laid ready first because the click asks and writes before it returns; the
    // write is checked with no idling in between.
    l.harness.prompt().answer(platform::Answer::Yes);
    l.harness.simulator().mark();
    QTest::mouseClick(page->waterChangeButton(), Qt::LeftButton);
    EXPECT_EQ(l.harness.simulator().writesSinceMark(), QStringList{"W 10406 65792"});
    ASSERT_TRUE(
        l.harness.runUntil([page] { return page->stateList()->cellText(1, 4) == "Wasser ablassen"; }, 40))
        << page->stateList()->cellText(1, 4).toStdString();
    EXPECT_EQ(page->stateList()->cellText(1, 3), "X");
    EXPECT_EQ(page->waterChangeButton()->text(), "Stop Wasserw.");
    // The page reads one control's state a tick; the device drains for fifty looks.
    ASSERT_TRUE(l.harness.runUntil(
        [page] { return page->stateList()->cellText(1, 4) == "Frischwasser zuführen"; }, 300));
    EXPECT_EQ(page->stateList()->cellText(1, 2), "X");

    // Stopping asks nothing.
    const auto asked = l.harness.prompt().asked().size();
    l.harness.simulator().mark();
    QTest::mouseClick(page->waterChangeButton(), Qt::LeftButton);
    // Same address as the start, with a value 256 lower: 65792 - 256 = 65536.
    EXPECT_EQ(l.harness.simulator().writesSinceMark(), QStringList{"W 10406 65536"});
    EXPECT_EQ(l.harness.prompt().asked().size(), asked);
    ASSERT_TRUE(
        l.harness.runUntil([page] { return page->stateList()->cellText(1, 4) == "keine Aktivität"; }, 20));
}

TEST(LevelPage, ReactionTimesAreLimitedAndWritten)
{
    LevelPage l;
    ASSERT_TRUE(l.open());
    widgets::CGridListCtrlEx* inputs = l.page->inputList();
    ASSERT_EQ(inputs->rowCount(), 4);
    // Keyboard focus belongs to the active window, and the cell editors need it for the typed
    // keys.
    QApplication::setActiveWindow(l.page->window());
    // A unit typed after the number is taken, as the list takes it.
    ASSERT_TRUE(test::typeIntoCell(inputs, 2, 1, "9 sek"));
    EXPECT_EQ(inputs->cellText(2, 1), "9s");
    // The user types 75 into the reaction time of input 3 and picks "Ja".
    ASSERT_TRUE(test::typeIntoCell(inputs, 2, 1, "75"));
    // 75 is above the limit of 60, so the cell shows the limit and not what was typed.
    EXPECT_EQ(inputs->cellText(2, 1), "60s");
    auto* combo = qobject_cast<QComboBox*>(test::openCellEditor(inputs, 2, 2));
    ASSERT_NE(combo, nullptr);
    QApplication::processEvents(); // the list opens
    // The keys go to the popup's view, not to the combo box: one entry down, then Return to take
    // it.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(inputs->cellText(2, 2), "Ja");
    EXPECT_TRUE(l.page->isModified());
    l.harness.simulator().mark();
    l.harness.document()->OnSettingsSaveChanges();
    l.harness.idle(2);
    // Both edits of the row leave in one word: 188 is 128 + 60, and 60 is the limited reaction
    // time. As the whole list is compared, a write for the earlier 9 seconds would fail the test.
    EXPECT_EQ(l.harness.simulator().writesSinceMark(), QStringList{"W 814 188"});
}

} // namespace
