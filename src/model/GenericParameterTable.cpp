/*
 * Translates a generic parameter id into the number a given family uses for it, so that callers
 * can address a setting without knowing the family. The family picks a column, a linear search
 * finds the row, and the cell is either the number or a mark that there is none. mapGeneric does
 * the same for an argument that also carries an index offset. All of it works on one constant
 * table and keeps no state.
 */
#include "model/GenericParameterTable.h"

namespace model {
namespace {

// Fills the cells of families without the parameter and, in the id column, marks the closing row.
// The cells are 32 bits wide so that -1 stays apart from real numbers, which reach 58000 here and
// would not fit a signed 16-bit type. Where a number also stands in a read-out plan, the two must
// agree: id 288 maps to 480, 642 and 10, the DosingPumps descriptors of Vantorix 4, Vantorix 3 and
// both Rarors.
constexpr std::int32_t X = -1;

// Raror 2, Vantorix 4, Vantorix 3, Vazu/Halvaro, KV6, KV7, Raror 3.
constexpr GenericRow kRows[] = {
    {0, 768, 2950, 6950, X, X, X, 1100},
    // Sensor calibration: seconds left, status, converter value, deviation.
    {35, 10470, 10470, 10490, X, X, X, 10470},
    {36, 10471, 10471, 10491, X, X, X, 10471},
    {38, 10473, 10473, 10493, X, X, X, 10473},
    {39, 10474, 10474, 10494, X, X, X, 10474},
    {44, 10499, 10406, 10406, 10406, 10406, 10406, 10499}, // command word
    {47, 4, 904, 820, 820, 4, 4, 4},                       // PIN
    {48, 8, 8, 8, 8, 8, 8, 8},                             // settings were reset
    {52, 10232, 10246, 10246, X, X, X, 10232},             // stirrers' manual run mask
    {53, X, 10284, X, X, X, X, X},                         // operating hours of a switch output
    {54, X, 10419, 10419, X, X, X, X},                     // expansion box calibration
    {55, X, 10420, 10420, X, X, X, X},
    {56, 58000, 58000, 58000, X, X, X, 58000}, // first setting of the selected accessory
    // Measurement memory.
    {61, 10164, 10164, 10164, 10164, X, X, 10164},
    {62, 10165, 10165, 10165, 10165, X, X, 10165},
    {64, 10167, 10167, 10167, 10167, X, X, 10167},
    {65, 10168, 10168, 10168, 10168, X, X, 10168},
    {66, 581, 3900, 857, 1039, X, X, 823}, // recording period
    // Network module and cloud.
    {67, 849, 3914, X, 1032, X, 1004, 1166},
    {68, 10630, 10630, X, 10630, X, 1010, 10630},
    {69, 10631, 10631, X, 10631, X, 1011, 10631},
    {70, 10632, 10632, X, 10632, X, 1012, 10632},
    {71, 10633, 10633, X, 10633, X, 1014, 10633},
    {72, 10634, 10634, X, 10634, X, 1016, 10634},
    {73, 10635, 10635, X, 10635, X, 1018, 10635},
    {74, 10636, 10636, X, 10636, X, 1020, 10636},
    {75, 10637, 10637, X, 10637, X, 1022, 10637},
    {76, 10638, 10638, X, 10638, X, 1038, 10638},
    {77, 10639, 10639, X, 10639, X, 1054, 10639},
    {78, 10640, 10640, X, 10640, X, 1039, 10640},
    {79, 10641, 10641, X, 10641, X, 1040, 10641},
    {80, 10642, 10642, X, 10642, X, 1056, 10642},
    {81, 10643, 10643, X, 10643, X, 1072, 10643},
    {82, 10644, 10644, X, 10644, X, 1074, 10644},
    {83, 10645, 10645, X, 10645, X, 1075, 10645},
    {84, 10646, 10646, X, 10646, X, 1076, 10646},
    {85, 10647, 10647, X, 10647, X, 1077, 10647},
    {86, 847, 3912, X, 1030, X, 1002, 1165},
    {87, 10622, 10622, X, 10622, X, 10112, 10622},
    {88, 10624, 10624, X, 10624, X, 10114, 10624},
    {89, 10627, 10627, X, 10627, X, 10117, 10627},
    {90, 10628, 10628, X, 10628, X, 10118, 10628},
    {91, 10623, 10623, X, 10623, X, 10113, 10623},
    {92, 845, 3910, X, 1028, X, 1000, 1164},
    {93, 10455, 10455, 10455, 10455, X, 10120, 10455}, // commit changed settings
    // Accessory firmware pass-through.
    {94, 10416, 10416, 10416, X, X, X, 10416},
    {97, 10415, 10415, 10415, X, X, X, 10415},
    {98, 10820, 10820, 10820, X, X, X, 10820},
    {99, 822, 906, 822, 822, 822, 822, 1158}, // the device's current day
    // Push notifications.
    {161, 912, 4796, X, 1040, X, X, 1167},
    {162, 913, 4797, X, 1041, X, X, 1168},
    {163, 914, 4798, X, 1042, X, X, 1169},
    {164, 915, 4799, X, 1043, X, X, 1170},
    {223, 10435, 10435, X, X, X, 10435, 10435}, // text interface carrier
    // Light scenes.
    {224, X, 4858, X, X, X, 1200, X},
    {232, X, 4922, X, X, X, 1328, X},
    {233, X, 10279, X, X, X, 10279, X},
    {234, X, 10479, X, X, X, X, X}, // temperature of the calibration fluid
    // Level control.
    {235, X, 800, 927, 1044, X, X, X},
    {236, X, 801, 928, 1045, X, X, X},
    {237, X, 802, 929, 1046, X, X, X},
    {238, X, 10070, 10070, 10070, X, X, X},
    {239, X, 812, 783, 1055, X, X, X},
    {240, X, 10074, 10074, 10074, X, X, X},
    // LAN.
    {247, 10648, 10648, X, 10648, X, X, 10648},
    {248, 10650, 10650, X, 10650, X, X, 10650},
    {249, 10651, 10651, X, 10651, X, X, 10651},
    {250, 10652, 10652, X, 10652, X, X, 10652},
    {251, 10653, 10653, X, 10653, X, X, 10653},
    {252, 10654, 10654, X, 10654, X, X, 10654},
    {253, 10655, 10655, X, 10655, X, X, 10655},
    {254, 10656, 10656, X, 10656, X, X, 10656},
    {256, 10658, 10658, X, 10658, X, X, 10658},
    // Reminders.
    {258, X, 10705, 10705, 10705, X, X, X},
    {259, X, 256, 426, 506, X, X, X},
    {260, X, 257, 427, 507, X, X, X},
    {261, X, 258, 428, 508, X, X, X},
    {262, X, 259, 429, 509, X, X, X},
    // Dynamic set-points.
    {263, X, 4820, 4200, X, X, X, X},
    {264, X, 4821, 4201, X, X, X, X},
    {265, X, 4822, 4202, X, X, X, X},
    {266, X, 4823, 4203, X, X, X, X},
    {267, X, 4824, 4204, X, X, X, X},
    {268, X, 4825, 4206, X, X, X, X},
    {269, X, 4826, 4205, X, X, X, X},
    // Feeder status.
    {270, X, 10450, X, 10450, X, X, X},
    {271, X, 10451, X, 10451, X, X, X},
    // Timers.
    {272, 458, 304, 474, 554, X, X, 682},
    {273, X, 306, 475, 555, X, X, X},
    {274, X, 307, 476, 556, X, X, X},
    {275, X, 308, 477, 557, X, X, X},
    {276, X, 309, 478, 558, X, X, X},
    {277, X, 310, 479, 559, X, X, X},
    {278, X, 311, 480, 560, X, X, X},
    // Feed pauses and feeders.
    {279, X, 861, 936, 750, X, X, X},
    {280, X, 862, 937, 751, X, X, X},
    {281, X, 890, X, 686, X, X, X},
    {282, X, 891, X, 687, X, X, X},
    {283, X, 892, X, 688, X, X, X},
    {284, X, 10281, 10281, 10281, X, X, X},
    // Dosing pumps. The pump name and its remaining days have no known numbers.
    {288, 10, 480, 642, X, X, X, 10},
    {289, 36, 505, 3836, X, X, X, 44},
    {290, 35, X, X, X, X, X, 43},
    {291, 32, 502, 989, X, X, X, 40},
    {292, 31, 501, 988, X, X, X, 39},
    {295, 10311, 10311, 10311, X, X, X, 10311},
    {X, X, X, X, X, X, X, X},
};

// Column 0 holds the ids, so 0 can serve as the answer for a family without a column, such as
// Station or None. The other results index a GenericRow directly and must follow the order of its
// cells.
int columnOf(Family family)
{
    switch (family) {
    case Family::Raror2:
        return 1;
    case Family::Vantorix4:
        return 2;
    case Family::Vantorix3:
        return 3;
    // Both use column 4; a number that differed between them would need a column of its own.
    case Family::Vazu:
    case Family::Halvaro:
        return 4;
    case Family::KelvraKV6:
        return 5;
    case Family::KelvraKV7:
        return 6;
    case Family::Raror3:
        return 7;
    default:
        return 0;
    }
}

} // namespace

// The view includes the closing row, so a loop over it has to stop at id -1.
std::span<const GenericRow> GenericParameterTable()
{
    return kRows;
}

// Three cases give nothing: a family without a column, an id without a row, such as 293 or 294,
// and a cell of -1. For id 66 on a Vantorix 3 the column is 3 and the result 857.
std::optional<std::uint16_t> genericNumber(Family family, std::uint16_t genericId)
{
    const int column = columnOf(family);
    // Without this test such a family would get the id itself back, read from column 0.
    if (column == 0)
        return std::nullopt;
    for (const GenericRow& row : kRows) {
        // Rows placed after the closing one would not be found.
        if (row[0] == -1)
            break;
        // The first match ends the search even if its cell is -1, so a second row with the same id
        // has no effect. An id of 0xFFFF cannot match the closing row, as it compares as 65535.
        if (row[0] == genericId)
            return row[column] < 0 ? std::nullopt : std::optional<std::uint16_t>(row[column]);
    }
    return std::nullopt;
}

// On a Vantorix 4, 0x00030120 (id 288 with offset 3) becomes 0x000301E0, since 288 maps to 480.
std::optional<std::uint32_t> mapGeneric(Family family, std::uint32_t genericArgument)
{
    const auto number = genericNumber(family, static_cast<std::uint16_t>(genericArgument & 0xFFFF));
    if (!number)
        return std::nullopt;
    // The number is 16 bits wide, so it cannot run into the offset.
    return (genericArgument & 0xFFFF0000u) | *number;
}

} // namespace model
