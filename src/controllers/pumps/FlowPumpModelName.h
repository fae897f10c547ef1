#pragma once

#include <QString>

#include <cstdint>

// The model of a current pump from the type byte of its information block;
// empty for a type the program does not know.
[[nodiscard]] QString GetFlowPumpModelName(std::uint8_t type);
