/*
 * Checks the conversions between minutes or seconds and QTime, and the widgets that let a user
 * enter a time of day, a duration or a bit mask. Where a widget's signals are tested, a spy counts
 * them while keys or clicks change the value; for the time of day and the mask, a value set by
 * code must send none.
 */
#include "widgets/BitMaskCheckRow.h"
#include "widgets/DurationEdit.h"
#include "widgets/MinuteOfDayEdit.h"
#include "widgets/TimeValues.h"

#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace widgets;

TEST(TimeValues, MinutesOfDayAndDurations)
{
    EXPECT_EQ(timeFromMinuteOfDay(8 * 60 + 5), QTime(8, 5));
    EXPECT_EQ(timeFromMinuteOfDay(1440), QTime(0, 0)); // hour 24 shows 00:00
    // Seconds are dropped, not rounded: rounding up would give 1440, past the day's last minute.
    EXPECT_EQ(minuteOfDayFromTime(QTime(23, 59, 45)), 1439);
    EXPECT_EQ(timeFromSeconds(5400), QTime(1, 30, 0));
    EXPECT_EQ(secondsFromTime(QTime(0, 0, 45)), 45);
}

TEST(MinuteOfDayEdit, ReportsTheUsersChangesOnly)
{
    MinuteOfDayEdit edit;
    edit.show();
    QSignalSpy changed(&edit, &MinuteOfDayEdit::minuteChanged);
    edit.setMinuteOfDay(22 * 60 + 15);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(edit.text(), QStringLiteral("22:15"));
    // Up then adds one minute, 1335 to 1336, and not an hour.
    edit.setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(&edit, Qt::Key_Up);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 22 * 60 + 16);

    edit.setMinuteRange(0, 12 * 60);
    // Narrowing the range pulls the value along: 1336 lies above the new limit and becomes 720.
    EXPECT_EQ(edit.minuteOfDay(), 12 * 60);
    // 1500 is past the end of the day. It ends at 00:00, neither wrapped to 01:00 nor held at
    // 12:00.
    edit.setMinuteOfDay(1500);
    EXPECT_EQ(edit.text(), QStringLiteral("00:00"));
}

TEST(DurationEdit, HoldsSecondsWithinItsRange)
{
    DurationEdit edit;
    edit.show();
    edit.setSecondsRange(1, 8 * 3600);
    edit.setSeconds(5400);
    EXPECT_EQ(edit.text(), QStringLiteral("1:30:00"));
    QSignalSpy changed(&edit, &DurationEdit::secondsChanged);
    edit.setCurrentSection(QDateTimeEdit::HourSection);
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(&edit, Qt::Key_Up);
    // 7:30:00; the step past 8:00:00 is refused.
    EXPECT_EQ(edit.seconds(), 7 * 3600 + 1800);
    // Six steps lead from 1:30:00 to 7:30:00; the other three keys change nothing and send
    // nothing.
    EXPECT_EQ(changed.count(), 6);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.last().at(0).toInt(), 7 * 3600 + 1800);
}

TEST(BitMaskCheckRow, BoxIIsBitIAndHiddenBitsAreKept)
{
    BitMaskCheckRow row({QStringLiteral("Futterpause 1"), QStringLiteral("Futterpause 2"),
                         QStringLiteral("Futterpause 3"), QStringLiteral("Futterpause 4")});
    row.show();
    QSignalSpy changed(&row, &BitMaskCheckRow::maskChanged);
    // Sets bits 0, 3 and 31.
    row.setMask(0x80000009); // bit 31 has no box
    EXPECT_TRUE(row.box(0)->isChecked());
    EXPECT_FALSE(row.box(1)->isChecked());
    EXPECT_TRUE(row.box(3)->isChecked());
    EXPECT_TRUE(changed.isEmpty());

    row.setVisibleCount(2);
    EXPECT_FALSE(row.box(3)->isVisible());
    QTest::mouseClick(row.box(1), Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1);
    // Bit 1 joins the 9, giving B; bit 3 survives although its box is hidden, and so does bit 31.
    EXPECT_EQ(changed.at(0).at(0).value<std::uint32_t>(), 0x8000000BU);
    QTest::mouseClick(row.box(0), Qt::LeftButton);
    // Clearing bit 0 turns B into A.
    EXPECT_EQ(row.mask(), 0x8000000AU);
}

TEST(Pickers, Screenshot)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* minute = new MinuteOfDayEdit(&window);
    minute->setMinuteOfDay(7 * 60 + 30);
    auto* duration = new DurationEdit(&window);
    duration->setSeconds(45);
    auto* bits = new BitMaskCheckRow(4, &window);
    // Bits 0 and 2: the first and third box are ticked.
    bits->setMask(0x5);
    layout->addWidget(minute);
    layout->addWidget(duration);
    layout->addWidget(bits);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_GE(minute->width(), minute->minimumSizeHint().width());
    test::saveScreenshot(&window, QStringLiteral("pickers"));
}
