/*
 * Tests two lighting pages by what a user enters and what is then written: a grid that gives each
 * weekday of an assignment its channel, and a form that picks a lamp and its groups. Start values
 * and faults go in with open(), the cells and boxes are worked by mouse and keys, and save()
 * returns the writes in their order. A grid cell takes a new channel only when its drop-down is
 * confirmed, so an edit has to end with Return before the save. Channels and groups are shown from
 * 1 but stored from 0.
 */
#include "lighting/OnePage.h"

#include "lighting/speciallamp/SpecialLampFormView.h"
#include "lighting/variable/VariableIlluminationFormView.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

namespace {

// A key as the user presses it: to the widget with the focus, which is the
// open list's while it is open.
void press(Qt::Key key)
{
    // The focus is looked up anew for every key, as it moves between the box and its open list. A
    // failed assertion leaves only this helper, not the calling test.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
    QApplication::processEvents();
}

// A double click on a cell opens its drop-down, as a user opens it.
QComboBox* openCellBox(widgets::CGridListCtrlEx& grid, const QPoint& at)
{
    // The point is in viewport coordinates, as visualRect() gives them. Only a visible box counts
    // as the open one; without any the result is null, which the callers check.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QComboBox* box = nullptr;
    for (auto* child : grid.viewport()->findChildren<QComboBox*>())
        if (child->isVisible())
            box = child;
    return box;
}

} // namespace

TEST(VariableIlluminationPage, EachDayFollowsItsChannel)
{
    // Each day takes four bits with its channel less one, the lowest digit first: 848 holds Monday
    // to Thursday, 849 Friday to Sunday. So 0x1111 is channel 2 four times, and 0x0211 is 1, 1 and
    // 2, shown as channels 2, 2 and 3.
    test::OnePage<CVariableIlluminationFormView> s;
    // The first variable illumination: Monday to Saturday channel 2, Sunday channel 3.
    ASSERT_TRUE(s.open(
        "vantorix4", model::Family::Vantorix4, 283,
        {"--set", QStringLiteral("848=%1").arg(0x1111), "--set", QStringLiteral("849=%1").arg(0x0211)}));
    widgets::CGridListCtrlEx* grid = s.page->grid();
    ASSERT_EQ(grid->rowCount(), s.harness.document()->device()->capacity.variableIllumination);
    ASSERT_GE(grid->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 1), "2");
    EXPECT_EQ(grid->cellText(0, 7), "3");

    // The user picks 16 for Sunday.
    const QPoint at = grid->visualRect(grid->model()->index(0, 7)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(s.page->isModified()) << "choosing a row changes nothing";
    QComboBox* box = openCellBox(*grid, at);
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(box->findText("16"));
    // Return ends the edit and hands the choice to the grid; only after it must the page count as
    // modified.
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(s.page->isModified());

    const QStringList writes = s.save();
    ASSERT_GE(writes.size(), 2);
    // Both words of the row are written although only the second changed. Channel 16 is stored as
    // 15, so Sunday's digit turns 0x0211 into 0x0F11.
    EXPECT_EQ(writes.at(0), QStringLiteral("W 848 %1").arg(0x1111));
    EXPECT_EQ(writes.at(1), QStringLiteral("W 849 %1").arg(0x0F11));
    // Taken as one 32-bit value, the seventh day sits at bits 24 to 27: 15 << 24 is 0x0F000000,
    // and the upper half of it belongs in 849.
    EXPECT_EQ(CVariableIlluminationFormView::word({0, 0, 0, 0, 0, 0, 15}), 0x0F000000u);
}

