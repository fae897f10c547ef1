/*
 * Pins the model's lookup tables and conversions to known values: type codes to families and
 * names, generic parameter ids to device numbers, device days and times, and accessory records.
 * The functions are called directly, without a device or a link. Expected values are written out
 * as literals, so a changed table entry shows up as the one failing pair.
 */
#include "model/DeviceCalendar.h"
#include "model/Family.h"
#include "model/GenericParameterTable.h"
#include "model/QSBDeviceEntry.h"

#include <gtest/gtest.h>

#include <set>

using namespace model;

TEST(Families, TypeCodesGiveFamilies)
{
    // The codes of a family need not be adjacent, and a neighbour may belong to none: 117 is a
    // KelvraKV7, 118 nothing.
    const struct
    {
        int type;
        Family family;
    } cases[] = {{2, Family::Vantorix3},   {19, Family::Vantorix3},  {9, Family::None},
                 {10, Family::Station},    {26, Family::None},       {23, Family::Vantorix4},
                 {58, Family::Vantorix4},  {32, Family::Halvaro},    {57, Family::Raror2},
                 {59, Family::Raror3},     {107, Family::KelvraKV6}, {104, Family::KelvraKV7},
                 {117, Family::KelvraKV7}, {118, Family::None}};
    for (const auto& c : cases)
        EXPECT_EQ(familyFromType(c.type), c.family) << c.type;
}

TEST(Families, ModelNamesFallBackToTheFamilyExceptForTheRaror3)
{
    EXPECT_EQ(modelName(Family::Vantorix3, 17), "Vantorix 3");
    EXPECT_EQ(modelName(Family::Vantorix3, 14), "Vantorix 3.1A Plenor");
    // No fallback here: a Raror3 type without a name of its own gives an empty string, where
    // Vantorix3 with type 17 gives the family's name.
    EXPECT_EQ(modelName(Family::Raror3, 60), "");
    EXPECT_EQ(modelName(Family::Station, 10), "");
    EXPECT_EQ(modelName(Family::Halvaro, 32), "Halvaro Zephra LED Control");
    EXPECT_EQ(modelName(Family::Vazu, 26), "Vantorix Terra WiFi");
}

TEST(Families, Predicates)
{
    EXPECT_TRUE(hasNetworkInterface(26));
    EXPECT_FALSE(hasNetworkInterface(20));
    EXPECT_FALSE(supportsSmsModule(24));
    EXPECT_TRUE(isFullMiniModel(24));
    EXPECT_FALSE(isFullMiniModel(21));
    EXPECT_TRUE(hasCapacitiveKeys(113));
    EXPECT_FALSE(hasCapacitiveKeys(112));
    EXPECT_EQ(kelvraVariant(101), 1);
    EXPECT_EQ(kelvraVariant(116), 2);
    EXPECT_EQ(kelvraVariant(99), -1);
    EXPECT_EQ(deviceImageIndex(13), 0);
    EXPECT_EQ(deviceImageIndex(53), 19);
    EXPECT_EQ(deviceImageIndex(58), 20);
    EXPECT_EQ(deviceImageIndex(100), -1);
}

TEST(GenericTable, MapsByFamilyAndKeepsTheOffset)
{
    EXPECT_EQ(mapGeneric(Family::Vantorix3, 47), 820u);
    // The upper 16 bits carry an offset that the lookup must not touch: offset 3 with id 47
    // becomes offset 3 with number 820.
    EXPECT_EQ(mapGeneric(Family::Vantorix3, 3u << 16 | 47), (3u << 16) | 820u);
    EXPECT_EQ(mapGeneric(Family::Vantorix4, 47), 904u);
    EXPECT_EQ(mapGeneric(Family::KelvraKV6, 93), std::nullopt);
    EXPECT_EQ(mapGeneric(Family::KelvraKV7, 93), 10120u);
    EXPECT_EQ(mapGeneric(Family::Station, 44), std::nullopt);
    EXPECT_EQ(mapGeneric(Family::None, 44), std::nullopt);
    EXPECT_EQ(mapGeneric(Family::Raror3, 99), 1158u);
    EXPECT_EQ(mapGeneric(Family::Raror2, 44), 10499u);
    EXPECT_EQ(mapGeneric(Family::Vantorix4, 263), 4820u);
    EXPECT_EQ(mapGeneric(Family::Vantorix3, 268), 4206u);
    // Ids without numbers stay unmapped, with an offset as well.
    EXPECT_EQ(mapGeneric(Family::Raror2, 293), std::nullopt);
    EXPECT_EQ(mapGeneric(Family::Raror2, 8u << 16 | 293), std::nullopt);
    EXPECT_EQ(mapGeneric(Family::Raror2, 294), std::nullopt);
    EXPECT_EQ(mapGeneric(Family::Vantorix4, 999), std::nullopt);
}

