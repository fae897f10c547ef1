#pragma once

// The parameters and firmware gates of the light bar interfaces, by family.
// A number 0 is a parameter the family does not have; a gate holds for
// firmware above its value (kAlways: every firmware, kNever: none).

#include "model/Family.h"

#include <climits>
#include <cstdint>

struct LightbarInterfaceNumbers
{
    std::uint16_t usage = 0;
    std::uint16_t assignment = 0;
    std::uint16_t assignmentExtension = 0; // slots 16 to 19, with light bar 3
    std::uint16_t factors = 0;
    std::uint16_t factorsExtension = 0;
    std::uint16_t maximum = 0;
};

struct LightbarNumbers
{
    static constexpr int kAlways = -1;
    static constexpr int kNever = INT_MAX;

    model::Family family{};
    LightbarInterfaceNumbers first;
    LightbarInterfaceNumbers second;
    int variableAbove{};
    int factorsAbove{};
    int secondAbove{};
    int verdelleAbove{};
    int lb3Above{};
    int maximumAbove{};         // the first interface's maximum output
    bool usageNeedsVerdelle{};  // without the Verdelle gate the usage is 1 and not a parameter
    bool assignmentFirst{};     // the first interface writes its assignment before its usage
    std::uint16_t systemPage{}; // the page the link opens; 0 none
};

inline constexpr LightbarNumbers kLightbarNumbers[] = {
    {model::Family::Vantorix3,
     {2836, 2820, 0, 2840, 0, 2839},
     {6836, 6820, 0, 6840, 0, 6839},
     606,
     628,
     635,
     640,
     LightbarNumbers::kNever,
     606,
     false,
     true,
     51},
    {model::Family::Vazu,
     {808, 790, 810, 940, 0, 807},
     {},
     101,
     101,
     LightbarNumbers::kNever,
     108,
     117,
     LightbarNumbers::kAlways,
     true,
     false,
     0},
    {model::Family::Vantorix4,
     {2916, 2900, 1984, 2908, 1988, 2919},
     {2936, 2920, 1992, 2928, 0, 2939},
     LightbarNumbers::kAlways,
     LightbarNumbers::kAlways,
     713,
     717,
     738,
     LightbarNumbers::kAlways,
     false,
     false,
     280},
};
