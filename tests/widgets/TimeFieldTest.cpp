#include "widgets/MinuteOfDayEdit.h"
#include "widgets/SectionDateEdit.h"
#include "widgets/SectionTimeEdit.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// Shows the field and clicks its text at a point from 0 (its start) to 1
// (its end), as a user clicks one section.
static void clickAcrossText(QAbstractSpinBox& edit, double at)
{
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    QLineEdit* line = edit.findChild<QLineEdit*>();
    const QFontMetrics metrics(line->font());
    const int textWidth = metrics.horizontalAdvance(line->text());
    const QPoint point(line->contentsRect().left() + 4 + static_cast<int>(at * textWidth),
                       line->height() / 2);
    QTest::mouseClick(line, Qt::LeftButton, {}, point);
}

// What a field showed while digits were typed after one click and after it
// was left, and the value it then held, in its own format.
struct Typed
{
    std::string whileTyping;
    std::string shown;
    std::string value;
};

// Puts `edit` in a window beside another field, clicks it at `at` across its
// text, types `digits` and leaves it by "Enter", "Tab" or a "click" on the
// other field.
static Typed typeAndLeave(QDateTimeEdit* edit, int width, double at, const char* digits, const char* leave)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit;
    layout->addWidget(edit);
    layout->addWidget(other);
    window.resize(width, 80);
    window.show();
    window.activateWindow();
    Typed typed;
    if (!QTest::qWaitForWindowActive(&window)) {
        ADD_FAILURE() << "the window never became active";
        return typed;
    }
    clickAcrossText(*edit, at);
    QTest::keyClicks(edit, QLatin1String(digits));
    typed.whileTyping = edit->findChild<QLineEdit*>()->text().toStdString();
    const std::string how = leave;
    if (how == "Enter")
        QTest::keyClick(edit, Qt::Key_Return);
    else if (how == "Tab")
        QTest::keyClick(edit, Qt::Key_Tab);
    else
        QTest::mouseClick(other, Qt::LeftButton);
    typed.shown = edit->findChild<QLineEdit*>()->text().toStdString();
    typed.value = edit->dateTime().toString(edit->displayFormat()).toStdString();
    return typed;
}

// One click in the hours or the minutes of a time field, then digits: they
// replace the section clicked, wherever in it the click landed.
TEST(TimeField, DigitsAfterOneClickReplaceTheSectionClicked)
{
    struct Case
    {
        double at; // where across the text the click lands, 0 to 1
        const char* digits;
        int minuteOfDay;
    };
    for (const Case& c : {Case{0.05, "07", 7 * 60 + 30}, Case{0.3, "21", 21 * 60 + 30},
                          Case{0.7, "45", 19 * 60 + 45}, Case{0.95, "05", 19 * 60 + 5}}) {
        SCOPED_TRACE(c.digits);
        widgets::MinuteOfDayEdit edit;
        edit.setMinuteOfDay(19 * 60 + 30);
        edit.resize(160, edit.sizeHint().height());
        ASSERT_NO_FATAL_FAILURE(clickAcrossText(edit, c.at));
        QTest::keyClicks(&edit, c.digits);
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_EQ(edit.minuteOfDay(), c.minuteOfDay) << edit.text().toStdString();
    }
}

// The same in a date field: the day, the month or the year clicked takes the
// digits typed next.
TEST(TimeField, DigitsAfterOneClickReplaceTheDateSectionClicked)
{
    struct Case
    {
        double at; // where across the text the click lands, 0 to 1
        const char* digits;
        QDate date;
    };
    for (const Case& c : {Case{0.05, "07", QDate(2026, 12, 7)}, Case{0.2, "15", QDate(2026, 12, 15)},
                          Case{0.45, "03", QDate(2026, 3, 30)}, Case{0.95, "2027", QDate(2027, 12, 30)}}) {
        SCOPED_TRACE(c.digits);
        widgets::SectionDateEdit edit(QDate(2026, 12, 30));
        edit.setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit.resize(200, edit.sizeHint().height());
        ASSERT_NO_FATAL_FAILURE(clickAcrossText(edit, c.at));
        QTest::keyClicks(&edit, c.digits);
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_EQ(edit.date().toString(Qt::ISODate).toStdString(),
                  c.date.toString(Qt::ISODate).toStdString());
    }
}

