/*
 * Drives the dialogs for a dimming point, a switching point and the shift of an illumination run
 * through their controls, and checks what reaches the caller's variables. Each test hands the
 * dialog pointers to local variables, registers a callback with test::onNextModal and only then
 * calls run() or exec(), which returns once the callback has closed the dialog. Checks inside the
 * callback see the open dialog; those after the call see the result and the stored values. Fields
 * correct their numbers when they are left, so the way a test leaves a field, by Tab, Return or a
 * shortcut, is part of what it tests.
 */
#include "editors/lighting/EditDimmingPoint.h"
#include "editors/lighting/EditSwitchingPoint.h"
#include "editors/lighting/ShiftIlluminationRun.h"
#include "support/DialogDriver.h"
#include "widgets/MinuteOfDayEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <functional>

namespace {

// Types into a spin box and leaves it with Tab.
void typeInto(QAbstractSpinBox* box, const QString& text)
{
    // The box can only take the focus in an active window, and without the focus the Tab below
    // would not count as leaving it.
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    // The first key replaces the selected text; otherwise the digits would be added to the old
    // number.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

void press(QDialog* d, QDialogButtonBox::StandardButton which)
{
    // Looks the button box up by its type, so one helper serves the different dialogs here.
    QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

} // namespace

TEST(DimmingPointEditor, HoldsTheLevelAndHandsBackOnlyOnOk)
{
    struct Case
    {
        const char* what;
        std::uint16_t minute;
        double value;
        // Decides whether a fraction survives: 37.6 comes back as 37 with 0 decimals and as 37.6
        // with 1.
        int decimals;
        QString typed; // empty: nothing typed
        QDialogButtonBox::StandardButton button;
        std::uint16_t minuteAfter;
        double valueAfter;
        EditResult result;
    };
    // Written with the locale's own decimal sign, because the spin box reads typed text by the
    // locale.
    const QString tenths = QLocale().toString(37.5, 'f', 1);
    // A day has the minutes 0 to 1439, so 1440 is the first one past it and is stored as 0. The
    // Cancel case types 150 as well, to show that a changed field is dropped and 20 stays.
    const Case cases[] = {
        {"a minute past the day opens at 00:00",
         1440,
         20,
         0,
         {},
         QDialogButtonBox::Ok,
         0,
         20,
         EditResult::Ok},
        {"150 is held at 100", 600, 20, 0, "150", QDialogButtonBox::Ok, 600, 100, EditResult::Ok},
        {"-5 is held at 0", 600, 20, 0, "-5", QDialogButtonBox::Ok, 600, 0, EditResult::Ok},
        {"tenths stay where the device keeps them", 600, 20, 1, tenths, QDialogButtonBox::Ok, 600, 37.5,
         EditResult::Ok},
        {"Cancel leaves the values", 600, 20, 0, "150", QDialogButtonBox::Cancel, 600, 20,
         EditResult::Cancel},
        {"whole percent shows the integer part, and OK stores it",
         600,
         37.6,
         0,
         {},
         QDialogButtonBox::Ok,
         600,
         37,
         EditResult::Ok},
        {"tenths keep the fraction", 600, 37.6, 1, {}, QDialogButtonBox::Ok, 600, 37.6, EditResult::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The editor writes through pointers, so every case works on fresh copies and the table
        // stays as it is.
        std::uint16_t minute = c.minute;
        double value = c.value;
        CEditDimmingPoint editor(nullptr, &minute, &value, false, c.decimals);
        // Registered before run(), which blocks. The callback may hold c by reference because it
        // runs inside run(), while this case is still alive.
        test::onNextModal<CEditDimmingPoint>([&c](CEditDimmingPoint* d) {
            test::saveScreenshot(d, QStringLiteral("dimming-point"));
            EXPECT_FALSE(d->deleteButton()->isVisible());
            if (!c.typed.isEmpty())
                typeInto(d->valueEdit(), c.typed);
            press(d, c.button);
        });
        EXPECT_EQ(editor.run(), c.result);
        EXPECT_EQ(minute, c.minuteAfter);
        EXPECT_DOUBLE_EQ(value, c.valueAfter);
    }
}

TEST(DimmingPointEditor, DeleteWritesNothing)
{
    std::uint16_t minute = 480;
    double value = 60;
    CEditDimmingPoint editor(nullptr, &minute, &value, true);
    test::onNextModal<CEditDimmingPoint>([](CEditDimmingPoint* d) {
        ASSERT_TRUE(d->deleteButton()->isVisible());
        // Moves the time away from 480 first, so that a Delete which also stored the fields would
        // be noticed below.
        d->timeEdit()->setMinuteOfDay(100);
        QTest::mouseClick(d->deleteButton(), Qt::LeftButton);
    });
    EXPECT_EQ(editor.run(), EditResult::Delete);
    EXPECT_EQ(minute, 480);
    EXPECT_EQ(value, 60);
}

// The second number of a switching time has no fixed meaning. Types 0 and 9 show it as an end
// time, types 1, 3 and 6 as a value within limits, and type 4 shows neither and stores 0.
TEST(SwitchingPointEditor, TheTypeDecidesTheSecondValue)
{
    struct Case
    {
        std::uint8_t type;
        std::uint16_t second;
        int shownValue; // -1: the value edit is hidden
        bool endShown;
        std::uint16_t after; // the second value after OK
    };
    // In the type 3 case 2500 is shown as 1000 and stored so, although nobody edits it; in the
    // type 1 case 0 becomes 1. An end time such as 1260 passes through unchanged.
    const Case cases[] = {
        {0, 1260, -1, true, 1260}, {1, 0, 1, false, 1}, {3, 2500, 1000, false, 1000},
        {4, 77, -1, false, 0},     {6, 4, 4, false, 4}, {9, 33, -1, true, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CSwitchtime t{300, c.second};
        CEditSwitchingPoint editor(nullptr, &t, c.type, false);
        test::onNextModal<CEditSwitchingPoint>([&c](CEditSwitchingPoint* d) {
            test::saveScreenshot(d, QStringLiteral("switching-point-%1").arg(c.type));
            EXPECT_EQ(d->endEdit()->isVisible(), c.endShown);
            // Type 9 shows the end time and has -1 here too, but its value edit is left unchecked.
            if (c.shownValue >= 0) {
                EXPECT_TRUE(d->valueEdit()->isVisible());
                EXPECT_EQ(d->valueEdit()->value(), c.shownValue);
            } else if (c.type != 9) {
                EXPECT_FALSE(d->valueEdit()->isVisible());
            }
            // Changing the start from 300 to 310 shows that it is stored for each type, also for
            // type 4, whose second value is cleared.
            d->startEdit()->setMinuteOfDay(310);
            press(d, QDialogButtonBox::Ok);
        });
        EXPECT_EQ(editor.run(), EditResult::Ok);
        EXPECT_EQ(t.start, 310);
        EXPECT_EQ(t.second, c.after);
    }
}

TEST(SwitchingPointEditor, ADurationIsHeldWithinItsLimits)
{
    CSwitchtime t{300, 20};
    CEditSwitchingPoint editor(nullptr, &t, 1, false);
    test::onNextModal<CEditSwitchingPoint>([](CEditSwitchingPoint* d) {
        EXPECT_EQ(d->secondLabel()->text(), "Dauer");
        // typeInto() leaves the field with Tab, and that is when 500 drops to 300; the check that
        // follows reads the corrected number before OK is pressed.
        typeInto(d->valueEdit(), "500");
        EXPECT_EQ(d->valueEdit()->value(), 300);
        press(d, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(editor.run(), EditResult::Ok);
    EXPECT_EQ(t.second, 300);
}

// The editor opens with the focus in its first field and Tab goes on to the
// next one: what the user types at once is the start and then the amount.
TEST(SwitchingPointEditor, WhatIsTypedAtOnceGoesIntoTheFieldsInTheirOrder)
{
    CSwitchtime t{300, 20};
    CEditSwitchingPoint editor(nullptr, &t, 3, false);
    test::onNextModal<CEditSwitchingPoint>([](CEditSwitchingPoint* d) {
        EXPECT_EQ(QApplication::focusWidget(), d->startEdit()) << "the first field has the focus";
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0815"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(d->valueEdit()->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == d->valueEdit())
            << "Tab goes to the amount, not to a button";
        // Selects the 20 already there so that 45 replaces it. The keys go to whatever has the
        // focus, not to a named field, so a wrong tab order makes the test fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(editor.run(), EditResult::Ok);
    // 08:15 is stored as minutes of the day, 8 * 60 + 15 = 495.
    EXPECT_EQ(t.start, 8 * 60 + 15);
    EXPECT_EQ(t.second, 45);
}

// What the user typed counts also when OK is pressed by its shortcut, which
// leaves the focus in the field typed into last: the time, or the amount.
TEST(SwitchingPointEditor, TypedTimeAndValueCountWhenOkIsPressedByItsShortcut)
{
    for (const bool timeLast : {true, false}) {
        SCOPED_TRACE(timeLast ? "the time typed last" : "the amount typed last");
        CSwitchtime t{300, 20};
        CEditSwitchingPoint editor(nullptr, &t, 3, false);
        test::onNextModal<CEditSwitchingPoint>([timeLast](CEditSwitchingPoint* d) {
            // The hours selected, "0815" runs on into the minutes.
            const auto typeTime = [d] {
                d->startEdit()->setFocus();
                // Typing begins in the selected section; with the minutes selected, the 08 would
                // land there.
                d->startEdit()->setSelectedSection(QDateTimeEdit::HourSection);
                QTest::keyClicks(d->startEdit(), QStringLiteral("0815"));
            };
            const auto typeAmount = [d] {
                d->valueEdit()->setFocus();
                d->valueEdit()->selectAll();
                QTest::keyClicks(d->valueEdit(), QStringLiteral("250"));
            };
            if (timeLast) {
                typeAmount();
                typeTime();
            } else {
                typeTime();
                typeAmount();
            }
            // No Tab comes before this, so the text typed last is still pending in its field, and
            // the dialog has to take it over when OK is triggered.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        });
        EXPECT_EQ(editor.run(), EditResult::Ok);
        EXPECT_EQ(t.start, 8 * 60 + 15);
        EXPECT_EQ(t.second, 250);
    }
}

// The result is signed: 30 minutes earlier gives -30, 720 minutes later gives 720, and 0 stays 0
// in either direction.
TEST(ShiftDialog, GivesSignedMinutesAndNothingOnCancel)
{
    struct Case
    {
        int minute;
        bool later;
        QDialogButtonBox::StandardButton button;
        int result;
    };
    const Case cases[] = {{720, true, QDialogButtonBox::Ok, 720},
                          {30, false, QDialogButtonBox::Ok, -30},
                          {0, false, QDialogButtonBox::Ok, 0},
                          {90, true, QDialogButtonBox::Cancel, 55}};
    for (const Case& c : cases) {
        // 55 is none of the results expected after OK, so finding it again after Cancel proves
        // that nothing was written.
        int minutes = 55;
        CShiftIlluminationRun dialog(nullptr, &minutes);
        test::onNextModal<CShiftIlluminationRun>([&c](CShiftIlluminationRun* d) {
            test::saveScreenshot(d, QStringLiteral("shift"));
            // The variable holds 55 at this point, yet the dialog starts from 0: it is used for
            // the result and not as a preset.
            EXPECT_EQ(d->timeEdit()->minuteOfDay(), 0) << "opens at 00:00";
            EXPECT_TRUE(d->earlierButton()->isChecked());
            d->timeEdit()->setMinuteOfDay(c.minute);
            // Earlier is preselected, so only the other direction needs a click.
            if (c.later)
                QTest::mouseClick(d->laterButton(), Qt::LeftButton);
            press(d, c.button);
        });
        dialog.exec();
        EXPECT_EQ(minutes, c.result);
    }
}
