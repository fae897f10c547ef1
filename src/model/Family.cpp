/*
 * Answers what a numeric type code stands for: its family, its name, some abilities, its variant
 * and its picture index. The answers come from constant lists of inclusive code ranges, searched
 * from the front by inRanges. familyFromType is the usual first step, as modelName wants the
 * family next to the code. The ability lists are independent of the family table, so a new type
 * code has to be entered in each list that applies to it.
 */
#include "model/Family.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace model {
namespace {

// Both ends belong to the range; a single code is written twice, as in {10, 10}.
struct TypeRange
{
    int first;
    int last;
};

// True when one of the ranges holds the code; an empty list gives false.
bool inRanges(int code, std::initializer_list<TypeRange> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](const TypeRange& r) { return code >= r.first && code <= r.last; });
}

// An initializer_list refers to its numbers without owning them. They last here because the rows
// are static objects initialized in braces; a list assigned to a row later would be left pointing
// at numbers that are gone.
struct FamilyRow
{
    Family family{};
    std::initializer_list<TypeRange> codes;
};

const std::array<FamilyRow, 9>& familyRows()
{
    // No code is in two families, so the order of the rows does not matter. Keep it so when adding
    // ranges, because familyFromType takes the first match.
    static const std::array<FamilyRow, 9> rows{{
        {Family::Vantorix3, {{2, 8}, {11, 19}}},
        {Family::Station, {{10, 10}}},
        {Family::Vazu, {{20, 22}, {24, 25}}},
        {Family::Vantorix4, {{23, 23}, {27, 27}, {55, 55}, {58, 58}}},
        {Family::Halvaro, {{32, 32}}},
        {Family::Raror2, {{50, 54}, {56, 57}}},
        {Family::Raror3, {{59, 59}}},
        {Family::KelvraKV6, {{100, 103}, {106, 107}}},
        {Family::KelvraKV7, {{104, 105}, {108, 117}}},
    }};
    return rows;
}

struct ModelNameRow
{
    Family family;
    int typeCode;
    const char* name;
};

// A code may be left out, and modelName then falls back on the family name. That is the case for
// 17 of the Vantorix 3 and for 56 and 57 of the Raror 2.
constexpr ModelNameRow kModelNames[] = {
    {Family::KelvraKV6, 100, "Kelvra KV 6000"},
    {Family::KelvraKV6, 101, "Kelvra KV 6100"},
    {Family::KelvraKV6, 102, "Kelvra KV 6100HV"},
    {Family::KelvraKV6, 103, "Kelvra KV 6200HV"},
    {Family::KelvraKV6, 106, "Kelvra KV 6300"},
    {Family::KelvraKV6, 107, "Kelvra KV 6400"},
    {Family::Vantorix3, 11, "Vantorix 3"},
    {Family::Vantorix3, 12, "Vantorix 3 Plenor"},
    {Family::Vantorix3, 13, "Vantorix 3.1A"},
    {Family::Vantorix3, 14, "Vantorix 3.1A Plenor"},
    {Family::Vantorix3, 15, "Vantorix 3.1N"},
    {Family::Vantorix3, 16, "Vantorix 3.1N Plenor"},
    {Family::Vantorix3, 18, "Vantorix 3.1T"},
    {Family::Vantorix3, 19, "Vantorix 3.1T Plenor"},
    {Family::Raror2, 50, "Qor Raror 2/2.1 Standalone"},
    {Family::Raror2, 51, "Qor Raror Maxi Standalone"},
    {Family::Raror2, 52, "Qor Raror 2.2 Standalone"},
    {Family::Raror2, 53, "Qor Raror 2.2 Maxi Standalone"},
    {Family::Raror2, 54, "Qor Raror 2.2e Standalone"},
    {Family::Vazu, 20, "Vantorix Vazu"},
    {Family::Vazu, 21, "Vantorix Light"},
    {Family::Vazu, 22, "Vantorix Terra"},
    {Family::Vazu, 24, "Vantorix Vazu WiFi"},
    {Family::Vazu, 25, "Vantorix Light WiFi"},
    {Family::Vazu, 26, "Vantorix Terra WiFi"},
    {Family::KelvraKV7, 104, "Kelvra KV 7006"},
    {Family::KelvraKV7, 105, "Kelvra KV 7206"},
    {Family::KelvraKV7, 108, "Kelvra KV 7004"},
    {Family::KelvraKV7, 109, "Kelvra KV 7204"},
    {Family::KelvraKV7, 110, "Kelvra KV 7404"},
    {Family::KelvraKV7, 111, "Kelvra KV 7406"},
    {Family::KelvraKV7, 112, "Kelvra KV 7504"},
    {Family::KelvraKV7, 113, "Kelvra KV 7506"},
    {Family::KelvraKV7, 114, "Kelvra KV 7006 Torsel"},
    {Family::KelvraKV7, 115, "Kelvra KV 7206 Torsel"},
    {Family::KelvraKV7, 116, "Kelvra KV 7406 Torsel"},
    {Family::KelvraKV7, 117, "Kelvra KV 7506 Torsel"},
    {Family::Vantorix4, 23, "Vantorix 4"},
    {Family::Vantorix4, 27, "Vantorix 4e"},
    {Family::Vantorix4, 55, "Vantorix Torsel"},
    {Family::Vantorix4, 58, "Vantorix Torsel LAN"},
    {Family::Raror3, 59, "Qor Raror 3 Standalone"},
};

