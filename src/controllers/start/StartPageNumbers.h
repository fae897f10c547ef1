#pragma once

// What the start pages of the Vantorix 3 and the Vantorix 4 differ in: their
// parameter numbers and firmware gates. Everything else is one page.

#include <optional>

struct StartPageNumbers
{
    int logo{};        // logo lighting of bus devices: low byte brightness, high byte mode
    int time{};        // minutes since midnight
    int date{};        // device day number
    int autoTime{};    // automatic time setting: 0 none, 1 DCF, 2 NTP
    int summerTime{};  // daylight-saving change on or off
    int summerDays{};  // days over which the change is made
    int language{};    // bits 0-1 language, bit 2 key sound
    int longitude{};   // signed tenths of a degree, west negative
    int latitude{};    // signed tenths of a degree, south negative
    int buzzerMode{};  // 0 off, 1 always, 2 at times
    int buzzerStart{}; // minutes since midnight
    int buzzerEnd{};   // minutes since midnight
    int timeZone{};    // signed hours
    int alarm{};       // non-zero while the controller reports an alarm

    int ntpAbove{};                   // "NTP" is offered above this firmware
    std::optional<int> autoTimeAbove; // the automatic time is written above it; 0 at and below
    std::optional<int> logoAbove;     // the logo lighting exists above it
    int allLanguagesFrom{};           // French and Spanish from this firmware
    bool hasTestButton{};             // a service-mode button without a function of its own
    bool gatesBusControls{};          // the buzzer and key-sound controls need the bus link
};

inline constexpr StartPageNumbers kVantorix4StartNumbers{903, 905, 906,          907, 908,  910,  911,
                                                         912, 913, 914,          915, 916,  961,  10090,
                                                         706, 702, std::nullopt, 605, true, false};

inline constexpr StartPageNumbers kVantorix3StartNumbers{818, 821,          822, 823, 824,   826,  827,
                                                         828, 829,          830, 831, 832,   1840, 10090,
                                                         631, std::nullopt, 625, 605, false, true};
