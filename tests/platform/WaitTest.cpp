/*
 * Checks that a blocking wait keeps delivering events, obeys the installed clock, counts its
 * nesting and keeps user input away from windows until it is over. Each test passes a condition to
 * waitUntil and observes the effects from inside it or from a timer that fires during the wait.
 */
#include "platform/Wait.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

TEST(Wait, ReturnsWhenAnEventMakesTheConditionTrue)
{
    bool fired = false;
    // Posted to the event loop: only a wait that delivers events sees it.
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE(platform::waitUntil([&] { return fired; }, 5000ms));
}

TEST(Wait, TimesOutOnAManualClockWithoutRealTimePassing)
{
    platform::ManualClock manual;
    platform::ScopedClock scope(manual);
    const auto start = manual.now();
    // The condition is never true, and nothing in the test moves the clock: the wait itself has to
    // advance it to reach its time-out.
    EXPECT_FALSE(platform::waitUntil([] { return false; }, 10000ms));
    EXPECT_GE(platform::elapsedSince(start), 10000ms);
}

TEST(Wait, DepthCountsNestedWaits)
{
    int seenDepth = 0;
    EXPECT_EQ(platform::waitDepth(), 0);
    EXPECT_TRUE(platform::waitUntil(
        [&] {
            seenDepth = platform::waitDepth();
            return true;
        },
        10ms));
    EXPECT_EQ(seenDepth, 1);
    EXPECT_EQ(platform::waitDepth(), 0);
}

TEST(Wait, HoldsBackAClickUntilTheWaitHasEnded)
{
    QPushButton button(QStringLiteral("Trennen"));
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });

    bool clickedDuringWait = false;
    bool done = false;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(&button, Qt::LeftButton);
        // Sampled right after the click, still inside the wait, as the count may change as soon as
        // the wait returns.
        clickedDuringWait = clicks > 0;
        done = true;
    });
    ASSERT_TRUE(platform::waitUntil([&] { return done; }, 5000ms));
    EXPECT_FALSE(clickedDuringWait) << "no click reaches a window during a wait";
    // The held click needs another pass of the event loop to reach the button.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1) << "the click arrives once the wait is over";
}
