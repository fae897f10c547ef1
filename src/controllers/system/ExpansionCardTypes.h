#pragma once

// The expansion cards a controller can carry, and how a slot's readings
// become its record.

#include "model/ExpansionCardSlot.h"

#include <cstdint>

struct ExpansionCardType
{
    std::uint8_t code;
    std::uint8_t input1; // sensor kind of the card's first input, 0 = none
    std::uint8_t input2;
    std::uint8_t oneToTen;
    std::uint8_t sockets;
    const char* name;
};

namespace cards {

// Indices into CExpansionCardSlot::properties.
inline constexpr int kInput1 = 0;
inline constexpr int kInput2 = 1;
inline constexpr int kOneToTen = 2;
inline constexpr int kSockets = 3;

// The row of a card code as the controller reports it; codes 16 to 27 are the
// older numbering of the rows 32 to 43. Null for a code without a row.
[[nodiscard]] const ExpansionCardType* findCardType(int reportedCode);

// The record of slot `slot` from its readings; a card code without a row
// gives an empty slot.
[[nodiscard]] CExpansionCardSlot slotRecord(int slot, int cardClass, int version, int reportedCode);

} // namespace cards
