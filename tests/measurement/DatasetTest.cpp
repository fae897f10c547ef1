/*
 * Checks how a stored measurement is decoded and read. A 16-byte record is split into a time, a
 * source id, a details word and four raw values. The source id then decides what kind of device is
 * meant, and that kind, the details and the requested unit select a raw value and its scale.
 * Unknown combinations give 0 and not an error, so the tables here pin down both the factors and
 * the fallbacks.
 */
#include "measurement/MeasurementMemoryDataset.h"

#include <gtest/gtest.h>

using namespace measurement;

TEST(MeasurementDataset, SixteenLittleEndianBytes)
{
    // The last two bytes lie beyond the record: 18 bytes are given, 16 are used, and the surplus
    // is ignored, while 15 are refused. The low byte comes first, so 00 f1 53 65 is 0x6553F100.
    const QByteArray bytes = QByteArray::fromHex("00f15365"
                                                 "1100"
                                                 "0501"
                                                 "feff"
                                                 "0a00"
                                                 "3412"
                                                 "0080"
                                                 "ffff");
    const auto d = CMeasurementMemoryDataset::FromBytes(bytes);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->time, 0x6553F100u);
    EXPECT_EQ(d->sourceId, 17);
    EXPECT_EQ(d->details, 0x0105);
    EXPECT_EQ(d->values, (std::array<std::uint16_t, 4>{0xFFFE, 10, 0x1234, 0x8000}));
    EXPECT_EQ(d->ToBytes(), bytes.left(16));
    EXPECT_FALSE(CMeasurementMemoryDataset::FromBytes(bytes.left(15)));
}

TEST(MeasurementDataset, ScaledValues)
{
    struct Case
    {
        const char* what;
        std::uint16_t source;
        std::uint16_t details;
        std::array<std::uint16_t, 4> raw;
        int unit;
        double value;
    };
    // Raw values are signed when scaled: 65535 is -1 and gives -0.1. Each unit has its own raw
    // value and decimals, so 10250 as the third unit of details 5 becomes 1.025. A unit the kind
    // does not have falls back to unit 0.
    const Case cases[] = {
        {"temperature, one decimal", 3, 1, {254, 0, 0, 0}, 0, 25.4},
        {"raw 65535 is -1", 3, 0x0301, {65535, 0, 0, 0}, 0, -0.1},
        {"second unit, its own raw value", 3, 1, {254, 775, 0, 0}, 1, 77.5},
        {"third unit with its own decimals", 3, 5, {501, 335, 10250, 0}, 2, 1.025},
        {"unit index above 2 is unit 0", 3, 1, {254, 775, 9, 9}, 5, 25.4},
        {"a unit the kind lacks is unit 0", 3, 2, {820, 9, 9, 9}, 1, 8.2},
        {"a temperature has no third unit", 3, 1, {254, 775, 9, 9}, 2, 25.4},
        {"unknown kind", 3, 6, {254, 0, 0, 0}, 0, 0},
        {"dosing pump", 32484, 0, {125, 7, 0, 0}, 0, 12.5},
        {"dosing pump, second value", 32484, 0, {125, 7, 0, 0}, 1, 0.7},
        {"tester reads value 1 for any unit", 32644, 101, {420, 5, 5, 5}, 2, 420},
        {"tester with KH value", 32643, 100, {75, 0, 0, 0}, 0, 7.5},
        {"tester of unknown kind", 32650, 0, {75, 0, 0, 0}, 0, 0},
        {"other source", 32600, 1, {254, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        // Names the failing row in the output, since all rows share one check.
        SCOPED_TRACE(c.what);
        CMeasurementMemoryDataset d;
        d.sourceId = c.source;
        d.details = c.details;
        d.values = c.raw;
        EXPECT_DOUBLE_EQ(DatasetValue(d, c.unit), c.value);
    }
}

TEST(MeasurementDataset, SourceRangesAndLocalTime)
{
    // The numbers sit at the edges of the ranges: sensors end at 32255, and 32480 and 32511 both
    // still belong to dosing pumps.
    EXPECT_EQ(KindOfSource(32255), SourceKind::Sensor);
    EXPECT_EQ(KindOfSource(32256), SourceKind::Other);
    EXPECT_EQ(KindOfSource(32480), SourceKind::DosingPump);
    EXPECT_EQ(KindOfSource(32511), SourceKind::DosingPump);
    EXPECT_EQ(KindOfSource(32643), SourceKind::Tester);
    EXPECT_EQ(KindOfSource(32652), SourceKind::Other);
    CMeasurementMemoryDataset d;
    d.time = 1709287200; // 2024-03-01 10:00:00 UTC
    const QDateTime local = DatasetTimeToDate(d);
    EXPECT_EQ(local.timeSpec(), Qt::LocalTime);
    // Comparing in UTC makes the result independent of the time zone of the machine.
    EXPECT_EQ(local.toUTC(), QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
}
