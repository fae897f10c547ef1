/*
 * Checks the packing of pump words, colours and sensor readings. Pump words are swept for round
 * trips and also pinned to exact bits, since matching mistakes in pack and unpack would cancel
 * out.
 */
#include "model/ChannelColour.h"
#include "model/PumpWords.h"
#include "model/SensorKind.h"

#include <gtest/gtest.h>

using namespace model;

TEST(PumpWords, UnpackAndPackAreInverses)
{
    // The counter is wider than the word because a 16-bit one would wrap and never exceed 0xFFFF.
    for (std::uint32_t v = 0; v <= 0xFFFF; v += 7) {
        const auto w = static_cast<std::uint16_t>(v);
        EXPECT_EQ(packPumpWordA(unpackPumpWordA(w)), w);
        EXPECT_EQ(packPumpWordB(unpackPumpWordB(w)), w);
        EXPECT_EQ(unpackPumpWordA(packPumpWordA(w)), w);
    }
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(packPumpModeByte(unpackPumpModeByte(static_cast<std::uint8_t>(v))), v);
}

TEST(PumpWords, FieldsLieWhereTheDeviceExpectsThem)
{
    // 3 doses, mode 5, alarm, shown on the display, speed selection 2.
    const std::uint16_t held = 3 | 5 << 9 | 1 << 12 | 1 << 13 | 2 << 14;
    // The held word 0xBA03 goes out as 0x35E: the doses move up to bit 8, the speed selection down
    // to bit 0.
    EXPECT_EQ(packPumpWordA(held), 3 << 8 | 5 << 4 | 1 << 3 | 1 << 2 | 2);
    EXPECT_TRUE(shownOnDisplay(held));
    EXPECT_FALSE(shownOnDisplay(withShownOnDisplay(held, false)));
    // Speed 0 goes out with bits 3-12 set, speed 1023 with them clear.
    EXPECT_EQ(packPumpWordB(0) & 0x1FF8, 0x1FF8);
    EXPECT_EQ(packPumpWordB(1023 << 3) & 0x1FF8, 0);
    EXPECT_EQ(unpackPumpWordB(packPumpWordB(kWordBDefault)), kWordBDefault);
    EXPECT_TRUE(fineResolution(unpackPumpWordB(1 << 2)));
}

TEST(ChannelColour, Rgb565BothWays)
{
    EXPECT_EQ(colorrefToRgb565(0x00FFFFFF), 0xFFFF);
    EXPECT_EQ(rgb565ToColorref(0xFFFF), rgb(255, 254, 255));
    EXPECT_EQ(colorrefToRgb565(rgb(8, 0, 0)) >> 11, 1);
    EXPECT_EQ(colorrefToRgb565(rgb(4, 0, 0)) >> 11, 0);
}

TEST(SensorKinds, TableNamesUnitsAndScaling)
{
    ASSERT_EQ(SensorKindTable().size(), 16u);
    EXPECT_EQ(SensorKindTable().back().id, 11);
    // Kind 6 gives 16, equal to the table's size, and below it scales to 0 and has an empty unit.
    EXPECT_EQ(FindSensorKind(6).position, 16);
    EXPECT_EQ(FindSensorKind(105).position, 14);
    // Tenths round half away from zero: 253.6 becomes 254 and -2.5 becomes -3.
    EXPECT_EQ(ScaleToSensorUnits(1, 25.36), 254);
    EXPECT_EQ(ScaleToSensorUnits(1, -0.25), -3);
    EXPECT_EQ(ScaleToSensorUnits(6, 10), 0);
    EXPECT_EQ(GetSensorKindUnit(5, 2), "kg/l");
    EXPECT_EQ(GetSensorKindUnit(6, 0), "");
    EXPECT_EQ(GetSensorKindName(2), "pH-Wert");
    setLanguageIndex(2);
    EXPECT_EQ(GetSensorKindName(2), "pH-value");
    // The index outlives this test, so leaving it at 2 would give later tests English names.
    setLanguageIndex(0);
    EXPECT_FALSE(FindSensorKind(3).record->hasNightChange());
    EXPECT_TRUE(FindSensorKind(7).record->hasNightChange());
}
