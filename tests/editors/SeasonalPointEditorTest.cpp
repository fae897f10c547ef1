/*
 * Checks the seasonal point dialog, which edits a day of the year together with two percentages.
 * The day is counted from 0 in a year of 365 days, so 58 is 28 February and 59 is 1 March. The
 * dialog splits that number into a day field and a month list and joins them again on OK, writing
 * through the pointers it was given. The tests find the controls by object name, so renaming one
 * in the dialog breaks them.
 */
#include "editors/lighting/EditSeasonalLightingPoint.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

TEST(SeasonalPointEditor, ShowsTheDayOfTheYearAsDayAndMonth)
{
    struct Case
    {
        int dayOfYear;
        int day;
        int month;
    };
    // Months count from 0 as well, as the list index does. 400 lies past the end of the year and
    // is shown as its last day, 364.
    for (const Case& c :
         {Case{0, 1, 0}, Case{58, 28, 1}, Case{59, 1, 2}, Case{364, 31, 11}, Case{400, 31, 11}}) {
        const auto [day, month] = CEditSeasonalLightingPoint::DayAndMonth(c.dayOfYear);
        EXPECT_EQ(day, c.day) << c.dayOfYear;
        EXPECT_EQ(month, c.month) << c.dayOfYear;
    }
}

TEST(SeasonalPointEditor, ChangesTheMonthAndCutsTheDayToItsLength)
{
    std::uint16_t dayOfYear = 89; // 31 March
    std::uint8_t brightness = 80;
    std::uint8_t duration = 90;
    CEditSeasonalLightingPoint dialog(nullptr, &dayOfYear, &brightness, &duration);
    auto* day = dialog.findChild<QSpinBox*>("day");
    auto* month = dialog.findChild<QComboBox*>("month");
    ASSERT_EQ(day->value(), 31);
    ASSERT_EQ(month->currentIndex(), 2);
    month->setFocus();
    // One step down moves from March to April, and the day is cut from 31 to 30 at once, before
    // OK.
    QTest::keyClick(month, Qt::Key_Down);
    EXPECT_EQ(day->value(), 30) << "30 April";
    auto* bright = dialog.findChild<QSpinBox*>("brightness");
    bright->setFocus();
    QTest::keyClick(bright, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(bright, "65");
    QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 31 + 28 + 31 days lie before April, and its 30th adds 29: 119.
    EXPECT_EQ(dayOfYear, 119);
    EXPECT_EQ(brightness, 65);
    EXPECT_EQ(duration, 90);
}

TEST(SeasonalPointEditor, ThirtyFirstOfFebruaryStaysInFebruaryAndCancelKeepsAll)
{
    std::uint16_t dayOfYear = 31; // 1 February
    std::uint8_t brightness = 50;
    std::uint8_t duration = 60;
    {
        CEditSeasonalLightingPoint dialog(nullptr, &dayOfYear, &brightness, &duration);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* day = dialog.findChild<QSpinBox*>("day");
        day->setFocus();
        QTest::keyClick(day, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(day, "40");
        QTest::keyClick(day, Qt::Key_Tab);
        // The field's limit is 31 even in February; the length of the month comes in on OK.
        EXPECT_EQ(day->value(), 31) << "a day is held within 1 to 31 when it is left";
        QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        EXPECT_EQ(dayOfYear, 31);
    }
    CEditSeasonalLightingPoint dialog(nullptr, &dayOfYear, &brightness, &duration);
    auto* day = dialog.findChild<QSpinBox*>("day");
    day->setFocus();
    QTest::keyClick(day, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(day, "31");
    QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // Cut to the 28th, the sum is 31 + 27 = 58. Uncut it would be 31 + 30 = 61, a day in March.
    EXPECT_EQ(dayOfYear, 58) << "28 February, not 3 March";
}

TEST(SeasonalPointEditor, APercentageAboveHundredGoesBackAsItWasUnlessEdited)
{
    std::uint16_t dayOfYear = 0;
    std::uint8_t brightness = 150;
    std::uint8_t duration = 120;
    {
        CEditSeasonalLightingPoint dialog(nullptr, &dayOfYear, &brightness, &duration);
        EXPECT_EQ(dialog.findChild<QSpinBox*>("brightness")->value(), 100);
        auto* day = dialog.findChild<QSpinBox*>("day");
        day->setFocus();
        QTest::keyClick(day, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(day, "5");
        QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    // Only the day was edited: 5 January is stored as 4, while both percentages keep the numbers
    // read, although the field showed 100 for 150.
    EXPECT_EQ(dayOfYear, 4);
    EXPECT_EQ(brightness, 150);
    EXPECT_EQ(duration, 120);

    CEditSeasonalLightingPoint dialog(nullptr, &dayOfYear, &brightness, &duration);
    auto* box = dialog.findChild<QSpinBox*>("duration");
    box->setFocus();
    // The step starts from the shown 100, not from the 120 behind it, and so gives 99. Brightness
    // is still untouched and stays 150.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(duration, 99);
    EXPECT_EQ(brightness, 150);
}
