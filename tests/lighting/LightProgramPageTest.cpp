/*
 * Checks the light program pages from user input to the registers written, on several device
 * families. Edits stay in the page's own copy of the channel until a save sends them; tests
 * compare that copy, the record in the device object, the point list, the chart and the
 * simulator's writes. Dialogs are modal, so the answer is set up with onNextModal() before the
 * click that opens them. Other tests inject refusals, silence or a link cut and check what the
 * user is asked and whether the page stays modified.
 */
#include "lighting/LightProgramPage.h"

#include "editors/lighting/EditDimmingPoint.h"
#include "editors/lighting/EditSwitchingPoint.h"
#include "editors/lighting/ShiftIlluminationRun.h"
#include "editors/sensors/SetOHM.h"
#include "lighting/illumination/IlluminationFormView.h"
#include "lighting/illumination/MoltraneKLCIlluminationFormView.h"
#include "lighting/illumination/VantorixIlluminationFormView.h"
#include "lighting/illumination/VantorixMiniIlluminationFormView.h"
#include "model/QorDevice.h"
#include "widgets/MinuteOfDayEdit.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

#include <optional>

namespace {

using test::LightProgramPage;
using test::onNextModal;

// Gives a factory, not a page, so nothing is constructed until the harness needs one, and each
// call of the factory makes a new object.
template <class Page>
std::function<CQorDeviceFormView*()> make()
{
    return [] { return new Page; };
}

// The user sets the dimming point editor to a time and level and confirms.
void answerDimmingPoint(int minute, double level)
{
    // Call this before the click: the dialog blocks inside it, and the handler is what sets the
    // values and closes it again.
    onNextModal<CEditDimmingPoint>([minute, level](CEditDimmingPoint* d) {
        d->timeEdit()->setMinuteOfDay(minute);
        d->valueEdit()->setValue(level);
        d->accept();
    });
}

// The sign chooses the direction, as the editor takes a size without one: -30 becomes 00:30 with
// the "earlier" button.
void answerShift(int minutes)
{
    onNextModal<CShiftIlluminationRun>([minutes](CShiftIlluminationRun* d) {
        d->timeEdit()->setMinuteOfDay(std::abs(minutes));
        (minutes < 0 ? d->earlierButton() : d->laterButton())->setChecked(true);
        d->accept();
    });
}

QStringList firstOf(const QStringList& list, int n)
{
    // mid() returns a shorter list when fewer than n entries exist, so the comparison fails with
    // both lists printed.
    return list.mid(0, n);
}

} // namespace

TEST(LightProgramPage, APointAddedToAnEmptyVantorix4ChannelIsWrittenOnSave)
{
    LightProgramPage s;
    // Channel 1 dimmable and without points.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>(),
                       {"--set", "4002=8"}));
    // 8 is the dimmable bit with a count of 0 above it.
    ASSERT_EQ(s.page->channel().pointCount, 0);
    answerDimmingPoint(8 * 60, 60);
    QTest::mouseClick(s.control<QToolButton>("add"), Qt::LeftButton);
    EXPECT_TRUE(s.page->isModified());
    EXPECT_EQ(s.page->pointList()->rowCount(), 1);
    EXPECT_EQ(s.page->pointList()->cellText(0, 2), "60%");

    s.harness.simulator().mark();
    s.harness.idle(10);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty()) << "nothing before the save";

    const QStringList writes = s.save();
    // Points first, then the mode word: dimmable (8) with one point (1 << 4).
    EXPECT_EQ(firstOf(writes, 3), (QStringList{"W 4006 480", "W 4007 60", "W 4002 24"}));
    EXPECT_FALSE(s.page->isModified());
    // The device's record follows after the writes have succeeded; until then it keeps what was
    // read.
    EXPECT_EQ(s.harness.document()->device()->channels[0].pointCount, 1);
}

