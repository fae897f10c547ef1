#pragma once

// The read-out plans of the device families, as tables of steps.

#include "model/Readout.h"

#include <span>

namespace model {

[[nodiscard]] std::span<const Step> vantorix4Plan();
[[nodiscard]] std::span<const Step> vantorix3Plan();
[[nodiscard]] std::span<const Step> vazuPlan();
[[nodiscard]] std::span<const Step> raror2Plan();
[[nodiscard]] std::span<const Step> raror3Plan();
[[nodiscard]] std::span<const Step> kelvraKV6Plan();
[[nodiscard]] std::span<const Step> kelvraKV7Plan();

// The Kelvra lights' fixed illumination layout: 9 channels, 1 bank, stride 54.
inline constexpr std::int64_t kKelvraLayout = 9 | 1 << 8 | 54 << 16;

} // namespace model
