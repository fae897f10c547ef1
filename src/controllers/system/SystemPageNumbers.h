#pragma once

// What the system pages of the Vantorix 3 and the Vantorix 4 differ in:
// parameter numbers, firmware gates and the parts only one of them has.

#include <optional>

struct SystemPageNumbers
{
    int portFunctions{};   // bit j: port j drives a Kelvra light bar
    int powerMode{};       // power-failure monitoring: 0 off, 1 a digital input, 2 the line monitor
    int powerInput{};      // the digital input of the monitoring, 0-based
    int powerState{};      // 0 power OK, else a failure
    int monitoringAbove{}; // the monitoring exists above this firmware
    bool lineMonitor{};    // a third monitoring mode: the line-monitor input
    bool busGroup{};       // the page reads the bus address word and edits its group
    int wideGroupsFrom{};  // groups 1 to 15 from this firmware, 1 to 3 below
    std::optional<int> multifunctionAbove; // the multifunction port exists above this firmware
    bool network{};                        // IP address, cloud access and the network dialogs
};

inline constexpr SystemPageNumbers kVantorix3SystemNumbers{2837,  1938,  1939, 10621,        635,
                                                           false, false, 0,    std::nullopt, true};
inline constexpr SystemPageNumbers kVantorix4SystemNumbers{2917, 977,  978, 10616, 713,
                                                           true, true, 739, 738,   false};
