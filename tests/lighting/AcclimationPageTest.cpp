/*
 * Drives the acclimation page through its controls and checks what it shows, what it writes to the
 * device and when it counts as modified. A test opens the page, clicks or types, then calls save,
 * which returns the writes as text such as "W 1961 <value>". On vantorix4 the ramp sits in three
 * words: 1961 the start day, 1962 the end day, and 1960 both percents, end in the high byte and
 * start in the low one. A completed save becomes the state that later edits are compared with, so
 * the steps within a test depend on their order.
 */
#include "lighting/OnePage.h"

#include "lighting/acclimation/AcclimationFormView.h"
#include "model/DeviceCalendar.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/chart/CChartPrint.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QTest>

namespace {

struct AcclimationPage : test::OnePage<CAcclimationFormView>
{
    void clickActive()
    {
        auto* box = control<QCheckBox>("active");
        // The click goes near the left edge, onto the tick itself, because a box stretched wider
        // than its label does not react at its centre, where QTest clicks by default.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }
};

} // namespace

TEST(AcclimationPage, SwitchingOnWritesTheDefaultsAndOffMarksTheDaysUnset)
{
    AcclimationPage s;
    // 65535 in the start day word is what opens the page switched off; without it the same device
    // opens with a ramp running.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 279, {"--set", "1961=65535"}));
    EXPECT_FALSE(s.page->isActive());
    auto* start = s.control<QDateEdit>("start");
    EXPECT_FALSE(start->isEnabled());
    // The harness's day is 1 June 2026.
    EXPECT_EQ(start->date(), QDate(2026, 6, 1));
    EXPECT_EQ(s.control<QDateEdit>("end")->date(), QDate(2026, 6, 8));
    EXPECT_EQ(s.control<QSpinBox>("startPercent")->value(), 50);

    s.clickActive();
    ASSERT_TRUE(s.page->isActive());
    const int day = model::DateToDeviceDay(QDate(2026, 6, 1));
    // The order of the writes is part of the check: both days first, the percents last. 0x6432 is
    // 100 in the high byte and 50 in the low one, so the default ramp climbs from 50 to 100
    // percent over seven days.
    EXPECT_EQ(s.save(),
              (QStringList{QStringLiteral("W 1961 %1").arg(day), QStringLiteral("W 1962 %1").arg(day + 7),
                           QStringLiteral("W 1960 %1").arg(0x6432)}));

    s.clickActive();
    const QStringList off = s.save();
    ASSERT_EQ(off.size(), 2);
    EXPECT_EQ(off.at(0).left(7), "W 1961 ");
    EXPECT_EQ(off.at(1).left(7), "W 1962 ");
    // Parsing as a 64-bit number and then narrowing accepts the unset mark whether it is printed
    // as -1 or as 4294967295.
    EXPECT_EQ(static_cast<std::uint32_t>(off.at(0).mid(7).toLongLong()), 0xFFFFFFFFu);
}

TEST(AcclimationPage, PercentsAreHeldAndTheChartShowsTrueDates)
{
    AcclimationPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 279));
    ASSERT_TRUE(s.page->isActive());
    auto* end = s.control<QSpinBox>("endPercent");
    end->setFocus();
    end->selectAll();
    QTest::keyClicks(end, "150");
    // Tab takes the focus away, which makes the spin box settle the typed text before its value is
    // read.
    QTest::keyClick(end, Qt::Key_Tab);
    EXPECT_EQ(end->value(), 100);
    // Held at 100, the end is what the device holds: nothing to write.
    EXPECT_FALSE(s.page->isModified());
    EXPECT_TRUE(s.save().isEmpty());
    end->setFocus();
    end->selectAll();
    QTest::keyClicks(end, "90");
    QTest::keyClick(end, Qt::Key_Tab);
    EXPECT_EQ(s.save(), QStringList{QStringLiteral("W 1960 %1").arg(90 << 8 | 40)});

    // 1 January 2000 is day 36526 after 30 December 1899, which the date labels count from.
    EXPECT_EQ(CAcclimationFormView::chartDay(0), 36526);
    ASSERT_FALSE(s.page->chart()->runs.empty());
    const auto& run = s.page->chart()->runs.front();
    ASSERT_EQ(run.size(), 4);
    const QDate startDate = s.control<QDateEdit>("start")->date();
    EXPECT_EQ(run.points[1].x, QDate(1899, 12, 30).daysTo(startDate));
    // The chart holds percents as fractions, so the start percent of 40, the low byte of the word
    // above, is drawn as 0.4.
    EXPECT_EQ(run.points[1].y, 0.4);
}

