// Sorting and trimming the programs of a current-pump group.

#include "controllers/pumps/PumpPrograms.h"

#include <gtest/gtest.h>

namespace {

using pumpprograms::Programs;

// Start and end are minutes of the day, so 480 is 08:00.
CCurrentPumpGroupParaSet timed(int start, int end, const char* name)
{
    CCurrentPumpGroupParaSet p;
    p.Start = static_cast<std::uint16_t>(start);
    p.End = static_cast<std::uint16_t>(end);
    p.Description = QString::fromLatin1(name);
    return p;
}

CCurrentPumpGroupParaSet activated(int kind, const char* name)
{
    CCurrentPumpGroupParaSet p;
    p.setActivationKind(kind);
    p.Description = QString::fromLatin1(name);
    return p;
}

QStringList names(const Programs& programs)
{
    QStringList out;
    for (const auto& p : programs)
        out << p.Description;
    return out;
}

TEST(PumpPrograms, OtherActivationsFirstThenWindowsByStartTrimmedToTheNext)
{
    Programs programs{activated(0, "Standard"), activated(1, "A"), timed(480, 600, "B"), timed(360, 540, "C"),
                      activated(3, "D")};
    // The activated programs keep their order among themselves. C starts at 360 and moves ahead of
    // B, and its end drops from 540 to 480, where B starts; B has no successor and keeps 600.
    pumpprograms::normalise(programs);
    EXPECT_EQ(names(programs), (QStringList{"Standard", "A", "D", "C", "B"}));
    EXPECT_EQ(programs[3].End, 480);
    EXPECT_EQ(programs[4].End, 600);

    // Equal starts keep their order; the first window becomes empty.
    Programs same{activated(0, "Standard"), timed(600, 700, "E"), timed(600, 650, "F")};
    pumpprograms::normalise(same);
    EXPECT_EQ(names(same), (QStringList{"Standard", "E", "F"}));
    EXPECT_EQ(same[1].End, 600);
}

TEST(PumpPrograms, AWindowOverMidnightEndsAtTheFirstStartAndRemovesTheRowsAfterIt)
{
    // A new program lasts two hours: 1380 + 120 - 1440 = 60. The intensity is stored inverted, 100
    // - 75 = 25.
    CCurrentPumpGroupParaSet late = pumpprograms::newProgram(1380, 75);
    EXPECT_EQ(late.Start, 1380);
    EXPECT_EQ(late.End, 60);
    EXPECT_EQ(late.WaveIntensityInverse, 25);
    Programs programs{activated(0, "Standard"), timed(30, 200, "early"), timed(1400, 1430, "later"), late};
    programs.back().Description = "late";
    // The window running past midnight is cut at the next day's first start, 30 instead of 60.
    // "later" starts at 1400, inside that window, and is removed.
    pumpprograms::normalise(programs);
    EXPECT_EQ(names(programs), (QStringList{"Standard", "early", "late"}));
    EXPECT_EQ(programs[2].End, 30);

    // Out-of-range input is clamped, the start to the day's last minute and the intensity to 100,
    // which is stored as 0.
    EXPECT_EQ(pumpprograms::newProgram(2000, 150).Start, 1439);
    EXPECT_EQ(pumpprograms::newProgram(2000, 150).WaveIntensityInverse, 0);
}

TEST(PumpPrograms, SwapAndBars)
{
    Programs programs{activated(0, "Standard"), activated(1, "A"), activated(2, "B")};
    EXPECT_TRUE(pumpprograms::swap(programs, 1, 2));
    EXPECT_EQ(names(programs), (QStringList{"Standard", "B", "A"}));
    // Index 3 lies past the last of three rows; swapping a row with itself is refused as well.
    EXPECT_FALSE(pumpprograms::swap(programs, 2, 3));
    EXPECT_FALSE(pumpprograms::swap(programs, 1, 1));

    CCurrentPumpGroupParaSet p;
    // The times lose their fraction, so 480.9 gives 480 and not 481. The intensity gives 100 -
    // 55.6 = 44.4, held as 44.
    pumpprograms::applyBar(p, 480.9, 600.2, 0.556);
    EXPECT_EQ(p.Start, 480);
    EXPECT_EQ(p.End, 600);
    EXPECT_EQ(p.WaveIntensityInverse, 44);
}

} // namespace