TEST(LightProgramPage, Kelvra7KeepsTenthsAndShiftsOnlyOnSave)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 12, make<CIlluminationFormView>()));
    // The simulated channel holds 10:00, 11:30, 19:00 and 20:30.
    ASSERT_EQ(s.page->channel().pointCount, 4);
    answerDimmingPoint(12 * 60, 45.5);
    QTest::mouseClick(s.control<QToolButton>("add"), Qt::LeftButton);
    // 12:00 is sorted in between 11:30 and 19:00 and so gets index 2.
    EXPECT_EQ(s.page->channel().values.at(2), 45.5);
    answerShift(30);
    s.harness.simulator().mark();
    QTest::mouseClick(s.control<QToolButton>("shift"), Qt::LeftButton);
    s.harness.idle(10);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());

    const QStringList writes = s.save();
    // The shift moves 12:00 to 12:30, minute 750. The level travels in tenths, 45.5 as 455, so the
    // half percent is not lost.
    EXPECT_TRUE(writes.contains("W 16 750")) << writes.join(", ").toStdString();
    EXPECT_TRUE(writes.contains("W 17 455")) << writes.join(", ").toStdString();
    EXPECT_TRUE(writes.contains("W 10 7")) << "the options byte always has bits 0 to 2";
}

// What open() needs for one device: its simulator name, its family, the key the page is registered
// under and the page factory.
struct DragCase
{
    const char* device;
    model::Family family;
    int key;
    std::function<CQorDeviceFormView*()> make;
};

TEST(LightProgramPage, ADraggedPointIsSavedAndReadBackOnEveryLight)
{
    const DragCase cases[] = {
        {"vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()},
        {"vantorix3", model::Family::Vantorix3, 23, make<CVantorixIlluminationFormView>()},
        {"vazu", model::Family::Vazu, 211, make<CVantorixMiniIlluminationFormView>()},
        {"halvaro", model::Family::Halvaro, 252, make<CMoltraneKLCIlluminationFormView>()},
        {"kv6", model::Family::KelvraKV6, 2, make<CIlluminationFormView>()},
        {"kv7", model::Family::KelvraKV7, 12, make<CIlluminationFormView>()},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.device);
        LightProgramPage s;
        ASSERT_TRUE(s.open(c.device, c.family, c.key, c.make));
        // Pixels of points mean something only on a chart that can be drawn, so this stops the
        // test before any mouse input.
        ASSERT_TRUE(s.page->chart()->geometry().drawable());
        // A copy, as the page's channel changes under the drag.
        const CIlluminationPara before = s.page->channel();
        ASSERT_GE(before.pointCount, 4);
        ASSERT_TRUE(before.dimmable);

        // A plain click on a point changes nothing.
        s.click(s.pixelOf(0, 1));
        EXPECT_FALSE(s.page->isModified());

        const QPoint from = s.pixelOf(0, 1);
        // 30 pixels down lowers the level and 12 to the right change the time, far enough to
        // differ from a click.
        s.drag(from, from + QPoint(12, 30));
        ASSERT_TRUE(s.page->isModified());
        const CIlluminationPara dragged = s.page->channel();
        EXPECT_NE(dragged.times[1], before.times[1]);
        EXPECT_LT(dragged.values[1], before.values[1]);
        EXPECT_EQ(dragged.times[0], before.times[0]) << "only the dragged point changes";
        EXPECT_EQ(dragged.values[2], before.values[2]);

        s.save();
        EXPECT_FALSE(s.page->isModified());
        // Equality after the reread holds only if the drag has already rounded time and level to
        // what this device's registers can store.
        ASSERT_TRUE(s.reread());
        EXPECT_EQ(s.page->channel().times, dragged.times);
        EXPECT_EQ(s.page->channel().values, dragged.values);
    }
}

TEST(LightProgramPage, NoDiscardsTheEditsAndTheDeviceRecordKeepsWhatWasRead)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()));
    // auto without a reference copies the times, so the later comparisons are against the state as
    // read.
    const auto before = s.harness.document()->device()->channels[0].times;
    s.selectRow(0);
    QTest::mouseClick(s.control<QToolButton>("delete"), Qt::LeftButton);
    ASSERT_TRUE(s.page->isModified());
    EXPECT_EQ(s.harness.document()->device()->channels[0].times, before)
        << "unsaved edits stay out of the device's record";

    // The answer is set first because QuerySaveChanges() asks during the call. It returns true on
    // No as well, since the user may leave, and the page falls back to the device's program.
    s.harness.prompt().answer(platform::Answer::No);
    s.harness.simulator().mark();
    EXPECT_TRUE(s.page->QuerySaveChanges());
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
    EXPECT_EQ(s.page->channel().times, before);
}