TEST(GenericTable, VazuAndHalvaroShareTheirColumnAndIdsAreUnique)
{
    std::set<int> ids;
    for (const GenericRow& row : GenericParameterTable()) {
        // A row with id -1 ends the table. The check after the loop makes sure that this row is
        // also the last, so no row goes untested behind it.
        if (row[0] == -1)
            break;
        EXPECT_TRUE(ids.insert(row[0]).second) << row[0];
        EXPECT_EQ(genericNumber(Family::Vazu, row[0]), genericNumber(Family::Halvaro, row[0]));
    }
    EXPECT_EQ(GenericParameterTable().back()[0], -1);
}

TEST(Calendar, DeviceDaysCountFrom2000WithEveryFourthYearLeap)
{
    EXPECT_EQ(DateToDeviceDay(QDate(2000, 1, 1)), 0);
    // January has 31 days and February 2000 has 29, so 1 March is day 60, counted from 0.
    EXPECT_EQ(DateToDeviceDay(QDate(2000, 3, 1)), 60);
    EXPECT_EQ(DateToDeviceDay(QDate(2001, 1, 1)), 366);
    // Four years are 366 + 3 * 365 = 1461 days; 31 + 28 more lead to 29 February.
    EXPECT_EQ(DateToDeviceDay(QDate(2004, 2, 29)), 1520);
    EXPECT_EQ(DeviceDayToDate(59), QDate(2000, 2, 29));
    for (int day : {0, 59, 365, 366, 1520, 9000})
        EXPECT_EQ(DateToDeviceDay(DeviceDayToDate(day)), day);
    EXPECT_EQ(TimeToMinuteOfDay(QDateTime(QDate(2020, 1, 1), QTime(12, 34))), 754u);
    // An invalid time has hour and minute -1, which are 65535 each as unsigned 16-bit values.
    EXPECT_EQ(TimeToMinuteOfDay(QDateTime()), 65535u * 60u + 65535u);
    // Counted from 0 and without a leap day: 31 + 28 = 59.
    EXPECT_EQ(DayOfYear(1, 3), 59);
    EXPECT_EQ(DayOfYear(31, 12), 364);
    // The decimal digits are day, month and year: 15, 03, 12.
    EXPECT_EQ(ProductionDateFromValue(150312), QDate(2012, 3, 15));
    EXPECT_EQ(nearest(122.5), 123);
    // Halves round away from zero, on the negative side too.
    EXPECT_EQ(nearest(-0.5), -1);
}

TEST(AccessoryEntries, DecodeRecordsOfEveryLength)
{
    // Little-endian: 40 E2 01 00 is 123456 and 6C 00 is 108. The ninth byte is the high part of
    // the bus address, 1 * 256 + 5 = 261. The explicit length is needed because the data contains
    // zero bytes.
    const QByteArray nine("\x40\xE2\x01\x00\x05\x02\x6C\x00\x01", 9);
    CQSBDeviceEntry full;
    full.Decode(nine);
    EXPECT_EQ(full.serialNumber, 123456u);
    EXPECT_EQ(full.busAddress, 261);
    EXPECT_EQ(full.type, 2);
    EXPECT_EQ(full.firmwareVersion, 108u);
    CQSBDeviceEntry eight;
    eight.Decode(nine.left(8));
    EXPECT_EQ(eight.busAddress, 5);
    CQSBDeviceEntry five;
    // Five bytes hold a whole serial number, yet it stays 0: a record this short is not decoded in
    // part.
    five.Decode(nine.left(5));
    EXPECT_EQ(five.serialNumber, 0u);
    EXPECT_EQ(five.type, 0);
}

TEST(AccessoryEntries, TypesNamesAndSettings)
{
    // Puts the field into the thousands: 52 gives 7052123. The type depends on that field.
    const auto model = [](int field) { return static_cast<std::uint32_t>(7000000 + field * 1000 + 123); };
    EXPECT_EQ(QSBTypeFromSerialNumber(model(52)), 1);
    EXPECT_EQ(QSBTypeFromSerialNumber(model(151)), 20);
    EXPECT_EQ(QSBTypeFromSerialNumber(model(1)), 255);
    EXPECT_EQ(QSBTypeFromSerialNumber(model(165)), 31);
    EXPECT_EQ(QSBTypeFromSerialNumber(model(55)), 2);
    EXPECT_EQ(QSBDeviceTypeName(24), "");
    EXPECT_EQ(QSBDeviceTypeName(39), "Qor Raror 3 EXT");
    EXPECT_EQ(QSBDeviceTypeName(40), "");
    CQSBDeviceEntry plugrail;
    // Firmware 108 is the first with settings for this type; one version lower there is no dialog
    // either.
    plugrail.type = 2;
    plugrail.firmwareVersion = 107;
    EXPECT_FALSE(plugrail.HasSettings());
    EXPECT_EQ(plugrail.SettingsDialogId(), 0);
    plugrail.firmwareVersion = 108;
    EXPECT_TRUE(plugrail.HasSettings());
    EXPECT_EQ(plugrail.SettingsDialogId(), 23201);
    EXPECT_EQ(plugrail.GetImageIndex(), 4);
    EXPECT_TRUE(IsAssignableQSBType(39));
    EXPECT_FALSE(IsAssignableQSBType(11));
}
