#include "widgets/MinuteOfDayEdit.h"
#include "widgets/SectionDateEdit.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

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
