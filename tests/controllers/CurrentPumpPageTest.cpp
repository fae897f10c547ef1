// The current-pump group pages against the simulator: programs through the
// group editor and on the chart, the pump assignment across two pages, the
// pump editor and the live display.

#include "controllers/PageHarness.h"

#include "controllers/pumps/Pump611FormView.h"
#include "editors/water/EditCurrentPump.h"
#include "editors/water/EditCurrentPumpGroupParaSet.h"
#include "editors/water/PumpPresetList.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"
#include "widgets/MinuteOfDayEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

namespace {

// Operates the current-pump group page through its own widgets against a simulated device and
// judges it mostly by the writes that reach the simulator. PumpPage opens pages on one shared
// document, and its save() returns just the writes that the save caused. Edits stay in the page
// until then. Editors are modal, so their handler is registered before the click that opens them.
// In the trace a "W" entry carries an address and a number, a "B" entry an address and text in
// hex; hexText builds the latter from Latin-1, where "ü" is one byte.
QString hexText(const QString& text)
{
    return QString::fromLatin1(text.toLatin1().toHex());
}

// One simulated device with its document. A test may open several groups on it, and save() then
// covers all their pages.
struct PumpPage
{
    test::PageHarness harness;

    // Opens "Pumpengruppe" group + 1 and waits until it is read.
    CPump611FormView* open(int group, const QString& device = "vantorix4",
                           model::Family family = model::Family::Vantorix4, const QStringList& args = {})
    {
        // The first call registers the page and opens the device. Later calls find the document
        // and only add a page to it, so their device, family and arguments have no effect.
        if (harness.document() == nullptr) {
            const int key = family == model::Family::Vantorix3 ? 58 : 306;
            harness.registerPage(family, key, [] { return new CPump611FormView; });
            if (!harness.open(device, family, args)) {
                ADD_FAILURE() << harness.simulator().error().toStdString();
                return nullptr;
            }
        }
        const int key = family == model::Family::Vantorix3 ? 58 : 306;
        auto* page = qobject_cast<CPump611FormView*>(
            harness.document()->OpenPage(key, group, QStringLiteral("Pumpengruppe %1").arg(group + 1)));
        // Reading goes on while the harness runs, so a page is handed out only once it is loaded.
        // On failure the last 30 trace entries go into the message and the caller gets null, which
        // it must check.
        if (page == nullptr || !harness.runUntil([page] { return page->isLoaded(); })) {
            ADD_FAILURE() << "not read: " << harness.simulator().trace().mid(-30).join(", ").toStdString();
            return nullptr;
        }
        return page;
    }