// A point confirmed as it was, changed and changed back, or added and deleted
// again: the program is what the device holds, so nothing is asked or written.
TEST(LightProgramPage, AProgramGivenBackLeavesThePageUnmodified)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()));
    ASSERT_GE(s.page->channel().pointCount, 2);
    const int minute = s.page->channel().times[0];
    const double level = s.page->channel().values[0];
    // Has to differ from the level read, or the edit would change nothing: 40 becomes 45, any
    // other level becomes 40.
    const double other = level == 40 ? 45 : 40;
    // Without a value the dialog is confirmed untouched; with one, the time stays and the level is
    // replaced. The row is selected anew each time, as the edit button works on the selection.
    const auto editFirst = [&](std::optional<double> to) {
        s.selectRow(0);
        if (to)
            answerDimmingPoint(minute, *to);
        else
            onNextModal<CEditDimmingPoint>([](CEditDimmingPoint* d) { d->accept(); });
        QTest::mouseClick(s.control<QToolButton>("edit"), Qt::LeftButton);
    };
    editFirst(std::nullopt);
    EXPECT_FALSE(s.page->isModified()) << "confirmed as it was";
    editFirst(other);
    EXPECT_TRUE(s.page->isModified());
    editFirst(level);
    EXPECT_FALSE(s.page->isModified()) << "changed back";

    // 23:50 is late enough to sort behind the other points, so the new point is the last row and
    // can be deleted by that position.
    answerDimmingPoint(23 * 60 + 50, 10);
    QTest::mouseClick(s.control<QToolButton>("add"), Qt::LeftButton);
    EXPECT_TRUE(s.page->isModified());
    s.selectRow(s.page->pointList()->rowCount() - 1);
    QTest::mouseClick(s.control<QToolButton>("delete"), Qt::LeftButton);
    EXPECT_FALSE(s.page->isModified()) << "added and deleted";
    EXPECT_TRUE(s.save().isEmpty());

    // A real change must still go out after all the reverted ones; this shows that the empty save
    // above came from equal programs and not from a save that does nothing.
    editFirst(other);
    const QStringList writes = s.save();
    EXPECT_TRUE(writes.contains(QStringLiteral("W 4007 %1").arg(other))) << writes.join(", ").toStdString();
    EXPECT_FALSE(s.page->isModified());
}

// "Dimmbar" switched drops the points, as the other kind of program starts
// empty; switched back, the device's points are there again and nothing is written.
TEST(LightProgramPage, DimmableSwitchedBackKeepsThePoints)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()));
    const CIlluminationPara before = s.page->channel();
    ASSERT_TRUE(before.dimmable);
    ASSERT_GE(before.pointCount, 2);
    auto* dimmable = s.control<QCheckBox>("dimmable");
    // Aims at the box at the left edge, as the widget can be wider than its clickable part.
    const QPoint box(6, dimmable->height() / 2);
    QTest::mouseClick(dimmable, Qt::LeftButton, {}, box);
    EXPECT_EQ(s.page->pointList()->rowCount(), 0);
    EXPECT_TRUE(s.page->isModified());
    QTest::mouseClick(dimmable, Qt::LeftButton, {}, box);
    ASSERT_TRUE(dimmable->isChecked());
    EXPECT_EQ(s.page->channel().times, before.times);
    EXPECT_EQ(s.page->channel().values, before.values);
    EXPECT_EQ(s.page->pointList()->rowCount(), before.pointCount);
    EXPECT_FALSE(s.page->isModified());
    EXPECT_TRUE(s.save().isEmpty());
}

TEST(LightProgramPage, ARefusedWriteKeepsThePageModified)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>(),
                       {"--fault", "refuse=4007"}));
    s.selectRow(0);
    QTest::mouseClick(s.control<QToolButton>("delete"), Qt::LeftButton);
    const QStringList writes = s.save();
    // last() needs an entry, so an empty list has to end the test here.
    ASSERT_FALSE(writes.isEmpty());
    // The refused write is listed although the device did not take it, and nothing follows it.
    EXPECT_EQ(writes.last().left(7), "W 4007 ") << "the write stops at the refusal";
    EXPECT_TRUE(s.page->isModified());
    // The refusal is told once, and is no link trouble.
    int told = 0;
    for (const platform::Message& m : s.harness.prompt().messages())
        told += m.text == QStringLiteral("Das Gerät hat die Änderung abgelehnt.") ? 1 : 0;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(s.harness.prompt().messages().size(), 1U);
    // The page has one point fewer after the deletion, while the record keeps the old count
    // because the save did not complete.
    EXPECT_NE(s.harness.document()->device()->channels[0].pointCount, s.page->channel().pointCount);
}

