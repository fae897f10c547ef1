#pragma once

// The program of one timer: its switching times, switching mode and days,
// and the checks every timer page applies before it writes one.

#include "model/Switchtime.h"

#include <cstdint>
#include <vector>

enum class SwitchingMode : std::uint8_t
{
    Normal = 0,
    ShortTime = 1,
    AutoDosing = 2,
    ManualDosing = 3,
    EventStart = 4,
    Cyclic = 5,
    Feeding = 6
};

enum class SwitchtimeProblem
{
    None = 0,
    BeyondTwoDays = 1, // message 450
    Overlap = 2        // message 449
};

struct CTimerPara
{
    std::vector<CSwitchtime> switchTimes; // exactly `count()` of them
    // Day mode 0: weekdays, bit 0 Monday to bit 6 Sunday; day mode 1: the interval in days.
    std::uint8_t days = 0;
    // Bits 0-4 count, bit 5 day mode, bits 6-8 switching mode.
    std::uint16_t mode = 0;

    [[nodiscard]] int count() const { return mode & 0x1F; }
    [[nodiscard]] int dayMode() const { return (mode >> 5) & 1; }
    [[nodiscard]] SwitchingMode switchingMode() const { return static_cast<SwitchingMode>((mode >> 6) & 7); }
    void setCount(int n) { mode = static_cast<std::uint16_t>((mode & ~0x1Fu) | (n & 0x1F)); }
    void setDayMode(int m) { mode = static_cast<std::uint16_t>((mode & ~0x20u) | ((m & 1) << 5)); }
    void setSwitchingMode(SwitchingMode m)
    {
        mode = static_cast<std::uint16_t>((mode & ~0x1C0u) | ((static_cast<int>(m) & 7) << 6));
    }

    // The device's mode word: bits 11-15 count, bit 10 day mode, bits 7-9 switching mode.
    [[nodiscard]] std::uint16_t deviceModeWord() const
    {
        return static_cast<std::uint16_t>(count() * 2048 + dayMode() * 1024 +
                                          static_cast<int>(switchingMode()) * 128);
    }
    void setFromDeviceModeWord(std::uint16_t word)
    {
        setCount(word >> 11);
        setDayMode((word >> 10) & 1);
        setSwitchingMode(static_cast<SwitchingMode>((word >> 7) & 7));
    }
};

// Orders the switching times by start; equal starts keep their order.
void SortSwitchtimes(CTimerPara& timer);
// Whether the program stays within two days and its on-periods do not overlap.
[[nodiscard]] SwitchtimeProblem ValidateSwitchtimes(const CTimerPara& timer);