    QStringList save()
    {
        // The mark comes before the save, so reads and writes from opening the page are left out
        // of the result.
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle(4);
        return harness.simulator().writesSinceMark();
    }
};

// Clicks near the left edge, where the indicator sits. The centre of a stretched check box can lie
// beyond its label, where a click does nothing.
void tick(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// Chooses by keyboard, so the box reports a user's choice, which setCurrentIndex alone would not
// do. Index 3 is Home followed by three steps down; the count holds only if no entry before it is
// disabled.
void pick(QComboBox* box, int index)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// Takes pump numbers as the user sees them, from 1, while the rows hold them from 0: {4} selects
// the row whose data is 3. Rows are added one by one to a cleared selection, and a number that is
// not listed is passed over.
void selectRows(widgets::CGridListCtrlEx* grid, const QList<int>& pumps)
{
    grid->clearSelection();
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (pumps.contains(grid->rowData(row).toInt() + 1))
            grid->selectionModel()->select(grid->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QStringList column(widgets::CGridListCtrlEx* grid, int c)
{
    QStringList out;
    for (int row = 0; row < grid->rowCount(); ++row)
        out << grid->cellText(row, c);
    return out;
}

TEST(CurrentPumpPage, ANewProgramFromThePresetEditorIsWrittenOnSave)
{
    PumpPage p;
    CPump611FormView* page = p.open(0);
    ASSERT_NE(page, nullptr);
    page->resize(1240, 1150);
    test::saveScreenshot(page, QStringLiteral("current-pump-group"));
    EXPECT_EQ(page->programs().size(), 1U);
    // Only the number of rows matters here: the group has two pumps.
    EXPECT_EQ(column(page->groupPumpList(), 7).size(), 2);
    // The other list holds the pumps of other groups, with the group number in this column: pump 3
    // is in group 2, pump 4 in group 3.
    EXPECT_EQ(column(page->otherPumpList(), 1), (QStringList{"2", "3"}));

    test::onNextModal<CEditCurrentPumpGroupParaSet>([](CEditCurrentPumpGroupParaSet* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "Neues Programm bearbeiten");
        dlg->startEdit()->setTime(QTime(8, 0));
        dlg->endEdit()->setTime(QTime(10, 0));
        pick(dlg->flowModeBox(), 3);
        pick(dlg->waveFormBox(), 1);
        dlg->descriptionEdit()->setText(QStringLiteral("Riff Süd"));
        // Stores the settings as a preset under the description just typed. The end of the test
        // looks for that name in a second editor.
        QTest::mouseClick(dlg->storeButton(), Qt::LeftButton);
        QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    p.harness.simulator().mark();
    QTest::mouseClick(page->button("newProgram"), Qt::LeftButton);
    ASSERT_EQ(page->programs().size(), 2U);
    EXPECT_TRUE(page->isModified());
    // Confirming the editor changes only the page; nothing may go to the device before the save.
    EXPECT_TRUE(p.harness.simulator().traceSinceMark().filter("W ").isEmpty());

    const QStringList writes = p.save();
    for (const auto& m : p.harness.prompt().messages())
        ADD_FAILURE() << "asked: " << m.text.toStdString();
    // The standard program first: one further program in bits 8 to 11, and its
    // (empty, unchanged) description with it.
    const QStringList standard{"W 587 259", "W 588 1800", "W 589 3600", "W 591 1",
                               "W 590 200", "W 593 1000", "W 592 5120", "B 18264 00"};
    // 480 and 600 are 08:00 and 10:00 in minutes of the day. 601 and 604 hold the shortest and
    // longest wave in hundredths of a second, so 1000 is 10 s.
    const QStringList further{"W 595 480",  "W 596 600", "W 597 0",    "W 598 3",    "W 599 1800",
                              "W 600 1800", "W 602 1",   "W 601 1000", "W 604 1000", "W 603 6400"};
    // The order of the writes is part of the expectation. The first value, 259, is 1 * 256 + 3:
    // the 1 in bits 8 to 11 counts the further program, the 3 lies in the bits below.
    const QStringList expected = standard + further + QStringList{"B 18265 " + hexText("Riff Süd")};
    // Must hold before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(writes.size(), expected.size()) << writes.join(", ").toStdString();
    // Compares beginnings, so a text entry may carry more bytes than the ones typed.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(writes.at(i).startsWith(expected.at(i).trimmed())) << writes.at(i).toStdString();
    EXPECT_FALSE(page->isModified());

    // Another editor, as after a restart, lists the stored preset.
    CCurrentPumpGroupParaSet stored = page->programs()[0];
    CEditCurrentPumpGroupParaSet again(nullptr, stored, false, true, *p.harness.document()->device(), false,
                                       "x");
    EXPECT_GE(again.presetList().indexOf(QStringLiteral("Riff Süd")), 0);
}

TEST(CurrentPumpPage, TwoGroupPagesSavedInTurnBothKeepTheirPumps)
{
    PumpPage p;
    CPump611FormView* first = p.open(0);
    CPump611FormView* second = p.open(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Pump 4 (group 3) into group 1, pump 1 (group 1) into group 2.
    selectRows(first->otherPumpList(), {4});
    QTest::mouseClick(first->button("assignPumps"), Qt::LeftButton);
    EXPECT_EQ(column(first->groupPumpList(), 0).size(), 3);
    // The second page makes its change while that of the first is still unsaved, so neither has
    // seen the other's. The save has to merge them.
    selectRows(second->otherPumpList(), {1});
    QTest::mouseClick(second->button("assignPumps"), Qt::LeftButton);

    const QStringList writes = p.save();
    // Each group has one mask, 1000 addresses apart: 586, 1586, 2586 and 3586.
    const QStringList masks = writes.filter(QRegularExpression("^W [0-3]?586 "));
    // Two pages save in turn and each writes all four masks, which makes eight.
    ASSERT_EQ(masks.size(), 8) << writes.join(", ").toStdString();
    // Bit 0 stands for pump 1. Group 1 had pumps 1 and 2, gains 4 and loses 1: 2 + 8 = 10. Group 2
    // had pump 3 and gains 1: 4 + 1 = 5. Group 3 gave away its only pump and ends at 0. Had the
    // second page written its masks as first read, pump 4 would be back in group 3.
    EXPECT_EQ(masks.mid(4), (QStringList{"W 586 10", "W 1586 5", "W 2586 0", "W 3586 0"}));
    // The first page reads the masks the second one wrote.
    ASSERT_TRUE(p.harness.runUntil([first] { return !first->fullRefreshPending() && first->isLoaded(); }));
    p.harness.idle(2);
    EXPECT_EQ(first->pumps().mask(0), 10);
    EXPECT_EQ(first->pumps().mask(1), 5);
}

TEST(CurrentPumpPage, ThePumpEditorWritesOnlyThatPump)
{
    PumpPage p;
    CPump611FormView* page = p.open(0);
    ASSERT_NE(page, nullptr);
    page->groupPumpList()->selectRow(1); // pump 2
    test::onNextModal<CEditCurrentPump>([](CEditCurrentPump* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "Pumpe 2");
        dlg->nightBox()->setValue(25);
        dlg->deviceDescriptionEdit()->setText("Strömung");
        QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page->button("editPump"), Qt::LeftButton);
    // The list shows the new night value at once, before anything is saved.
    EXPECT_EQ(page->groupPumpList()->cellText(1, 4), "25%");
    const QStringList writes = p.save();
    // One changed number sends the pump's whole block of five; the 25 at 1729 is the night value
    // typed above.
    EXPECT_EQ(writes.mid(0, 5),
              (QStringList{"W 1727 30", "W 1728 100", "W 1729 25", "W 1730 60", "W 1731 67"}));
    // Five numbers and the description, nothing else: the other pumps and the group's programs
    // stay out of the save.
    ASSERT_EQ(writes.size(), 6) << writes.join(", ").toStdString();
    EXPECT_TRUE(writes.at(5).startsWith("B 18237 " + hexText("Strömung")));
}

// What the user made undone is no change: the pump editor confirmed as it
// was, or a pump changed and changed back, leaves nothing to write.
TEST(CurrentPumpPage, APumpEditorConfirmedUnchangedOrChangedBackLeavesThePageUnmodified)
{
    PumpPage p;
    CPump611FormView* page = p.open(0);
    ASSERT_NE(page, nullptr);
    page->groupPumpList()->selectRow(1);
    test::onNextModal<CEditCurrentPump>([](CEditCurrentPump* dlg) {
        QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page->button("editPump"), Qt::LeftButton);
    EXPECT_FALSE(page->isModified()) << "the editor confirmed unchanged";
    // An unmodified page must also write nothing when a save is asked for.
    EXPECT_TRUE(p.save().isEmpty());

    // A changed pump is still a change, and changed back it is none.
    for (const int step : {1, -1}) {
        page->groupPumpList()->selectRow(1);
        test::onNextModal<CEditCurrentPump>([step](CEditCurrentPump* dlg) {
            // The step is relative to what the editor shows. The first pass raises the value by 1,
            // the second starts from that and returns to the value read from the device.
            dlg->nightBox()->setValue(dlg->nightBox()->value() + step);
            QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(page->button("editPump"), Qt::LeftButton);
        // There is no save between the passes, so both are measured against the value first read.
        EXPECT_EQ(page->isModified(), step == 1);
    }
    EXPECT_TRUE(p.save().isEmpty());
}

// A program is changed only while it differs from what was read: the
// program editor confirmed as it was, or a program and the night switch
// changed and changed back in any order, leave nothing to write.
TEST(CurrentPumpPage, AProgramConfirmedUnchangedOrChangedBackLeavesThePageUnmodified)
{
    PumpPage p;
    CPump611FormView* page = p.open(0);
    ASSERT_NE(page, nullptr);
    // Opens the standard program, shifts its intensity by the step and confirms; a step of 0
    // confirms it untouched. The step is captured by value, so the handler does not depend on this
    // call's variable.
    const auto editStandard = [&](int step) {
        page->programList()->selectRow(0);
        test::onNextModal<CEditCurrentPumpGroupParaSet>([step](CEditCurrentPumpGroupParaSet* dlg) {
            dlg->intensityBox()->setValue(dlg->intensityBox()->value() + step);
            QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(page->button("editProgram"), Qt::LeftButton);
    };
    editStandard(0);
    EXPECT_FALSE(page->isModified()) << "the editor confirmed unchanged";
    EXPECT_TRUE(p.save().isEmpty());

    // The program and the night switch share their write; each alone keeps the page modified.
    editStandard(-1);
    EXPECT_TRUE(page->isModified());
    // From here two differences are open. They are given back in the order they were made, so the
    // page must track each one and not just the latest.
    tick(page->nightActive());
    EXPECT_TRUE(page->isModified());
    editStandard(1);
    EXPECT_TRUE(page->isModified()) << "the night switch still differs";
    tick(page->nightActive());
    EXPECT_FALSE(page->isModified()) << "both given back";
    EXPECT_TRUE(p.save().isEmpty());

    // A change written is what the page holds: given back after the save, it is a change again.
    editStandard(-1);
    // The save moves the point of comparison. With an intensity of v read at first, v - 1 is now
    // stored, so the next step back to v counts as a difference.
    EXPECT_FALSE(p.save().isEmpty());
    EXPECT_FALSE(page->isModified());
    editStandard(1);
    EXPECT_TRUE(page->isModified());
}

TEST(CurrentPumpPage, ChartDragsSetWindowAndIntensityAndAClickKeepsThem)
{
    PumpPage p;
    CPump611FormView* page = p.open(1);
    ASSERT_NE(page, nullptr);
    // Standard, the timer program, then the window 08:00 to 12:00.
    ASSERT_EQ(page->programs().size(), 3U);
    EXPECT_EQ(page->programList()->cellText(1, 0), "Zeitschaltuhr 3");
    widgets::CChartPrint* chart = page->chart();
    // The size is fixed and painted before the geometry is read, as all pixel positions below are
    // computed from it.
    chart->resize(900, 300);
    chart->repaint();
    auto before = page->programs();
    // A plain click changes nothing but marks the page modified (the standard
    // program's window follows its bar, but is never written).
    const widgets::ChartGeometry g = chart->geometry();
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(g.pixelX(60), g.pixelY(0.95)));
    // 1439 is 23:59, the last minute of the day. It is the only difference allowed between the
    // programs before and after the click.
    before[0].End = 1439;
    EXPECT_EQ(page->programs(), before);
    EXPECT_TRUE(page->isModified());

    // The top right corner of the 08:00 bar to 13:00 and 56 %.
    const QPoint corner(g.pixelX(720), g.pixelY(1.0));
    // 780 is 13:00 in minutes. The target is a whole pixel, so it stands for a time and height
    // close to these, not exactly them.
    const QPoint target(g.pixelX(780), g.pixelY(0.56));
    QTest::mouseMove(chart, corner);
    // A drag is press, move and release as separate events. Without the move in between it would
    // be the plain click tested above.
    QTest::mousePress(chart, Qt::LeftButton, {}, corner);
    QTest::mouseMove(chart, target);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, target);
    const CCurrentPumpGroupParaSet& timed = page->programs()[2];
    EXPECT_EQ(timed.Start, 480);
    // The start must stay at 480, as only the right edge is dragged. The end is the time at the
    // target pixel with its fraction cut off, while the intensity below is rounded.
    EXPECT_EQ(timed.End, static_cast<int>(g.valueX(target.x())));
    // The program holds the intensity as its distance from 100: a bar at 56 % is stored as 44.
    EXPECT_EQ(timed.WaveIntensityInverse, 100 - std::lround(g.valueY(target.y()) * 100));
    // The checks above use the chart's own conversion; these compare with the intended values. A
    // day of 1440 minutes on at most 900 pixels makes a pixel at least 1.6 minutes wide, hence the
    // margin of 3.
    EXPECT_NEAR(timed.End, 780, 3);
    EXPECT_NEAR(timed.WaveIntensityInverse, 44, 1);
}

TEST(CurrentPumpPage, ADoubleClickOnAnEmptyPlaceStartsANewProgramThere)
{
    PumpPage p;
    CPump611FormView* page = p.open(0);
    ASSERT_NE(page, nullptr);
    widgets::CChartPrint* chart = page->chart();
    chart->resize(900, 300);
    chart->repaint();
    // Above the standard program's bar at 80 %: the top left corner of the plot.
    const widgets::PlotArea plot = chart->plotArea();
    // The expectations inside the handler count only if it runs, so the flag proves that the
    // editor opened.
    bool opened = false;
    test::onNextModal<CEditCurrentPumpGroupParaSet>([&opened](CEditCurrentPumpGroupParaSet* dlg) {
        opened = true;
        EXPECT_EQ(dlg->windowTitle(), "Neues Programm bearbeiten");
        // The place clicked fills in the editor: the left edge gives 00:00 and the top 100 %. The
        // end is set two hours after the start.
        EXPECT_EQ(dlg->startEdit()->time(), QTime(0, 0));
        EXPECT_EQ(dlg->endEdit()->time(), QTime(2, 0));
        EXPECT_EQ(dlg->intensityBox()->value(), 100);
        QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QTest::mouseDClick(chart, Qt::LeftButton, {}, QPoint(plot.left, plot.top));
    EXPECT_TRUE(opened);
    EXPECT_EQ(page->programs().size(), 1U) << "cancelled";
}

TEST(CurrentPumpPage, LiveOutputsModelsAndTheActiveProgram)
{
    PumpPage p;
    CPump611FormView* page = p.open(1);
    ASSERT_NE(page, nullptr);
    // Live values come in after the page is loaded. Both must be there before the checks: an
    // active row, and an output shown in percent.
    ASSERT_TRUE(p.harness.runUntil(
        [page] {
            return page->activeProgramRow() >= 0 && page->groupPumpList()->cellText(0, 1).endsWith("%");
        },
        60));
    // The device runs further program 0: row 1.
    EXPECT_EQ(page->activeProgramRow(), 1);
    // Image 1 marks the running program and 0 one that is idle, so the standard program in row 0
    // must not be marked.
    EXPECT_EQ(page->programList()->stateImage(1), 1);
    EXPECT_EQ(page->programList()->stateImage(0), 0);
    EXPECT_EQ(page->groupPumpList()->cellText(0, 0), "3 (Ondara Stream)");
}

TEST(CurrentPumpPage, Vantorix3KeepsOneProgramAndTheNightSwitchInItsWord)
{
    PumpPage p;
    CPump611FormView* page = p.open(0, "vantorix3", model::Family::Vantorix3);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->nightActive()->isChecked());
    // This family has just the one program here, so adding another and naming the pump group are
    // switched off.
    EXPECT_FALSE(page->button("newProgram")->isEnabled());
    EXPECT_FALSE(page->deviceDescriptionEdit()->isEnabled());
    tick(page->nightActive());
    // Changing the night switch sends the program's whole block of seven numbers. The lists must
    // be equal, so the order counts and neither masks nor descriptions may be among the writes.
    EXPECT_EQ(p.save(), (QStringList{"W 866 3", "W 867 1800", "W 868 3600", "W 870 1", "W 869 200",
                                     "W 872 1000", "W 871 20"}));
}

} // namespace

// Wave durations are typed in seconds and held in hundredths, rounded: 2.3 s
// and 4.1 s are no exact binary fractions, and truncated they would go out
// as 229 and 409.
TEST(CurrentPumpPage, WaveDurationsAreRoundedToHundredths)
{
    PumpPage p;
    CPump611FormView* page = p.open(0);
    ASSERT_NE(page, nullptr);
    test::onNextModal<CEditCurrentPumpGroupParaSet>([](CEditCurrentPumpGroupParaSet* dlg) {
        pick(dlg->waveFormBox(), 1);
        for (const auto& [edit, seconds] :
             {std::pair{dlg->minWaveEdit(), 2.3}, std::pair{dlg->maxWaveEdit(), 4.1}}) {
            edit->selectAll();
            // Typed in the format of the current locale, since the decimal sign may be a comma.
            QTest::keyClicks(edit, QLocale().toString(seconds));
            // Leaving the field with Tab ends the entry as a user would, before OK is clicked.
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page->button("newProgram"), Qt::LeftButton);
    ASSERT_EQ(page->programs().size(), 2U);
    const QStringList writes = p.save();
    EXPECT_TRUE(writes.contains("W 601 230")) << writes.join(", ").toStdString();
    EXPECT_TRUE(writes.contains("W 604 410")) << writes.join(", ").toStdString();

    // Read back, the editor shows what was typed.
    ASSERT_TRUE(p.harness.reopen());
    // The page is opened anew after the device is reopened, so its programs come from the
    // simulator and not from the earlier edit.
    page = p.open(0);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->programs().size(), 2U);
    CCurrentPumpGroupParaSet stored = page->programs()[1];
    // This editor is built directly from the program read back and is never run as a modal dialog,
    // so it needs no handler.
    CEditCurrentPumpGroupParaSet again(nullptr, stored, false, true, *p.harness.document()->device(), false,
                                       "x");
    EXPECT_EQ(again.minWaveEdit()->text(), QLocale().toString(2.3));
    EXPECT_EQ(again.maxWaveEdit()->text(), QLocale().toString(4.1));
}
