// A maintenance program of a Vantorix 4 against the simulator.

#include "controllers/PageHarness.h"

#include "controllers/maintenance/Maintenance505FormView.h"
#include "shell/QorDeviceDoc.h"
#include "support/CellTyping.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Checks a maintenance program's page in two respects: settings, which wait for save(), and the
// switch for the running program, which writes to the device at once. The tests open the page
// through open(), change controls with mouse and keys, and compare the simulator's writes with
// exact addresses and values. The page remembers whether it started the program itself: only then
// does leaving it, or calling EndModes, write a stop. That memory is why the last test has the
// controller refuse the first start and take the second.
struct MaintenancePage
{
    test::PageHarness harness;
    CMaintenance505FormView* page = nullptr;

    // simulatorArgs reach the simulator when it starts, so a fault has to be chosen here and not
    // later in a test. False means that the device did not open, the page has another type, or its
    // values did not arrive in time.
    bool open(const QStringList& simulatorArgs = {})
    {
        harness.registerPage(model::Family::Vantorix4, 293, [] { return new CMaintenance505FormView; });
        if (!harness.open("vantorix4", model::Family::Vantorix4, simulatorArgs))
            return false;
        page = qobject_cast<CMaintenance505FormView*>(
            harness.document()->OpenPage(293, 0, QStringLiteral("Wartung")));
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    // Marks first, so the result holds this save's writes alone and a test can call it repeatedly,
    // checking one change each time.
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle(2);
        return harness.simulator().writesSinceMark();
    }
};

// Scrolling comes first because visualRect is relative to the visible part of the list. The click
// goes to the viewport for the same reason, ten pixels from the left edge, where the row's check
// box is.
void tickRow(widgets::CGridListCtrlEx* grid, int row)
{
    grid->scrollTo(grid->model()->index(row, 0));
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
}

TEST(MaintenancePage, SwitchingOnWritesTheCommandAndShowsTheRemainingTime)
{
    MaintenancePage m;
    ASSERT_TRUE(m.open()) << m.harness.simulator().error().toStdString();
    CMaintenance505FormView* page = m.page;
    page->resize(1100, 820);
    test::saveScreenshot(page, QStringLiteral("maintenance-page"));
    EXPECT_TRUE(page->socketList()->isChecked(0));
    EXPECT_FALSE(page->socketList()->isChecked(1));
    EXPECT_EQ(page->socketList()->cellText(0, 1), "ein");
    EXPECT_EQ(page->durationBox()->value(), 30);
    EXPECT_TRUE(page->powerFailureBox()->isChecked());

    m.harness.simulator().mark();
    // Aimed at the box's indicator near the left edge: a check box reacts on its indicator and
    // label, so the middle of a wide one may miss.
    QTest::mouseClick(page->activeBox(), Qt::LeftButton, {}, QPoint(8, page->activeBox()->height() / 2));
    EXPECT_EQ(m.harness.simulator().writesSinceMark(), QStringList{"W 10406 257"});
    // The start is confirmed by the device's own answer: the remaining time equals the 30 shown in
    // durationBox.
    ASSERT_TRUE(m.harness.runUntil([page] { return page->remainingEdit()->text() == "30"; }, 20));
    EXPECT_TRUE(page->activeBox()->isChecked());
    EXPECT_FALSE(page->isModified()) << "switching acts at once";

    // Leaving the page while the program it started runs asks whether to stop it.
    m.harness.prompt().answer(platform::Answer::Yes);
    m.harness.simulator().mark();
    page->OnViewDeactivated();
    // Fatal if empty, because back() on an empty list is undefined.
    ASSERT_FALSE(m.harness.prompt().messages().empty());
    EXPECT_EQ(m.harness.prompt().messages().back().id, 359);
    // The stop goes to the address of the start with a value 256 lower: 257 - 256 = 1.
    EXPECT_EQ(m.harness.simulator().writesSinceMark(), QStringList{"W 10406 1"});
}

