// The Vazu's current-pump group page against the simulator.

#include "controllers/PageHarness.h"

#include "controllers/pumps/VantorixMiniPumpFormView.h"
#include "editors/water/EditCurrentPump.h"
#include "shell/QorDeviceDoc.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/DurationEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

struct VazuPage
{
    test::PageHarness harness;
    CVantorixMiniPumpFormView* page = nullptr;

    // The group page is opened through the document, so the device has to be open first. group
    // counts from 0 and the title from 1: open(0) shows "Pumpengruppe 1".
    bool open(int group)
    {
        harness.registerPage(model::Family::Vazu, 217, [] { return new CVantorixMiniPumpFormView; });
        if (!harness.open("vazu", model::Family::Vazu))
            return false;
        page = qobject_cast<CVantorixMiniPumpFormView*>(
            harness.document()->OpenPage(217, group, QStringLiteral("Pumpengruppe %1").arg(group + 1)));
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle(2);
        return harness.simulator().writesSinceMark();
    }
};

void pick(QComboBox* box, int index)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// Clicks near the left edge at half height, where the box itself is drawn. The middle of a wide
// check box can lie beyond its label, and a click there would not toggle it.
void tick(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// The simulated group starts with flow mode 3 and the night setting on. A save without edits must
// send nothing; after the edits it sends only what changed, the longest phase in its corrected
// form.
TEST(VazuPumpPage, WritesTheChangedFieldsKeepingTheDevicesBits)
{
    VazuPage v;
    ASSERT_TRUE(v.open(0)) << v.harness.simulator().error().toStdString();
    CVantorixMiniPumpFormView* page = v.page;
    page->resize(1000, 820);
    test::saveScreenshot(page, QStringLiteral("vazu-current-pump-group"));
    EXPECT_EQ(page->flowModeBox()->currentIndex(), 3);
    EXPECT_TRUE(page->minDurationEdit()->isVisible());
    EXPECT_TRUE(page->nightActive()->isChecked());
    EXPECT_TRUE(v.save().isEmpty()) << "nothing changed, nothing written";

    pick(page->flowModeBox(), 1); // "Permanent" has no phases
    EXPECT_FALSE(page->minDurationEdit()->isVisible());
    pick(page->flowModeBox(), 5);
    tick(page->nightActive());
    // Phases of 00:20:00 and 00:10:00: the longest is raised on save.
    page->minDurationEdit()->setFocus();
    // setSeconds and secondsChanged are called as a pair with the same number. The longest phase,
    // 600, stays below the shortest, 1200, until the save raises it, so both 984 and 985 receive
    // 1200.
    page->minDurationEdit()->setSeconds(1200);
    page->minDurationEdit()->secondsChanged(1200);
    page->maxDurationEdit()->setSeconds(600);
    page->maxDurationEdit()->secondsChanged(600);
    pick(page->waveFormBox(), 2); // both waves become 10 s
    EXPECT_EQ(page->minWaveEdit()->text(), QLocale().toString(10.0, 'f', 1));
    // 773 is 0x305: the 5 is the picked flow mode and 0x300 the other bits of the same word. The
    // waves go out in hundredths of a second, so 10.0 s is 1000. The wave form in 987 precedes
    // both wave times.
    EXPECT_EQ(v.save(),
              (QStringList{"W 983 773", "W 984 1200", "W 985 1200", "W 987 2", "W 986 1000", "W 989 1000"}));
    EXPECT_FALSE(page->isModified());
}

// Pump 1 is in the group already and pump 2 joins it, so the mask becomes 1 + 2 = 3. The editor
// changes a single value to 15, yet all five numbers of pump 2, 1024 to 1028, go out with the
// page's save.
TEST(VazuPumpPage, AssigningAPumpWritesOnlyThisGroupsMaskAndThePumpEditorItsPump)
{
    VazuPage v;
    ASSERT_TRUE(v.open(0));
    CVantorixMiniPumpFormView* page = v.page;
    QApplication::setActiveWindow(page->window());
    ASSERT_EQ(page->otherPumpList()->rowCount(), 1);
    EXPECT_EQ(page->otherPumpList()->cellText(0, 1), "2");
    page->otherPumpList()->selectRow(0);
    QTest::mouseClick(page->button("addPumps"), Qt::LeftButton);
    EXPECT_EQ(page->groupPumpList()->rowCount(), 2);
    EXPECT_EQ(page->pumpSettingsList()->rowCount(), 2);

    page->pumpSettingsList()->selectRow(1);
    // The handler is set before the click because the dialog is modal: the click returns only once
    // the handler has pressed Ok.
    test::onNextModal<CEditCurrentPump>([](CEditCurrentPump* dlg) {
        EXPECT_FALSE(dlg->deviceDescriptionEdit()->isEnabled());
        dlg->thunderstormBox()->setValue(15);
        QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page->button("editPump"), Qt::LeftButton);
    EXPECT_EQ(v.save(),
              (QStringList{"W 982 3", "W 1024 30", "W 1025 100", "W 1026 40", "W 1027 15", "W 1028 128"}));

    // Wave limits on leaving a field.
    QApplication::setActiveWindow(page->window());
    // The page's window was made active again after the dialog, since the field needs the keyboard
    // focus to be typed into and left. On leaving it, 0.2 is raised to the lower limit of 0.4.
    QLineEdit* shortest = page->minWaveEdit();
    shortest->setFocus();
    shortest->selectAll();
    QTest::keyClicks(shortest, QLocale().toString(0.2));
    QTest::keyClick(shortest, Qt::Key_Tab);
    EXPECT_EQ(shortest->text(), QLocale().toString(0.4, 'f', 1));
    ASSERT_TRUE(
        v.harness.runUntil([page] { return page->pumpSettingsList()->cellText(0, 1).endsWith("%"); }, 20));
}

// A pump put into the group and taken out again is no change.
TEST(VazuPumpPage, APumpAddedAndRemovedAgainLeavesThePageUnmodified)
{
    VazuPage v;
    ASSERT_TRUE(v.open(0));
    CVantorixMiniPumpFormView* page = v.page;
    QApplication::setActiveWindow(page->window());
    ASSERT_EQ(page->otherPumpList()->rowCount(), 1);
    page->otherPumpList()->selectRow(0);
    QTest::mouseClick(page->button("addPumps"), Qt::LeftButton);
    ASSERT_EQ(page->groupPumpList()->rowCount(), 2);
    EXPECT_TRUE(page->isModified());
    // The added pump is the second row; row 0 is the one the group had from the start.
    page->groupPumpList()->selectRow(1);
    QTest::mouseClick(page->button("removePumps"), Qt::LeftButton);
    EXPECT_EQ(page->groupPumpList()->rowCount(), 1);
    // The page has to compare the group with its state on loading; a flag that is merely set by
    // each click would still report a change here.
    EXPECT_FALSE(page->isModified());
    EXPECT_TRUE(v.save().isEmpty());
}

} // namespace
