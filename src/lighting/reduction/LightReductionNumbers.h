#pragma once

// Where the controllers keep their temperature-dependent light reduction.

#include <optional>

// What the controllers' pages differ in.
struct LightReductionNumbers
{
    int minimumExcess{};       // tenths of a degree
    int maximumExcess{};       // tenths of a degree
    std::optional<int> sensor; // the deciding sensor's index
    int switchOff{};           // tenths of a degree
    bool needsModel = false;   // nothing is read before the device's model is known
};

inline constexpr LightReductionNumbers kVantorix3LightReduction{849, 850, 851, 852, true};
inline constexpr LightReductionNumbers kVantorix4LightReduction{940, 941, 942, 943};
inline constexpr LightReductionNumbers kVazuLightReduction{740, 741, std::nullopt, 742};
