#pragma once

#include <cstdint>

// One dosing time of a plan.
class CPumptime
{
public:
    CPumptime() = default;
    CPumptime(std::uint16_t m, double a) : minute(m), amount(a) {}
    virtual ~CPumptime() = default;
    CPumptime(const CPumptime&) = default;
    CPumptime& operator=(const CPumptime&) = default;

    std::uint16_t minute = 0; // 0 to 1439 when valid
    double amount = 0;
};
