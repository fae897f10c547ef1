#include "platform/Wait.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <QTimer>

using namespace std::chrono_literals;

TEST(Wait, ReturnsWhenAnEventMakesTheConditionTrue)
{
    bool fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    EXPECT_TRUE(platform::waitUntil([&] { return fired; }, 5000ms));
}

TEST(Wait, TimesOutOnAManualClockWithoutRealTimePassing)
{
    platform::ManualClock manual;
    platform::ScopedClock scope(manual);
    const auto start = manual.now();
    EXPECT_FALSE(platform::waitUntil([] { return false; }, 10000ms));
    EXPECT_GE(platform::elapsedSince(start), 10000ms);
}

TEST(Wait, DepthCountsNestedWaits)
{
    int seenDepth = 0;
    EXPECT_EQ(platform::waitDepth(), 0);
    platform::waitUntil(
        [&] {
            seenDepth = platform::waitDepth();
            return true;
        },
        10ms);
    EXPECT_EQ(seenDepth, 1);
    EXPECT_EQ(platform::waitDepth(), 0);
}