TEST(LightProgramPage, OperatingHoursAreWrittenAtOnce)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()));
    EXPECT_TRUE(s.harness.simulator().trace().contains("R 10351"));
    onNextModal<CSetOHM>([](CSetOHM* d) {
        test::saveScreenshot(d, QStringLiteral("operating-hours"));
        d->HoursEdit()->setText(QStringLiteral("1250"));
        d->accept();
    });
    s.harness.simulator().mark();
    QTest::mouseClick(s.control<QPushButton>("setHours"), Qt::LeftButton);
    // The hours are stored in minutes: 1250 * 60 = 75000. The write belongs to the click itself,
    // so no save is run and the page stays unmodified.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10351 75000"});
    EXPECT_EQ(s.page->operatingHours(), 1250);
    EXPECT_FALSE(s.page->isModified());

    // Resetting asks for confirmation, so Yes is set before the click.
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    QTest::mouseClick(s.control<QPushButton>("resetHours"), Qt::LeftButton);
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10351 0"});
    EXPECT_EQ(s.page->operatingHours(), 0);
}

TEST(LightProgramPage, AnUnknownSpectrumIdIsWrittenBackUnchanged)
{
    LightProgramPage s;
    // Options 3 (rain, clouds) with the light source id 5 in the high byte.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>(),
                       {"--firmware", "743", "--set", "4000=1283"}));
    auto* efficacy = s.control<QDoubleSpinBox>("efficacy");
    ASSERT_TRUE(efficacy->isEnabled());
    // The edit of another field gives the save a reason to write. The options word must then come
    // back as read: 1283 = 5 * 256 + 3, with the 5 kept although the page does not know it.
    efficacy->setFocus();
    efficacy->selectAll();
    QTest::keyClicks(efficacy, "120");
    QTest::keyClick(efficacy, Qt::Key_Tab);
    ASSERT_TRUE(s.page->isModified());
    const QStringList writes = s.save();
    EXPECT_TRUE(writes.contains("W 4000 1283")) << writes.join(", ").toStdString();
    // The unit read is mW/W: bit 15 with the value in hundredths.
    EXPECT_TRUE(writes.contains(QStringLiteral("W 4005 %1").arg(0x8000 | 12000)))
        << writes.join(", ").toStdString();
}

TEST(LightProgramPage, AMultichannelMemberIsNotEditedHere)
{
    LightProgramPage s;
    // Dimmable, four points, member of the multichannel set-up.
    ASSERT_TRUE(s.open("vazu", model::Family::Vazu, 211, make<CVantorixMiniIlluminationFormView>(),
                       {"--set", QStringLiteral("60=%1").arg(0x200 | 8 | 4 << 4)}));
    // The word set is 0x200 + 8 + 64 = 584: member bit, dimmable bit and a count of four.
    ASSERT_TRUE(s.page->channel().multichannel);
    EXPECT_TRUE(s.control<QLabel>("multichannelNotice")->isVisible());
    EXPECT_FALSE(s.page->pointList()->isVisible());
    EXPECT_FALSE(s.control<QCheckBox>("dimmable")->isEnabled()) << "it would delete the member's points";
    EXPECT_FALSE(s.control<QToolButton>("add")->isEnabled());
    EXPECT_FALSE(s.control<QToolButton>("shift")->isEnabled());
    // The chart still has its points, so pixelOf() works, but the drag must not move them.
    s.drag(s.pixelOf(0, 1), s.pixelOf(0, 1) + QPoint(10, 20));
    EXPECT_FALSE(s.page->isModified());
}

TEST(LightProgramPage, CopyingHidesTheProgramAndWritesTheSource)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()));
    QTest::mouseClick(s.control<QCheckBox>("copy"), Qt::LeftButton);
    EXPECT_FALSE(s.page->pointList()->isVisible());
    EXPECT_FALSE(s.page->chart()->isVisible());
    auto* source = s.control<QSpinBox>("source");
    ASSERT_TRUE(source->isEnabled());
    source->setFocus();
    source->selectAll();
    QTest::keyClicks(source, "99");
    QTest::keyClick(source, Qt::Key_Tab);
    // The limit applies when Tab leaves the field, so 99 can be typed and then becomes 32.
    EXPECT_EQ(source->value(), 32) << "held at the number of channels";
    source->setFocus();
    source->selectAll();
    QTest::keyClicks(source, "3");
    QTest::keyClick(source, Qt::Key_Tab);
    const QStringList writes = s.save();
    // Mode word with the copy bit; the source in the last point's value slot.
    EXPECT_TRUE(writes.contains("W 4053 2")) << writes.join(", ").toStdString();
}

