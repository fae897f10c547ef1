/*
 * Checks the flow sensor page and its two calculators: how typed values are limited and converted,
 * and which register writes a save then sends. The page tests go through FlowPage, which opens the
 * page, feeds cell edits straight into the list's model and returns the writes of one save. The
 * calculator test builds the dialogs directly, without a harness or device. Registers of the
 * second meter lie 1000 above those of the first, as with 797 and 1797.
 */
#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "controllers/sensors/FlowSensorsFormView.h"
#include "editors/EditAlarm.h"
#include "editors/sensors/CalcFlowCal.h"
#include "editors/sensors/CalcTubeVolume.h"
#include "shell/ChildFrame.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/GridModel.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Holds the harness and the opened page; edit() and save() need a successful open() first.
struct FlowPage
{
    test::PageHarness harness;
    CFlowSensorsFormView* page = nullptr;

    bool open(const char* device, model::Family family, int key, const QStringList& args = {})
    {
        harness.registerPage(family, key, [] { return new CFlowSensorsFormView; });
        if (!harness.open(device, family, args))
            return false;
        page = qobject_cast<CFlowSensorsFormView*>(harness.document()->OpenPage(key, 0, "Durchfluss-Sensor"));
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    // The user edits one cell as the list's own editor would report it.
    void edit(int row, int column, const QString& text)
    {
        page->list()->gridModel().commitEdit(page->list()->model()->index(row, column), text);
    }

    // Returns only the writes of this save, since the mark is set just before it. The idle step
    // lets the exchanges finish before the trace is read.
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
};

} // namespace

