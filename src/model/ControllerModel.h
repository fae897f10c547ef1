#pragma once

// The controller models: what each type code has built in.

#include <array>
#include <cstdint>
#include <span>

struct ControllerModelRow
{
    std::uint8_t typeCode;
    std::array<std::uint8_t, 4> sensorKinds; // of the four built-in inputs, 0 = none
    std::uint8_t oneToTenOutputs;
    std::uint8_t socketOutputs;
    const char* name;
    std::uint8_t levelInputs;
};

namespace model {

[[nodiscard]] std::span<const ControllerModelRow> vantorix4Models();
[[nodiscard]] std::span<const ControllerModelRow> vantorix3Models();
[[nodiscard]] std::span<const ControllerModelRow> vazuModels();
[[nodiscard]] const ControllerModelRow* findModel(std::span<const ControllerModelRow> table, int typeCode);

} // namespace model
