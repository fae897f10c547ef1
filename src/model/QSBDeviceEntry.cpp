/*
 * Decodes an accessory's raw record and answers questions about it from its type number: name,
 * image, settings and dialog. The type is the index into the name and image tables and the result
 * of the serial number lookup, so the tables must keep the same numbering.
 */
#include "model/QSBDeviceEntry.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

bool oneOf(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// The position is the type number, so an unused number keeps its place with an empty name.
constexpr const char* kTypeNames[] = {
    "Vantorix 3",
    "Vantorix 3 Plenor",
    "Plugrail 6",
    "Rovovedav Avi",
    "SMS-Module",
    "VorTech-Controller",
    "Vantorix Touch",
    "Plughive",
    "Plugrail 5.1",
    "Qor Raror 2/2.1 EXT",
    "Rovovedav Avi 2",
    "Qor Raror 2/2.1 Standalone",
    "KH Meterix",
    "Qor Raror Maxi Standalone",
    "Qor Raror Maxi EXT",
    "Vantorix 4",
    "SMS-Module 3",
    "Plugrail 6E",
    "ION Meterix",
    "Ondara-Controller",
    "Qor Raror 2.2 Standalone",
    "Qor Raror 2.2 EXT",
    "Qor Raror Maxi 2.2 Standalone",
    "Qor Raror Maxi 2.2 EXT",
    "",
    "Qor Raror 2.2e Standalone",
    "Qor Raror 2.2e EXT",
    "Raror Torsel Standalone",
    "Raror Torsel EXT",
    "Raror Maxi Torsel Standalone",
    "Raror Maxi Torsel EXT",
    "",
    "KH Meterix Torsel",
    "ION Meterix Torsel",
    "Rovovedav Avi Torsel",
    "Plugrail C13 Torsel",
    "",
    "",
    "Qor Raror 3 Standalone",
    "Qor Raror 3 EXT",
};

struct ModelFieldRow
{
    int first{};
    int last{};
    int firstType{};
    bool countsUp = false; // the type counts up with the model field
};

constexpr ModelFieldRow kModelFields[] = {
    {51, 51, 0},    {52, 52, 1},    {53, 53, 3},    {54, 55, 2},    {56, 56, 5},    {57, 57, 6},
    {59, 59, 7},    {67, 67, 4},    {81, 81, 11},   {82, 82, 9},    {83, 83, 10},   {88, 88, 12},
    {89, 89, 13},   {90, 90, 14},   {91, 91, 18},   {98, 98, 19},   {114, 114, 8},  {118, 118, 17},
    {119, 119, 15}, {126, 126, 16}, {127, 127, 24}, {139, 139, 36}, {150, 150, 21}, {151, 151, 20},
    {152, 152, 23}, {153, 153, 22}, {158, 158, 25}, {159, 159, 26}, {160, 160, 27}, {162, 169, 28, true},
    {172, 172, 37}, {173, 173, 38}, {174, 174, 39},
};

} // namespace

int CQSBDeviceEntry::Decode(const QByteArray& raw)
{
    const auto byte = [&raw](int i) { return static_cast<std::uint8_t>(raw.at(i)); };
    if (raw.size() < 6)
        return 0;
    // Lowest byte first. Byte 3 is widened to unsigned before the shift, since a uint8_t is
    // promoted to int, where a value from 0x80 up would run into the sign bit.
    serialNumber = byte(0) | byte(1) << 8 | byte(2) << 16 | static_cast<std::uint32_t>(byte(3)) << 24;
    busAddress = byte(4);
    type = byte(5);
    if (raw.size() >= 8)
        firmwareVersion = byte(6) | byte(7) << 8;
    // The ninth byte is the high byte of the address: 5 in byte 4 and 1 in byte 8 give 261.
    if (raw.size() >= 9)
        busAddress = static_cast<std::uint16_t>(busAddress | byte(8) << 8);
    return 0;
}

QString CQSBDeviceEntry::GetTypeName() const
{
    return QSBDeviceTypeName(type);
}

// True does not promise a dialog: types 12 and 39 have settings here but get 0 from
// SettingsDialogId.
bool CQSBDeviceEntry::HasSettings() const
{
    if (type == 2 || type == 7)
        return firmwareVersion >= 108;
    return oneOf(type, {3, 8, 9, 10, 12, 14, 17, 19, 21, 23, 26, 28, 30, 34, 35, 39});
}

int CQSBDeviceEntry::GetImageIndex() const
{
    static constexpr std::array<int, 40> images = {
        0,  0,  4,  3,  7,  6,  5,  8,  9,  10, 11, 10, 14, 13, 13, 12, 15, 16, 17, 18,
        10, 10, 19, 19, -1, -1, -1, 21, 21, 22, 22, 20, 24, 26, 25, 23, 20, 27, 28, 28,
    };
    // Types beyond the table get -1, the same as those without an image inside it.
    return type < images.size() ? images[type] : -1;
}

int CQSBDeviceEntry::SettingsDialogId() const
{
    if (type == 2)
        return firmwareVersion >= 108 ? 23201 : 0;
    if (type == 7)
        return firmwareVersion >= 108 ? 23206 : 0;
    if (type == 3)
        return 23976;
    if (type == 8)
        return 517;
    if (oneOf(type, {9, 14, 21, 23, 26, 28, 30}))
        return 23962;
    if (oneOf(type, {10, 34}))
        return 23975;
    if (oneOf(type, {17, 35}))
        return 24116;
    if (type == 19)
        return 24130;
    return 0;
}

QString QSBDeviceTypeName(int type)
{
    if (type < 0 || type >= static_cast<int>(std::size(kTypeNames)))
        return {};
    return QString::fromLatin1(kTypeNames[type]);
}

int QSBTypeFromSerialNumber(std::uint32_t serialNumber)
{
    // The model field is the three digits above the last three: 1165042 gives 165. That falls in
    // the row 162 to 169, which counts up from 28, so the type is 28 + 165 - 162 = 31.
    const int field = static_cast<int>((serialNumber / 1000) % 1000);
    for (const ModelFieldRow& row : kModelFields) {
        if (field >= row.first && field <= row.last)
            return row.countsUp ? row.firstType + field - row.first : row.firstType;
    }
    // 255 stands for a serial number whose model field is in no row.
    return 255;
}

bool IsAssignableQSBType(int type)
{
    return oneOf(
        type, {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 17, 18, 19, 21, 23, 26, 28, 30, 32, 33, 34, 35, 39});
}
