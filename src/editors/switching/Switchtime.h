#pragma once

// One switching time of a timer or of a switched light channel.

#include <cstdint>

struct CSwitchtime
{
    // The minute of day at which the output switches on; in the cyclic mode
    // the shortest waiting time in seconds.
    std::uint16_t start = 0;
    // By the timer's mode: end minute, duration in s, amount in mL, 0,
    // longest waiting time in s, or feed portions.
    std::uint16_t value = 0;

    bool operator==(const CSwitchtime&) const = default;
};
