/*
 * Holds three constant tables of controller models and hands each out as a read-only span. A
 * caller picks a table through one of the accessors and passes it with a type code to findModel,
 * which scans from the front and returns a pointer into the table itself. The tables have static
 * storage, so spans and row pointers stay valid for the whole run and nobody frees them.
 */
#include "model/ControllerModel.h"

namespace model {
namespace {

// Each row follows the field order of ControllerModelRow, so a swapped number would still compile.
constexpr ControllerModelRow kVantorix4[] = {
    {23, {2, 1, 5, 3}, 6, 8, "Vantorix 4", 4},
    {27, {2, 1, 0, 0}, 6, 0, "Vantorix 4e", 4},
    {55, {2, 1, 5, 3}, 6, 8, "Vantorix Torsel", 4},
    {58, {2, 1, 5, 3}, 6, 8, "Vantorix Torsel LAN", 4},
};

// Searched in this order: 17 comes last. The names keep their blanks.
constexpr ControllerModelRow kVantorix3[] = {
    {2, {0, 0, 0, 0}, 4, 4, "  Vantorix II   ", 0},      {3, {2, 1, 0, 0}, 4, 8, "Vantorix Plus II", 2},
    {4, {2, 1, 5, 3}, 6, 8, "VantorixPlusIIPlenor", 3},  {5, {0, 0, 0, 0}, 4, 4, "VantorixII Terra", 0},
    {6, {2, 1, 0, 0}, 4, 4, " Vantorix II Plenor ", 0},  {7, {1, 0, 0, 0}, 4, 4, "VantorixII Light", 0},
    {8, {2, 1, 5, 3}, 6, 8, "Vantorix II Outdoor", 3},   {11, {2, 1, 0, 0}, 4, 8, "Vantorix 3", 2},
    {12, {2, 1, 5, 3}, 6, 8, "Vantorix 3 Plenor", 3},    {13, {2, 1, 0, 0}, 6, 8, "Vantorix 3.1A", 2},
    {14, {2, 1, 5, 3}, 6, 8, "Vantorix 3.1A Plenor", 4}, {15, {2, 1, 0, 0}, 6, 8, "Vantorix 3.1N", 2},
    {16, {2, 1, 5, 3}, 6, 8, "Vantorix 3.1N Plenor", 4}, {18, {2, 1, 0, 0}, 6, 8, "Vantorix 3.1T", 2},
    {19, {2, 1, 5, 3}, 6, 8, "Vantorix 3.1T Plenor", 4}, {17, {2, 1, 4, 3}, 6, 8, "Vantorix 3 Outdoor", 4},
};

// Only the type code and the name are used.
constexpr ControllerModelRow kVazu[] = {
    {32, {}, 0, 0, "Halvaro Zephra LED Control", 0},
    {30, {}, 0, 0, "Moltrane Kirvan LED Control", 0},
    {20, {}, 0, 0, "Vantorix Vazu", 0},
    {21, {}, 0, 0, "Vantorix Light", 0},
    {24, {}, 0, 0, "Vantorix Vazu WiFi", 0},
    {25, {}, 0, 0, "Vantorix Light WiFi", 0},
};

} // namespace

std::span<const ControllerModelRow> vantorix4Models()
{
    return kVantorix4;
}

std::span<const ControllerModelRow> vantorix3Models()
{
    return kVantorix3;
}

std::span<const ControllerModelRow> vazuModels()
{
    return kVazu;
}

// The first row with the code wins. Null means that this table lacks the code, so test the pointer
// before use: 24 is found in the vazuModels table but gives null in the other two.
const ControllerModelRow* findModel(std::span<const ControllerModelRow> table, int typeCode)
{
    for (const ControllerModelRow& row : table) {
        if (row.typeCode == typeCode)
            return &row;
    }
    return nullptr;
}

} // namespace model