// Every digit typed into a time field is taken: a section holds what is typed
// into it and moves on after two digits, and leaving the field (a click
// elsewhere, Enter) shows the nearest limit of each section and of the
// field's range. Qt's own field would put the second 9 of "999" into the
// minutes at once and show 9:09.
TEST(TimeField, TakesEveryDigitAndShowsTheNearestLimitOnLeaving)
{
    struct Case
    {
        const char* format;
        QTime low, high, start;
        double at; // where the click lands: the hours near 0, the minutes near 1
        const char* digits;
        const char* whileTyping;
        const char* leave; // "click", "Enter" or "Tab"
        const char* shown;
    };
    const QTime day0(0, 0);
    const QTime day1(23, 59);
    const Case cases[] = {
        {"H:mm", day0, day1, QTime(1, 0), 0.05, "999", "99:9", "click", "23:09"},
        {"H:mm", day0, day1, QTime(1, 0), 0.05, "999", "99:9", "Enter", "23:09"},
        // Tab goes on to the minutes from the time the digits give.
        {"H:mm", day0, day1, QTime(1, 0), 0.05, "99", "99:00", "Tab", "23:00"},
        {"HH:mm", day0, day1, QTime(19, 30), 0.05, "99", "99:30", "click", "23:30"},
        {"HH:mm", day0, day1, QTime(19, 30), 0.95, "75", "19:75", "Enter", "19:59"},
        {"HH:mm", day0, day1, QTime(19, 30), 0.05, "9975", "99:75", "click", "23:59"},
        // Typed as a user types a whole time, it goes on from hours to minutes.
        {"HH:mm", day0, day1, QTime(19, 30), 0.05, "1245", "12:45", "click", "12:45"},
        // A field whose range ends at noon.
        {"HH:mm", day0, QTime(12, 0), QTime(8, 0), 0.05, "15", "15:00", "click", "12:00"},
        {"HH:mm", QTime(6, 0), day1, QTime(8, 0), 0.05, "0", "0:00", "Enter", "06:00"},
        // A duration of at most eight hours.
        {"H:mm:ss", QTime(0, 0, 1), QTime(8, 0), QTime(1, 0), 0.05, "9", "9:00:00", "click", "8:00:00"},
        {"H:mm:ss", QTime(0, 0, 1), QTime(8, 0), QTime(1, 0), 0.95, "99", "1:00:99", "Enter", "1:00:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.digits + " " + c.leave);
        auto* edit = new widgets::SectionTimeEdit;
        edit->setDisplayFormat(QLatin1String(c.format));
        edit->setTimeRange(c.low, c.high);
        edit->setTime(c.start);
        const Typed typed = typeAndLeave(edit, 200, c.at, c.digits, c.leave);
        EXPECT_EQ(typed.whileTyping, c.whileTyping) << "every digit stands";
        EXPECT_EQ(typed.shown, c.shown);
        EXPECT_EQ(typed.value, c.shown);
    }
}

// The same in a date field: the day, the month and the year take every digit,
// and leaving the field shows the nearest day of the month, the nearest
// month and the nearest date of the field's range. Qt's own field would
// refuse the second 9 of day 99 and put it into the month.
TEST(TimeField, DateTakesEveryDigitAndShowsTheNearestLimitOnLeaving)
{
    struct Case
    {
        const char* format;
        QDate start;
        double at; // where the click lands: the first section near 0, the last near 1
        const char* digits;
        const char* whileTyping;
        const char* leave; // "click", "Enter" or "Tab"
        const char* shown;
    };
    const Case cases[] = {
        {"dd.MM.yyyy", QDate(2026, 12, 30), 0.05, "99", "99.12.2026", "click", "31.12.2026"},
        {"dd.MM.yyyy", QDate(2026, 12, 30), 0.05, "99", "99.12.2026", "Tab", "31.12.2026"},
        // One digit more goes on into the month; the day is held in September.
        {"dd.MM.yyyy", QDate(2026, 12, 30), 0.05, "999", "99.9.2026", "Enter", "30.09.2026"},
        {"dd.MM.yyyy", QDate(2026, 12, 30), 0.05, "00", "00.12.2026", "Tab", "01.12.2026"},
        {"dd.MM.yyyy", QDate(2026, 12, 30), 0.45, "13", "30.13.2026", "Enter", "30.12.2026"},
        {"dd.MM.yyyy", QDate(2026, 12, 30), 0.45, "00", "30.00.2026", "click", "30.01.2026"},
        {"dd.MM.yyyy", QDate(2026, 2, 15), 0.05, "31", "31.02.2026", "click", "28.02.2026"},
        // The year within the field's range, which starts in 2000.
        {"dd.MM.yyyy", QDate(2026, 12, 30), 0.95, "1999", "30.12.1999", "Enter", "30.12.2000"},
        {"dd.MM.yyyy", QDate(2026, 12, 30), 0.95, "99999", "30.12.99999", "Enter", "30.12.9999"},
        // Typed as a user types a whole date, it goes on from section to section.
        {"dd.MM.yyyy", QDate(2026, 12, 30), 0.05, "01032027", "01.03.2027", "click", "01.03.2027"},
        // The English way of writing, the month first.
        {"M/d/yyyy", QDate(2026, 12, 30), 0.05, "2", "2/30/2026", "Enter", "2/28/2026"},
        {"M/d/yyyy", QDate(2026, 12, 30), 0.05, "9999", "99/99/2026", "Tab", "12/31/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.digits + " " + c.leave);
        auto* edit = new widgets::SectionDateEdit;
        edit->setDisplayFormat(QLatin1String(c.format));
        edit->setMinimumDate(QDate(2000, 1, 1));
        edit->setDate(c.start);
        const Typed typed = typeAndLeave(edit, 240, c.at, c.digits, c.leave);
        EXPECT_EQ(typed.whileTyping, c.whileTyping) << "every digit stands";
        EXPECT_EQ(typed.shown, c.shown);
        EXPECT_EQ(typed.value, c.shown);
    }
}