TEST(LightProgramPage, TimeShiftsAndEfficacyAreHeldAndStored)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>(),
                       {"--set", "4005=150"}));
    auto* cloud = s.control<QDoubleSpinBox>("cloudShift");
    cloud->setFocus();
    cloud->selectAll();
    // The text is formatted with the user's locale, because the spin box expects that decimal
    // separator.
    QTest::keyClicks(cloud, QLocale().toString(3.25, 'f', 2));
    QTest::keyClick(cloud, Qt::Key_Tab);
    // Tenths in five bits end at 31, so 3.25 is held at 3.1.
    EXPECT_DOUBLE_EQ(cloud->value(), 3.1);
    auto* curve = s.control<QTimeEdit>("curveShift");
    // 1:08:15 is 4095 s. In units of 2 s that is 2047 with the half dropped, the most that eleven
    // bits hold.
    curve->setTime(QTime(1, 8, 15));

    // 150 lm/W become 1.5 mW/W; 400 mW/W are held at 327.67.
    auto* efficacy = s.control<QDoubleSpinBox>("efficacy");
    ASSERT_DOUBLE_EQ(efficacy->value(), 150);
    auto* milliwatt = s.control<QRadioButton>("milliwatt");
    QTest::mouseClick(milliwatt, Qt::LeftButton, Qt::NoModifier, QPoint(6, milliwatt->height() / 2));
    // The number kept is 150 in both units: whole lm/W, or hundredths of mW/W. Changing the unit
    // changes how it is read.
    EXPECT_DOUBLE_EQ(efficacy->value(), 1.5);
    efficacy->setFocus();
    efficacy->selectAll();
    QTest::keyClicks(efficacy, "400");
    QTest::keyClick(efficacy, Qt::Key_Tab);
    // 400 mW/W would be 40000 hundredths, but bit 15 marks the unit and leaves 15 bits for the
    // value, at most 32767.
    EXPECT_DOUBLE_EQ(efficacy->value(), 327.67);

    const QStringList writes = s.save();
    // Cloud shift 31 in bits 11 to 15, curve shift 2047 units of 2 s.
    EXPECT_TRUE(writes.contains(QStringLiteral("W 4003 %1").arg(31 << 11 | 2047)))
        << writes.join(", ").toStdString();
    // Both fields are full, so the word is 65535: the unit bit and the largest value.
    EXPECT_TRUE(writes.contains(QStringLiteral("W 4005 %1").arg(0x8000 | 32767)));
}

TEST(LightProgramPage, ASeasonalPreviewIsDrawnButNeitherMarkedNorWritten)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()));
    CScaledIlluminationPara scaled;
    // A time factor of 1 leaves the times in place, so just the levels are scaled.
    scaled.anchorMinute = 720;
    scaled.valueFactor = 0.5;
    scaled.timeFactor = 1.0;
    s.harness.simulator().mark();
    s.page->ShowIlluminationPara(scaled);
    // Run 0 is the program and run 1 the preview; the reference taken next relies on the second
    // being there.
    ASSERT_EQ(s.page->chart()->runs.size(), 2u);
    const auto& simu = s.page->chart()->runs.at(1);
    EXPECT_EQ(simu.name, "Simu");
    EXPECT_EQ(simu.penStyle, Qt::DotLine);
    // The chart's levels run from 0 to 1, not in percent.
    EXPECT_DOUBLE_EQ(simu.points.at(1).y, 0.5) << "100 % at half the level";
    EXPECT_FALSE(s.page->isModified());
    s.harness.idle(3);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
}