TEST(FlowSensorsPage, CalculatedCalibrationAndEditsAreWrittenForEveryMeter)
{
    FlowPage f;
    ASSERT_TRUE(f.open("vantorix4", model::Family::Vantorix4, 285));
    ASSERT_EQ(f.page->sensorCount(), 2);
    ASSERT_TRUE(f.page->hasUnits());
    EXPECT_FALSE(f.page->calculatorButton()->isEnabled()) << "no row chosen";

    f.page->list()->selectRow(0);
    ASSERT_TRUE(f.page->calculatorButton()->isEnabled());
    test::saveScreenshot(f.page->frame(), "flow-sensors");
    // The handler must be set up before the click, because the click returns only once the modal
    // dialog has closed. With a share of 25 percent the result is four times as large: 6.22 * 100
    // / 25 = 24.88.
    test::onNextModal<CCalcFlowCal>([](CCalcFlowCal* d) {
        test::saveScreenshot(d, "CCalcFlowCal");
        EXPECT_EQ(d->ResultEdit()->text(), QLocale().toString(6.22, 'f', 2)) << "5000l/h, no bypass";
        QTest::mouseClick(d->BypassBox(), Qt::LeftButton);
        d->ShareEdit()->selectAll();
        QTest::keyClicks(d->ShareEdit(), "25");
        EXPECT_EQ(d->ResultEdit()->text(), QLocale().toString(24.88, 'f', 2));
        QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(f.page->calculatorButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(f.page->entry(0).calibration, 24.88);

    // The unit is switched first, so that the 100 typed next counts as gallons. One gallon is
    // 3.785411784 L, which gives 378.5411784 L/h; the cell shows 100 g/h again, and the register
    // gets the rounded 379.
    f.edit(0, 7, "g/h");
    f.edit(0, 2, "100");
    EXPECT_DOUBLE_EQ(f.page->entry(0).alarmThreshold, 378.0 + 0.5411784 - 0.0) << "100 g/h held in L/h";
    EXPECT_EQ(f.page->list()->cellText(0, 2), QLocale().toString(100) + " g/h");
    // Entries out of range are limited, not rejected: input 17 becomes 15, and a calibration of 0
    // becomes 0.1.
    f.edit(1, 5, "17");
    EXPECT_EQ(f.page->entry(1).levelInput, 15);
    f.edit(1, 4, "0");
    EXPECT_DOUBLE_EQ(f.page->entry(1).calibration, 0.1);

    const QStringList writes = f.save();
    // Calibrations are written in hundredths, so 24.88 is sent as 2488 and the 0.1 of the second
    // meter as 10. The first four writes are checked in order, with 798 ahead of 797; the later
    // ones only have to occur.
    EXPECT_EQ(writes.mid(0, 4), (QStringList{"W 795 0", "W 796 379", "W 798 0", "W 797 2488"}));
    EXPECT_TRUE(writes.contains("W 799 32768")) << writes.join(", ").toStdString();
    EXPECT_TRUE(f.harness.prompt().messages().empty());
    EXPECT_TRUE(writes.contains("W 1795 15"));
    EXPECT_TRUE(writes.contains("W 1797 10"));
    EXPECT_FALSE(f.page->isModified());

    // The live flow of each meter is read in turn while the page is visible.
    f.harness.simulator().mark();
    f.harness.idle(4);
    const QStringList reads = f.harness.simulator().traceSinceMark();
    EXPECT_TRUE(reads.contains("R 10084"));
    EXPECT_TRUE(reads.contains("R 11084"));
}

// A cell or the alarm suppression confirmed as it was, or a cell changed
// back, is no change: nothing is asked or written.
TEST(FlowSensorsPage, AMeterConfirmedUnchangedOrChangedBackLeavesThePageUnmodified)
{
    FlowPage f;
    ASSERT_TRUE(f.open("vantorix4", model::Family::Vantorix4, 285));
    const QString threshold = f.page->list()->cellText(0, 2);
    // If the cell already held 333, the edit to 333 below would change nothing and the test would
    // prove nothing.
    ASSERT_FALSE(threshold.startsWith("333"));
    f.edit(0, 2, threshold);
    EXPECT_FALSE(f.page->isModified()) << "confirmed as it was";
    f.edit(0, 2, "333");
    EXPECT_TRUE(f.page->isModified());
    f.edit(0, 2, threshold);
    EXPECT_FALSE(f.page->isModified()) << "changed back";

    f.page->list()->selectRow(0);
    // The dialog is accepted without touching a field, so OK alone must not count as an edit.
    test::onNextModal<CEditAlarm>(
        [](CEditAlarm* d) { QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton); });
    QTest::mouseClick(f.page->alarmButton(), Qt::LeftButton);
    EXPECT_FALSE(f.page->isModified()) << "the alarm suppression confirmed as it was";
    EXPECT_TRUE(f.save().isEmpty());

    f.edit(0, 2, "333");
    EXPECT_TRUE(f.save().contains("W 796 333"));
    EXPECT_FALSE(f.page->isModified());
}

TEST(FlowSensorsPage, OldVantorix3LayoutHasNoSetPoint)
{
    FlowPage f;
    ASSERT_TRUE(f.open("vantorix3", model::Family::Vantorix3, 34, {"--firmware", "610"}));
    EXPECT_FALSE(f.page->newLayout());
    EXPECT_FALSE(f.page->hasUnits());
    EXPECT_EQ(f.page->list()->columnCount(), 6);
    // This layout has no units, so 250 reaches register 788 unconverted.
    f.edit(0, 2, "250");
    const QStringList writes = f.save();
    EXPECT_EQ(writes.mid(0, 3), (QStringList{"W 787 0", "W 788 250", "W 789 10"}));
    for (const QString& w : writes)
        EXPECT_FALSE(w.startsWith("W 819") || w.startsWith("W 6210")) << w.toStdString();
}

TEST(FlowCalculators, RefuseResultsTheControllerCannotHold)
{
    double result = 5;
    CCalcFlowCal d(nullptr, result);
    d.BypassBox()->setChecked(true);
    d.ShareEdit()->setText("1"); // 622 mL per pulse
    // setText does not emit textEdited, which Qt keeps for typing by the user, so the signal is
    // sent by hand to make the dialog react.
    Q_EMIT d.ShareEdit()->textEdited("1");
    // At a share of 1 percent the value would be 6.22 * 100 = 622, above the limit of 100, so
    // accept() leaves result at 5.
    d.accept();
    EXPECT_EQ(result, 5) << "above 100 mL per pulse is refused";
    EXPECT_FALSE(CCalcFlowCal::calibrationFor(1, true, 0)) << "a share of 0 gives no value";
    d.ShareEdit()->setText("150");
    Q_EMIT d.ShareEdit()->textEdited("150");
    EXPECT_EQ(d.ShareEdit()->text(), "100");

    double volume = 0;
    CCalcTubeVolume tube(100, 4, nullptr, volume);
    // QLineEdit signals a change only when the text differs. Passing through 99.0 makes the 100.0
    // a change even if the field already showed it.
    tube.LengthEdit()->setText(QLocale().toString(99.0, 'f', 1));
    tube.LengthEdit()->setText(QLocale().toString(100.0, 'f', 1));
    // A bore of 4 mm over 100 cm holds pi * 0.2 * 0.2 * 100 = 12.57 mL, shown as 13.
    EXPECT_EQ(tube.VolumeEdit()->text(), "13");
    tube.InchButton()->click();
    EXPECT_EQ(tube.LengthEdit()->text(), QLocale().toString(39.4, 'f', 1));
    tube.accept();
    // The volume comes from the length as shown, 39.4, and not from the exact 100 / 2.54 = 39.37;
    // the tight tolerance tells the two apart.
    EXPECT_NEAR(volume, CCalcTubeVolume::volumeOf(4, 39.4, true), 1e-9);
}
