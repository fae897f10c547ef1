#pragma once

// Generic parameter ids name one thing across the device families; this table
// gives each family's own parameter number for them.
//
// Columns, after the generic id: Raror 2, Vantorix 4, Vantorix 3, Vazu and its
// Halvaro edition (one shared column), Kelvra KV6, Kelvra KV7, Raror 3.
// -1 means the family has no such parameter. Rows are searched in order; the
// first row whose id matches wins.

#include "model/Family.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace model {

using GenericRow = std::array<std::int32_t, 8>;

// The rows; the list ends with a row whose id is -1.
[[nodiscard]] std::span<const GenericRow> GenericParameterTable();

// The family's number for a generic id, or nothing when the family or the id has none.
[[nodiscard]] std::optional<std::uint16_t> genericNumber(Family family, std::uint16_t genericId);

// A parameter argument (index offset in the high 16 bits) for a generic
// argument with its offset in the high 16 bits; nothing when unmapped.
[[nodiscard]] std::optional<std::uint32_t> mapGeneric(Family family, std::uint32_t genericArgument);

// Well-known generic ids.
namespace generic {
inline constexpr std::uint16_t commandWord = 44;
inline constexpr std::uint16_t pin = 47;
inline constexpr std::uint16_t settingsReset = 48;
inline constexpr std::uint16_t expansionBoxCalibration1 = 54;
inline constexpr std::uint16_t expansionBoxCalibration2 = 55;
inline constexpr std::uint16_t accessorySetting = 56;
inline constexpr std::uint16_t commitSettings = 93;
inline constexpr std::uint16_t deviceDay = 99;
inline constexpr std::uint16_t textInterface = 223;
inline constexpr std::uint16_t pumpWordA = 288;
inline constexpr std::uint16_t pumpWordB = 289;
inline constexpr std::uint16_t pumpModeByte = 290;
inline constexpr std::uint16_t pumpValue2 = 291;
inline constexpr std::uint16_t pumpValue1 = 292;
inline constexpr std::uint16_t pumpName = 293;
inline constexpr std::uint16_t pumpRemainingDays = 294;
inline constexpr std::uint16_t pumpLiveValue = 295;
} // namespace generic

} // namespace model