TEST(LightProgramPage, ADoubleClickOnEmptyChartProposesThatPoint)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>(),
                       {"--set", "4002=8"}));
    widgets::CChartPrint* chart = s.page->chart();
    const widgets::ChartGeometry geo = chart->geometry();
    // Minute 360 is 06:00 and 0.25 on the chart is 25 % in the editor.
    const QPoint at(geo.pixelX(360), geo.pixelY(0.25));
    // -1 lies outside the tolerances below, so the test also fails if no dialog opens.
    int minute = -1;
    double level = -1;
    onNextModal<CEditDimmingPoint>([&](CEditDimmingPoint* d) {
        // The place holds no point yet, so there is nothing to delete.
        EXPECT_FALSE(d->deleteButton()->isVisible());
        minute = d->timeEdit()->minuteOfDay();
        level = d->valueEdit()->value();
        d->reject();
    });
    QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, at);
    // A pixel can cover more than one minute or percent, hence the tolerances.
    EXPECT_NEAR(minute, 360, 3);
    EXPECT_NEAR(level, 25, 1);
    EXPECT_FALSE(s.page->isModified()) << "cancelled";
}

TEST(LightProgramPage, HalvaroSwitchingPairsAreEditedAsPairs)
{
    LightProgramPage s;
    // Not dimmable, two pairs: 10:00-11:30 and 19:00-20:30.
    ASSERT_TRUE(s.open("halvaro", model::Family::Halvaro, 252, make<CMoltraneKLCIlluminationFormView>(),
                       {"--set", QStringLiteral("60=%1").arg(4 << 4)}));
    ASSERT_FALSE(s.page->channel().dimmable);
    widgets::CGridListCtrlEx* list = s.page->pointList();
    // Four points without the dimmable bit make two pairs, and the list has a row for each pair.
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->cellText(1, 1), "19:00");

    // A double-click on the second block edits the second pair.
    onNextModal<CEditSwitchingPoint>([](CEditSwitchingPoint* d) {
        EXPECT_EQ(d->startEdit()->minuteOfDay(), 19 * 60);
        d->startEdit()->setMinuteOfDay(8 * 60);
        d->endEdit()->setMinuteOfDay(9 * 60);
        d->accept();
    });
    // Each pair is drawn with four chart points, so index 5 is the second point of the second
    // block.
    QTest::mouseDClick(s.page->chart(), Qt::LeftButton, Qt::NoModifier, s.pixelOf(0, 5));
    EXPECT_EQ(list->cellText(0, 1), "08:00") << "the pairs are sorted by start";
    // 19:00-20:30 became 08:00-09:00 and moves in front of 10:00-11:30, so all four times change
    // place.
    EXPECT_EQ(s.page->channel().times, (std::vector<std::uint16_t>{480, 540, 600, 690}));

    // The moon box alone sends the options with only the moon bit.
    QTest::mouseClick(s.control<QCheckBox>("moon"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
    const QStringList writes = s.save();
    // Times lie at 61 + 2 * index: 480 at 61, 540 at 63 and 690 at 67.
    EXPECT_TRUE(writes.contains("W 61 480")) << writes.join(", ").toStdString();
    EXPECT_TRUE(writes.contains("W 63 540"));
    EXPECT_TRUE(writes.contains("W 67 690"));
    ASSERT_FALSE(writes.empty());
    // The mode word with the count goes last, after the points it counts.
    EXPECT_EQ(writes.last(), QStringLiteral("W 60 %1").arg(4 << 4)) << "two pairs, not dimmable";
    // value(0) gives an empty string when no such write exists, which the next check catches.
    const QString options = writes.filter(QRegularExpression("^W 58 ")).value(0);
    ASSERT_FALSE(options.isEmpty());
    // mid(5) skips "W 58 ". The mask limits the comparison to the low byte, where the moon bit is
    // 0x08.
    EXPECT_EQ(options.mid(5).toInt() & 0xFF, 0x08);
}

TEST(LightProgramPage, Vantorix3GatesTheSeasonalBoxAndListsWholePairs)
{
    struct Case
    {
        const char* firmware;
        bool seasonal;
    };
    // 626 and 627 are the two sides of the limit at which the seasonal box becomes available.
    for (const Case& c : {Case{"626", false}, Case{"627", true}}) {
        SCOPED_TRACE(c.firmware);
        LightProgramPage s;
        // Not dimmable with three points: one whole pair and a point without its end.
        ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, 23, make<CVantorixIlluminationFormView>(),
                           {"--firmware", c.firmware, "--set", QStringLiteral("204=%1").arg(3 << 4)}));
        EXPECT_EQ(s.control<QCheckBox>("seasonal")->isEnabled(), c.seasonal);
        // The third point has no end, so it gets no row. The chart leaves it out as well: the one
        // whole pair gives four points.
        EXPECT_EQ(s.page->pointList()->rowCount(), 1);
        ASSERT_FALSE(s.page->chart()->runs.empty());
        EXPECT_EQ(s.page->chart()->runs.front().size(), 4);
    }
}

