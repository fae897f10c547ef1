#pragma once

// One switching time of a timer or a switched light: its start minute and a
// second value whose meaning the switching mode gives (an end minute, a
// duration, a dosing amount, a number of feed portions).

#include <cstdint>

struct CSwitchtime
{
    std::uint16_t start = 0;
    std::uint16_t second = 0;

    bool operator==(const CSwitchtime&) const = default;
};