TEST(MaintenancePage, LightBarsWithoutARowKeepTheirBytesAndPercentagesAreLimited)
{
    MaintenancePage m;
    ASSERT_TRUE(m.open());
    CMaintenance505FormView* page = m.page;
    page->resize(1100, 820);
    QApplication::setActiveWindow(page->window());
    widgets::CGridListCtrlEx* bars = page->lightBarList();
    // Eighteen colour names for twenty channel bytes, then the bus light bars.
    ASSERT_EQ(bars->rowCount(), 36);
    EXPECT_TRUE(bars->isChecked(0));
    EXPECT_EQ(bars->cellText(0, 1), "80%");
    EXPECT_FALSE(bars->isChecked(1));
    EXPECT_EQ(bars->cellText(1, 1), "0%");
    tickRow(bars, 0); // channel 1 no longer affected
    EXPECT_FALSE(bars->isChecked(0));

    // A unit typed after the number is taken, as the list takes it.
    ASSERT_TRUE(test::typeIntoCell(page->interfaceList(), 1, 1, "50 Prozent"));
    EXPECT_EQ(page->interfaceList()->cellText(1, 1), "50%");
    // Percentages stop at 100, so 250 becomes "100%" while the 50 before it was taken as typed.
    ASSERT_TRUE(test::typeIntoCell(page->interfaceList(), 1, 1, "250"));
    EXPECT_EQ(page->interfaceList()->cellText(1, 1), "100%");

    const QStringList writes = m.save();
    // The first three writes are compared in order; the byte blocks after them are only looked
    // for, wherever they stand.
    ASSERT_GE(writes.size(), 4) << writes.join(", ").toStdString();
    EXPECT_EQ(writes.mid(0, 3), (QStringList{"W 226 3", "W 227 0", "W 228 20580"}));
    // Channel 1 is not affected any more; channel 3 keeps its 0 %, the rest 255.
    const QString first = "B 248 ff" + QStringLiteral("ff00") + QString("ff").repeated(13);
    EXPECT_TRUE(writes.contains(first)) << writes.join(", ").toStdString();
    EXPECT_TRUE(writes.contains("B 4810 ffffffff"));
}

TEST(MaintenancePage, ThePowerFailureWordAndTheMinutesAreWrittenEachForItsOwnChange)
{
    MaintenancePage m;
    ASSERT_TRUE(m.open());
    CMaintenance505FormView* page = m.page;
    page->resize(1100, 820);
    QApplication::setActiveWindow(page->window());
    // Program 1 starts on a power failure and goes off 15 minutes after the power returns.
    QSpinBox* minutes = page->powerReturnMinutesBox();
    ASSERT_EQ(minutes->value(), 15);
    // Ctrl+A makes the digits replace the old number instead of joining it, and Tab leaves the
    // box, which completes the entry as for a user.
    const auto type = [](QSpinBox* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    };

    type(minutes, "20");
    // Only the minutes changed, so the word at 245 must not appear beside 246.
    EXPECT_EQ(m.save(), QStringList{"W 246 20"});

    // button(1) looks up the group's id, not a position, and gives null for an unknown id.
    auto* byHand = qobject_cast<QRadioButton*>(page->powerReturnChoice()->button(1));
    ASSERT_NE(byHand, nullptr);
    QTest::mouseClick(byHand, Qt::LeftButton, {}, QPoint(8, byHand->height() / 2));
    EXPECT_EQ(m.save(), QStringList{"W 245 4097"}); // on a failure, off only by hand

    QTest::mouseClick(page->powerFailureBox(), Qt::LeftButton, {},
                      QPoint(8, page->powerFailureBox()->height() / 2));
    type(minutes, "25");
    // Clearing the power failure box takes 1 off the word, 4097 to 4096; the minutes follow in the
    // same save because they changed too.
    EXPECT_EQ(m.save(), (QStringList{"W 245 4096", "W 246 25"}));
    EXPECT_FALSE(page->isModified());
}

TEST(MaintenancePage, AStartTheControllerRefusedIsNotThePagesToStop)
{
    MaintenancePage m;
    // The simulator refuses one write to 10406, the address the switch uses, and takes the next
    // one.
    ASSERT_TRUE(m.open({"--fault", "refuse-once=10406"}));
    CMaintenance505FormView* page = m.page;
    QCheckBox* active = page->activeBox();
    // The click below toggles, so it is a start only if the box is clear now.
    ASSERT_FALSE(active->isChecked());

    QTest::mouseClick(active, Qt::LeftButton, {}, QPoint(8, active->height() / 2));
    EXPECT_FALSE(active->isChecked()) << "the program did not start";
    EXPECT_FALSE(m.harness.prompt().messages().empty()) << "the user hears of the refusal";

    // Leaving the page neither asks nor stops anything.
    const std::size_t told = m.harness.prompt().messages().size();
    m.harness.simulator().mark();
    page->OnViewDeactivated();
    page->EndModes();
    EXPECT_EQ(m.harness.prompt().messages().size(), told);
    EXPECT_TRUE(m.harness.simulator().writesSinceMark().isEmpty());

    // The second try is taken and makes the program the page's own.
    QTest::mouseClick(active, Qt::LeftButton, {}, QPoint(8, active->height() / 2));
    EXPECT_TRUE(active->isChecked());
    m.harness.simulator().mark();
    // EndModes alone sends the stop, without the view being deactivated first.
    page->EndModes();
    EXPECT_EQ(m.harness.simulator().writesSinceMark(), QStringList{"W 10406 1"});
}

} // namespace
