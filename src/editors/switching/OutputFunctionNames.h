#pragma once

// The names the pages and editors give the functions that drive outputs,
// logic gates, 1-10 V outputs and digital inputs, and how many instances of
// a switch function a device has.

#include <QString>

#include <cstdint>

class CQorDevice;

namespace switching {

// The device's number of instances of a switch function minus one; -1 for
// the sensor functions and for functions without instances.
[[nodiscard]] int GetOutputFunctionCount(int type, const CQorDevice& device);

// "Zeitschaltuhr 2 [Invers]": the function's name, its instance when the
// device has two or more, and the invert note.
[[nodiscard]] QString GetOutputFunctionText(int type, int index, bool inverted, const CQorDevice& device);

// The list text of a function that is not a sensor's, without a number.
[[nodiscard]] QString functionName(int type, int index = 0);

// The name of a sensor as the function lists show it.
[[nodiscard]] QString sensorName(const CQorDevice& device, int sensor);

// The text of a 1-10 V output's function (type in bits 0-4, index in 5-9).
[[nodiscard]] QString GetOneToTenFunctionText(std::uint16_t programWord, const CQorDevice& device);

// The text of a digital input's function (kind in the high nibble, instance in the low one).
[[nodiscard]] QString GetDigitalInputFunctionName(std::uint8_t code);

// The text of a logic function 0 to 12; empty for any other number.
[[nodiscard]] QString GetProgLogicFunctionText(int function);

// A text followed by a blank and `n`, a trailing number replaced.
[[nodiscard]] QString withTrailingNumber(const QString& text, int n);

} // namespace switching