struct ValueRow
{
    std::initializer_list<TypeRange> codes;
    int value{};
};

} // namespace

Family familyFromType(int typeCode)
{
    for (const FamilyRow& row : familyRows()) {
        if (inRanges(typeCode, row.codes))
            return row.family;
    }
    // A code in none of the ranges, such as 9, ends here.
    return Family::None;
}

QString familyName(Family family)
{
    switch (family) {
    case Family::KelvraKV6:
        return QStringLiteral("Kelvra KV6");
    case Family::Vantorix3:
        return QStringLiteral("Vantorix 3");
    case Family::Raror2:
        return QStringLiteral("Qor Raror");
    case Family::Vazu:
        return QStringLiteral("Vantorix Vazu/Light");
    case Family::KelvraKV7:
        return QStringLiteral("Kelvra KV7");
    case Family::Vantorix4:
        return QStringLiteral("Vantorix 4");
    case Family::Halvaro:
        return QStringLiteral("Halvaro Zephra LED Control");
    // Station, Raror3 and None have no case above and give an empty string.
    default:
        return {};
    }
}

QString modelName(Family family, int typeCode)
{
    for (const ModelNameRow& row : kModelNames) {
        // Family and code must both match. Vantorix3 with 17 finds no row and gives "Vantorix 3";
        // Vazu with 11 gives "Vantorix Vazu/Light", although 11 has a row under another family.
        if (row.family == family && row.typeCode == typeCode)
            return QString::fromUtf8(row.name);
    }
    // The Raror 3 has no family name to fall back on.
    return family == Family::Raror3 ? QString() : familyName(family);
}

bool hasNetworkInterface(int typeCode)
{
    // Not a whole-family matter: 13 and 14 are left out among the Vantorix 3 codes and 54 among
    // the Raror 2 codes.
    return inRanges(typeCode, {{11, 12}, {15, 19}, {23, 27}, {50, 53}, {55, 58}});
}

bool supportsSmsModule(int typeCode)
{
    // The codes of hasNetworkInterface without 24 to 26.
    return inRanges(typeCode, {{11, 12}, {15, 19}, {23, 23}, {27, 27}, {50, 53}, {55, 58}});
}

bool isFullMiniModel(int typeCode)
{
    // The codes of supportsSmsModule plus 20 and 24.
    return inRanges(typeCode, {{11, 12}, {15, 20}, {23, 24}, {27, 27}, {50, 53}, {55, 58}});
}

bool hasCapacitiveKeys(int typeCode)
{
    // Takes in the four Vantorix 4 codes, the whole KV6 family and, of the KV7, just 104, 105, 111
    // and 113.
    return inRanges(typeCode, {{23, 23}, {27, 27}, {55, 55}, {58, 58}, {100, 107}, {111, 111}, {113, 113}});
}

// The variant cuts across the two Kelvra families: 101 of the KV6 and 105 of the KV7 are both 1.
// Each code from 100 to 117 has a value, and others give -1. As 0 is a real variant, compare with
// -1 and do not test for zero.
int kelvraVariant(int typeCode)
{
    static const ValueRow rows[] = {
        {{{101, 101}, {105, 105}, {109, 109}, {115, 115}}, 1},
        {{{102, 102}, {104, 104}, {108, 108}, {114, 114}}, 0},
        {{{103, 103}, {112, 113}, {117, 117}}, 3},
        {{{106, 106}}, 4},
        {{{107, 107}}, 5},
        {{{100, 100}, {110, 111}, {116, 116}}, 2},
    };
    for (const ValueRow& row : rows) {
        if (inRanges(typeCode, row.codes))
            return row.value;
    }
    return -1;
}

int deviceImageIndex(int typeCode)
{
    // The Vantorix 3 codes share picture 0, so they are settled by family before the table is
    // searched. Elsewhere one family can have several pictures: 23 gives 12 and 55 gives 20, both
    // Vantorix 4.
    if (familyFromType(typeCode) == Family::Vantorix3)
        return 0;
    static const ValueRow rows[] = {
        {{{50, 50}, {52, 52}, {54, 54}}, 10},
        {{{51, 51}}, 13},
        {{{53, 53}}, 19},
        {{{56, 56}}, 21},
        {{{57, 57}}, 22},
        {{{23, 23}, {27, 27}}, 12},
        {{{55, 55}, {58, 58}}, 20},
        {{{59, 59}}, 28},
    };
    for (const ValueRow& row : rows) {
        if (inRanges(typeCode, row.codes))
            return row.value;
    }
    // No picture for this code, for instance any Vazu or Kelvra one; 0 is a valid index and cannot
    // say so.
    return -1;
}

} // namespace model