TEST(LightProgramPage, TheControllerDescriptionTakesWhatTheControllerKeeps)
{
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()));
    auto* edit = s.control<QLineEdit>("controllerDescription");
    edit->setFocus();
    edit->selectAll();
    // Typed one key event a character, as a keyboard with these letters sends them.
    for (const QChar c : QStringLiteral("Riff\u03A9 Süd Tageslicht links")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(edit->text(), QStringLiteral("Riff Süd Tageslicht ")) << "no Omega, at most 20 characters";
    const QStringList writes = s.save();
    // The literal is split after \xFC because the d that follows is a hex digit and would be read
    // as part of the escape. The ü is one Latin-1 byte.
    const QByteArray bytes = QByteArray("Riff S\xFC"
                                        "d Tageslicht ");
    // Block writes are traced as "B address" with the bytes in hex.
    EXPECT_TRUE(writes.contains("B 18032 " + QString::fromLatin1(bytes.toHex())))
        << writes.join(", ").toStdString();
}

TEST(LightProgramPage, AKelvraChannelThatCopiesShowsItsCurveWithFixedPoints)
{
    LightProgramPage s;
    // Info word: bit 0, dimmable, four points.
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 12, make<CIlluminationFormView>(),
                       {"--set", QStringLiteral("11=%1").arg(1 | 8 | 4 << 4)}));
    // The word set is 1 + 8 + 64 = 73, and bit 0 is what makes this channel a copy.
    ASSERT_TRUE(s.page->channel().copyCurve);
    EXPECT_FALSE(s.page->pointList()->isVisible());
    // Here the curve stays in view, while a copying Vantorix4 channel hides its chart.
    ASSERT_TRUE(s.page->chart()->isVisible());
    ASSERT_FALSE(s.page->chart()->runs.empty());
    ASSERT_EQ(s.page->chart()->runs.front().size(), 4);
    // Compares the whole flag set, so a run that has gained any further flag fails too.
    EXPECT_EQ(s.page->chart()->runs.front().flags, widgets::runflag::Markers);
    s.drag(s.pixelOf(0, 1), s.pixelOf(0, 1) + QPoint(10, 20));
    EXPECT_FALSE(s.page->isModified());
}

TEST(LightProgramPage, ChartLabelsKeepTheirSizeWhereTheDeviceHoldsThem)
{
    // Adds the expected label size to the device data of DragCase.
    struct Case
    {
        DragCase page;
        double fixedSize{}; // 0: the labels follow the chart's size
    };
    const Case cases[] = {
        {{"vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()}, 13},
        {{"vantorix3", model::Family::Vantorix3, 23, make<CVantorixIlluminationFormView>()}, 0},
        {{"vazu", model::Family::Vazu, 211, make<CVantorixMiniIlluminationFormView>()}, 11},
        {{"kv7", model::Family::KelvraKV7, 12, make<CIlluminationFormView>()}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.device);
        LightProgramPage s;
        ASSERT_TRUE(s.open(c.page.device, c.page.family, c.page.key, c.page.make));
        const widgets::CChartPrint& chart = *s.page->chart();
        // The layout is computed for a given size without resizing the widget; the same chart is
        // measured small and large.
        const double small = widgets::ComputeLayout(QSize(500, 250), chart).fontHeight;
        const double large = widgets::ComputeLayout(QSize(1400, 700), chart).fontHeight;
        if (c.fixedSize > 0) {
            EXPECT_EQ(small, c.fixedSize);
            EXPECT_EQ(large, c.fixedSize);
        } else {
            EXPECT_LT(small, large);
        }
    }
}

// Each row types a start value, confirms it with Tab, presses one key and confirms again. The
// start lies at or near a limit, so an unchecked step would leave the range, as PageUp would from
// 95.
TEST(LightProgramPage, ArrowsStopAtTheLimits)
{
    struct Case
    {
        const char* spin;
        QString typed;
        Qt::Key key;
        double held;
    };
    // The upper limit is typed as text, so it needs the locale's decimal separator.
    const QString cloudTop = QLocale().toString(3.1, 'f', 1);
    const Case cases[] = {
        {"burnIn", "0", Qt::Key_Down, 0},          {"burnIn", "100", Qt::Key_Up, 100},
        {"burnIn", "95", Qt::Key_PageUp, 100},     {"cloudShift", "0", Qt::Key_Down, 0},
        {"cloudShift", cloudTop, Qt::Key_Up, 3.1}, {"source", "1", Qt::Key_Down, 1},
        {"source", "32", Qt::Key_Up, 32},          {"efficacy", "0", Qt::Key_Down, 0},
    };
    LightProgramPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()));
    // The source field can be edited only while copying is on, so this click must come before the
    // loop.
    QTest::mouseClick(s.control<QCheckBox>("copy"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spin) + " " + c.typed.toStdString());
        // The fields are of different spin box classes. The common base finds them all, and the
        // value is read as a property because that base has no value().
        auto* spin = s.control<QAbstractSpinBox>(c.spin);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, c.typed);
        QTest::keyClick(spin, Qt::Key_Tab);
        spin->setFocus();
        QTest::keyClick(spin, c.key);
        QTest::keyClick(spin, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(spin->property("value").toDouble(), c.held);
    }
}