TEST(VariableIlluminationPage, TheArrowKeysStepToTheChannelThatIsWritten)
{
    test::OnePage<CVariableIlluminationFormView> s;
    ASSERT_TRUE(s.open(
        "vantorix4", model::Family::Vantorix4, 283,
        {"--set", QStringLiteral("848=%1").arg(0x1111), "--set", QStringLiteral("849=%1").arg(0x0211)}));
    widgets::CGridListCtrlEx* grid = s.page->grid();
    ASSERT_GE(grid->rowCount(), 1);
    // press() needs a focus widget, which Qt reports only while a window of the application is
    // active.
    QApplication::setActiveWindow(grid->window());
    const auto open = [grid](int column) {
        const QPoint at = grid->visualRect(grid->model()->index(0, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents(); // the list opens with the edit
    };

    // Tuesday: a step, then Escape keeps channel 2.
    open(2);
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    EXPECT_EQ(grid->cellText(0, 2), "2");
    // Monday: two steps from channel 2 to channel 4, then Enter.
    open(1);
    press(Qt::Key_Down);
    EXPECT_EQ(grid->cellText(0, 1), "2") << "a step is no choice";
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(grid->cellText(0, 1), "4");
    // Wednesday the same with the list closed: the box itself steps.
    open(3);
    // The list opened with the edit, so F4 closes it and the focus goes back to the box, which the
    // cast below relies on.
    press(Qt::Key_F4);
    auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    // The list may still be on screen right after the key. The steps below must reach the box
    // itself, so the test waits until the list is gone.
    ASSERT_TRUE(QTest::qWaitFor([box] { return !box->view()->isVisible(); }));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(box->currentText(), "4");
    EXPECT_EQ(grid->cellText(0, 3), "2") << "a step is no choice";
    press(Qt::Key_Return);
    EXPECT_EQ(grid->cellText(0, 3), "4");

    const QStringList writes = s.save();
    ASSERT_GE(writes.size(), 2);
    // Read from the lowest digit, Monday to Thursday are now 3, 1, 3, 1, which makes 0x1313. The
    // step on Tuesday that ended with Escape left no trace.
    EXPECT_EQ(writes.at(0), QStringLiteral("W 848 %1").arg(0x1313));
    EXPECT_EQ(writes.at(1), QStringLiteral("W 849 %1").arg(0x0211));
}

// The device refuses the second word of the first assignment: the save stops
// there, the user is told once, and the page keeps its changes to save again.
TEST(VariableIlluminationPage, ARefusedAssignmentIsToldAndStaysToSave)
{
    test::OnePage<CVariableIlluminationFormView> s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 283, {"--fault", "refuse=849"}));
    widgets::CGridListCtrlEx* grid = s.page->grid();
    // A second assignment has to exist, or a save that went on after the refusal would look the
    // same as one that stopped.
    ASSERT_GE(grid->rowCount(), 2);
    // Another channel for Monday.
    const QPoint at = grid->visualRect(grid->model()->index(0, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QComboBox* box = openCellBox(*grid, at);
    ASSERT_NE(box, nullptr);
    // Takes the next entry and wraps from the last to the first, so with two or more entries the
    // choice differs from the present one, whatever the device holds.
    box->setCurrentIndex((box->currentIndex() + 1) % box->count());
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(s.page->isModified());
    // Drops earlier messages, so the one counted below comes from the save.
    s.harness.prompt().clear();
    const QStringList writes = s.save();
    ASSERT_EQ(writes.size(), 2) << writes.join(", ").toStdString();
    EXPECT_TRUE(writes.at(1).startsWith("W 849 ")) << "nothing after the refused word";
    EXPECT_TRUE(s.page->isModified());
    const auto told = s.harness.prompt().messages();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().text, QStringLiteral("Das Gerät hat die Änderung abgelehnt."));
}

TEST(SpecialLampPage, TheLampDecidesItsGroups)
{
    test::OnePage<CSpecialLampFormView> s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, 31, {"--set", "947=5", "--set", "817=3"}));
    EXPECT_EQ(s.page->lampBox()->currentText(), "Aqua Illumination 3 Kanal");
    EXPECT_TRUE(s.page->groupEdit(2)->isEnabled());
    // The 3 given for 817 shows as 4, just as 949 below is written with the shown value less one.
    EXPECT_EQ(s.page->groupEdit(2)->value(), 4);

    QSpinBox* first = s.page->groupEdit(0);
    first->setFocus();
    first->selectAll();
    // Values outside the range move to the nearer edge when the field is left: 0 becomes 1, and 99
    // becomes the device's number of channels.
    QTest::keyClicks(first, "0");
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(first->value(), 1);
    QSpinBox* second = s.page->groupEdit(1);
    second->setFocus();
    second->selectAll();
    QTest::keyClicks(second, "99");
    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_EQ(second->value(), s.harness.document()->device()->capacity.illuminationChannels);

    QComboBox* lamp = s.page->lampBox();
    lamp->setFocus();
    // Home picks the first entry, the one for no lamp. That disables the groups but keeps their
    // values, so 949 still gets what was typed.
    QTest::keyClick(lamp, Qt::Key_Home);
    EXPECT_EQ(lamp->currentText(), "keine");
    EXPECT_FALSE(s.page->groupEdit(0)->isEnabled());
    const QStringList writes = s.save();
    // value() gives an empty string beyond the end, so a list that is too short fails the
    // comparison and is not read out of bounds.
    EXPECT_EQ(writes.value(0), "W 947 0") << writes.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(writes.value(2), QStringLiteral("W 949 %1").arg(second->value() - 1))
        << writes.join(QLatin1Char(' ')).toStdString();
}

TEST(SpecialLampPage, AnUnknownLampHasNoGroups)
{
    test::OnePage<CSpecialLampFormView> unknown;
    // No entry of the list stands for 7, so nothing is selected.
    ASSERT_TRUE(unknown.open("vantorix3", model::Family::Vantorix3, 31, {"--set", "947=7"}));
    EXPECT_EQ(unknown.page->lampBox()->currentIndex(), -1);
    EXPECT_FALSE(unknown.page->groupEdit(0)->isEnabled());
}
