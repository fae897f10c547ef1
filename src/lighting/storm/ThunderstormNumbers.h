#pragma once

// Where each family keeps its thunderstorm settings. Start time and duration
// of planned thunderstorm i lie at start + 2i and start + 2i + 1.

#include "model/Family.h"

#include <optional>

struct ThunderstormNumbers
{
    int flashBrightness; // percent
    int perDay;          // 0 to 4
    int intensity;       // 1 to 20
    int darkening;       // percent
    int weekdays;        // bit 0 Monday to bit 6 Sunday
    int start;           // minute of the day of thunderstorm 1
    int randomDuration;  // minutes
    int minimumWait;     // hours
    int maximumWait;     // hours
};

// The families' own numbers; nothing for a family without thunderstorms.
[[nodiscard]] std::optional<ThunderstormNumbers> thunderstormNumbers(model::Family family);

namespace thunderstorm {
inline constexpr int kManualCommand = 10406; // duration in minutes x 256 + 3
inline constexpr int kManualCode = 3;
inline constexpr int kTestFlash = 10400; // 1 "Blitz 1", 2 "Blitz 2", 3 "Alle Blitze"
inline constexpr int kSoundFirmwareVantorix3 = 608;
} // namespace thunderstorm