TEST(AcclimationPage, ARefusedWriteIsToldOnceAndKeepsThePageModified)
{
    struct Case
    {
        const char* device;
        model::Family family;
        int key;
        int word; // start and end percent
    };
    const Case cases[] = {{"vantorix3", model::Family::Vantorix3, 59, 1833},
                          {"vazu", model::Family::Vazu, 59, 700},
                          {"vantorix4", model::Family::Vantorix4, 279, 1960}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        AcclimationPage s;
        ASSERT_TRUE(s.open(c.device, c.family, c.key, {"--fault", QStringLiteral("refuse=%1").arg(c.word)}));
        // A device may open without a ramp, and the percents are edited with acclimation on, so it
        // is switched on first.
        if (!s.page->isActive())
            s.clickActive();
        auto* end = s.control<QSpinBox>("endPercent");
        end->setFocus();
        end->selectAll();
        QTest::keyClicks(end, "70");
        QTest::keyClick(end, Qt::Key_Tab);
        ASSERT_TRUE(s.page->isModified());
        const QStringList writes = s.save();
        ASSERT_FALSE(writes.isEmpty());
        // The first two fields give "W" and the word without its value. The refused write is
        // itself in the list, so it must be the last entry.
        EXPECT_EQ(writes.last().section(QLatin1Char(' '), 0, 1), QStringLiteral("W %1").arg(c.word))
            << "the save stops at the refusal";
        EXPECT_TRUE(s.page->isModified());
        ASSERT_EQ(s.harness.prompt().messages().size(), 1U);
        EXPECT_EQ(s.harness.prompt().messages().front().text, "Das Gerät hat die Änderung abgelehnt.");
    }
}

TEST(AcclimationPage, SwitchedOffAndOnAgainItShowsTheRampReadAndHasNothingToWrite)
{
    AcclimationPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 279));
    ASSERT_TRUE(s.page->isActive());
    auto* start = s.control<QDateEdit>("start");
    auto* end = s.control<QDateEdit>("end");
    auto* startPercent = s.control<QSpinBox>("startPercent");
    auto* endPercent = s.control<QSpinBox>("endPercent");
    const QDate startRead = start->date();
    const QDate endRead = end->date();
    // Packed as in word 1960, so one comparison covers both percents.
    const int percentsRead = endPercent->value() << 8 | startPercent->value();
    // The demonstration tank's ramp is not the one switching on offers.
    ASSERT_NE(startPercent->value(), 50);

    s.clickActive();
    s.clickActive();
    ASSERT_TRUE(s.page->isActive());
    EXPECT_EQ(start->date(), startRead);
    EXPECT_EQ(end->date(), endRead);
    EXPECT_EQ(endPercent->value() << 8 | startPercent->value(), percentsRead);
    EXPECT_FALSE(s.page->isModified());
    EXPECT_TRUE(s.save().isEmpty());

    // Once saved off, switching on offers the defaults again.
    s.clickActive();
    // Only the two day words are written when switching off. This save makes "off" the stored
    // state, so the next click has no ramp to go back to and offers 50 percent.
    ASSERT_EQ(s.save().size(), 2);
    s.clickActive();
    EXPECT_EQ(startPercent->value(), 50);
    EXPECT_TRUE(s.page->isModified());
}
