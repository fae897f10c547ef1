// The small dialogs of the sensor pages, worked through their controls.

#include "editors/sensors/CalibrationRun.h"
#include "editors/sensors/ChangeMeasurementRange.h"
#include "editors/sensors/EditTempCal.h"
#include "editors/sensors/SetOHM.h"
#include "platform/Prompt.h"
#include "support/DialogDriver.h"

#include "support/ScopedLocale.h"

#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

void ok(CEditorDialog& d)
{
    QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void retype(QLineEdit* edit, const QString& text)
{
    // The text arrives as key presses and not through setText(), so a field that refused a
    // character would show it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

TEST(SetOHM, ShowsTwoDecimalsAndRefusesHoursTheCounterCannotHold)
{
    // The scope puts this prompt in place of the usual one, so the test can count the messages.
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scope(prompt);
    double hours = 1234.5678;
    CSetOHM d(nullptr, hours);
    d.show();
    test::saveScreenshot(&d, QStringLiteral("set-ohm"));
    QLocale plain;
    // The field shows no group separators, so the expected text has to be built without them.
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_EQ(d.HoursEdit()->text(), plain.toString(1234.57, 'g', 15));
    // A negative number, the first whole hour above the maximum and a text that is no number: each
    // is refused with one message, which makes the three counted below.
    for (const QString& bad : {QStringLiteral("-1"), QLocale().toString(CSetOHM::kMaximumHours + 1, 'f', 0),
                               QStringLiteral("abc")}) {
        retype(d.HoursEdit(), bad);
        ok(d);
        EXPECT_TRUE(d.isVisible()) << bad.toStdString();
        // The full 1234.5678 is still there, not the rounded number the field showed.
        EXPECT_EQ(hours, 1234.5678);
    }
    EXPECT_EQ(prompt.messages().size(), 3u);
    // This text may carry a group separator, depending on the locale, and the dialog has to read
    // it all the same.
    retype(d.HoursEdit(), QLocale().toString(1234.57));
    ok(d);
    EXPECT_FALSE(d.isVisible());
    EXPECT_DOUBLE_EQ(hours, 1234.57);
}

// The hours are exchanged as a double of up to 15 significant digits: the
// user's decimal point and no group separator, whatever the regional settings.
TEST(SetOHM, ShowsThePlainNumberInEveryLocale)
{
    struct Case
    {
        QLocale locale;
        double hours;
        const char* shown;
    };
    for (const Case& c : {Case{test::ScopedLocale::german(), 1235, "1235"},
                          Case{test::ScopedLocale::german(), 1234.5678, "1234,57"},
                          Case{test::ScopedLocale::english(), 1235, "1235"},
                          Case{test::ScopedLocale::english(), 1234.5678, "1234.57"}}) {
        // Has to be set before the dialog is built, because the constructor already writes the
        // text.
        test::ScopedLocale locale(c.locale);
        double hours = c.hours;
        CSetOHM d(nullptr, hours);
        EXPECT_EQ(d.HoursEdit()->text(), QString::fromLatin1(c.shown)) << c.hours;
    }
}

TEST(ChangeMeasurementRange, OffersOnlyTheInputsRangesAndNeedsAClick)
{
    int kind = 3;
    // The 12 is a set of bits, one for each entry: bits 2 and 3 are set, so entries 2 and 3 are
    // offered, and 0 and 1 are disabled.
    CChangeMeasurementRange d(nullptr, 12, kind);
    d.show();
    test::saveScreenshot(&d, QStringLiteral("change-measurement-range"));
    EXPECT_TRUE(d.Entry(3)->isChecked());
    EXPECT_FALSE(d.Entry(0)->isEnabled());
    EXPECT_FALSE(d.Entry(1)->isEnabled());
    // Entry 3 is checked from the start, but OK waits until the user clicks an entry.
    EXPECT_FALSE(d.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    // Clicks near the left edge, on the button's circle; the middle of a wide radio button can lie
    // beside its text and miss.
    QTest::mouseClick(d.Entry(2), Qt::LeftButton, {}, QPoint(8, d.Entry(2)->height() / 2));
    ok(d);
    EXPECT_EQ(kind, 2);

    // 7 matches none of the four entries and no range is offered: entry 0 is checked but stays
    // disabled, as does OK.
    int none = 7;
    CChangeMeasurementRange locked(nullptr, 0, none);
    locked.show();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(locked.Entry(i)->isEnabled());
    EXPECT_TRUE(locked.Entry(0)->isChecked());
    EXPECT_FALSE(locked.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST(EditTempCal, HandsBackTheCountsOnlyOnOk)
{
    int a = 12345, b = 23456;
    {
        CEditTempCal d(nullptr, a, b);
        d.show();
        retype(d.Count1Edit(), "1");
        // The typed 1 is dropped, as the check of a after the block shows.
        d.reject();
    }
    EXPECT_EQ(a, 12345);
    CEditTempCal d(nullptr, a, b);
    d.show();
    test::saveScreenshot(&d, QStringLiteral("edit-temp-cal"));
    retype(d.Count2Edit(), "480");
    ok(d);
    // Only the second count was retyped, so OK must hand the first one back as it was.
    EXPECT_EQ(a, 12345);
    EXPECT_EQ(b, 480);
}

TEST(EditTempCal, RefusesACountThatIsNoPositiveWholeNumber)
{
    // A letter inside, a sign and a fraction: the field accepts all of these while typing, and the
    // check comes on OK.
    for (const char* typed : {"4a0", "-5", "1,5"}) {
        SCOPED_TRACE(typed);
        // A new prompt for each text, so exactly one message is expected every time.
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scope{prompt};
        int a = 12345, b = 23456;
        CEditTempCal d(nullptr, a, b);
        d.show();
        retype(d.Count1Edit(), QString::fromLatin1(typed));
        EXPECT_EQ(d.Count1Edit()->text(), QString::fromLatin1(typed)) << "every keystroke is taken";
        ok(d);
        ASSERT_EQ(prompt.messages().size(), 1U);
        EXPECT_EQ(prompt.messages().front().text, "Geben Sie eine positive ganze Zahl ein.");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Count1Edit()->text(), QString::fromLatin1(typed)) << "the text stays to be mended";
        EXPECT_EQ(a, 12345);
        // The same dialog goes on after the refusal, and a valid count then closes the matter: 410
        // is stored and b is untouched.
        retype(d.Count1Edit(), "410");
        ok(d);
        EXPECT_EQ(a, 410);
        EXPECT_EQ(b, 23456);
    }
}

TEST(CalibrationRun, ProgressFollowsTheDeviationBelowTheTolerance)
{
    // A first number no larger than the third gives the full 100, as with 0 and 1 against 1.
    // Beyond it the progress falls: 160 against 128 gives 44, and 200 against 1 still gives 10.
    EXPECT_EQ(CCalibrationRun::progressFrom(160, 2, 128), 44) << "the tester's electrode reports sixteenths";
    EXPECT_EQ(CCalibrationRun::progressFrom(0, 2, 1), 100);
    EXPECT_EQ(CCalibrationRun::progressFrom(1, 5, 1), 100);
    EXPECT_EQ(CCalibrationRun::progressFrom(200, 2, 1), 10);
}