TEST(LightProgramPage, WithoutTheLampDataLayoutThePageSaysSoOnceAndAsksNothing)
{
    LightProgramPage s;
    // The descriptor stays unanswered, so a short timeout keeps the test quick.
    s.harness.setTimeout(100);
    s.harness.registerPage(model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>());
    // The lamp-data block's descriptor (10350 + 20000) is never answered.
    ASSERT_TRUE(s.harness.open("vantorix4", model::Family::Vantorix4, {"--fault", "mute=30350"}));
    auto* page = qobject_cast<CVantorix4IlluminationFormView*>(s.harness.page());
    ASSERT_NE(page, nullptr);
    s.page = page;
    s.harness.simulator().mark();
    // Ten more ticks give the page every chance to ask again; the message count below must still
    // be one.
    s.harness.idle(10);
    EXPECT_FALSE(page->isLoaded());
    ASSERT_EQ(s.harness.prompt().messages().size(), 1u);
    EXPECT_TRUE(s.harness.prompt().messages().front().text.contains("Betriebsstunden"));
    // Neither the channel nor its counter is asked.
    static const QRegularExpression channelOrCounter(QStringLiteral("^R (40\\d\\d|1035\\d)$"));
    for (const QString& line : s.harness.simulator().traceSinceMark())
        EXPECT_FALSE(channelOrCounter.match(line).hasMatch()) << line.toStdString();
    EXPECT_FALSE(page->findChild<QToolButton*>("add")->isEnabled());
}

// The description goes out quietly: a link cut there is asked about once,
// where every other write is the device's to tell.
TEST(LightProgramPage, ALinkCutAtTheDescriptionIsAskedAboutOnce)
{
    // Counts how often a healthy opening reads the description. The fault below is set one access
    // later, so opening succeeds and the cut hits the write during the save.
    int reads = 0;
    {
        LightProgramPage healthy;
        ASSERT_TRUE(
            healthy.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>()));
        reads = static_cast<int>(healthy.harness.simulator().trace().count("R 18032"));
    }
    LightProgramPage s;
    s.harness.prompt().answer(platform::Answer::Yes);
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 272, make<CVantorix4IlluminationFormView>(),
                       {"--fault", QStringLiteral("drop-at=18032@%1").arg(reads + 1)}));
    auto* edit = s.control<QLineEdit>("controllerDescription");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "Riff");
    ASSERT_TRUE(s.page->isModified());
    // Dropping the link closes the document and may delete it, which the QPointer shows as null.
    QPointer<CQorDeviceDoc> document = s.harness.document();
    const QStringList writes = s.save();
    ASSERT_FALSE(writes.isEmpty());
    EXPECT_TRUE(writes.last().startsWith("B 18032 ")) << "the save stops at the cut";
    EXPECT_EQ(s.harness.prompt().askedIds(), std::vector<int>{619});
    EXPECT_TRUE(s.harness.runUntil([&] { return document.isNull() || document->isClosed(); }, 8))
        << "Yes drops the link";
    // Asked again after closing, since a second question could come up on the way down.
    EXPECT_EQ(s.harness.prompt().askedIds(), std::vector<int>{619});
}
