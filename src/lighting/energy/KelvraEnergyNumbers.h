#pragma once

// The parameters of the Kelvra lights' energy options.

namespace kelvra::energy {

inline constexpr int kMode = 500;           // 0 high efficiency, 1 high output, 2 all LEDs off
inline constexpr int kMaxOutput = 501;      // percent
inline constexpr int kMaxTemperature = 502; // °C
inline constexpr int kMaxFan = 503;         // percent
inline constexpr int kPwm = 504;            // PWM frequency setting
inline constexpr int kApplyTo = 505;        // bit 0: also all slave lights
inline constexpr int kFactors = 960;        // one byte a channel, percent
inline constexpr int kTemperature = 10200;  // tenths of a degree
inline constexpr int kFan = 10201;          // percent

inline constexpr int kPwmSince = 106;
inline constexpr int kPwmWideSince = 110; // 40000 / 255 from here, 65535 / 127 before
inline constexpr int kApplyToSince = 109;
inline constexpr int kWideFactorsSince = 108; // factors up to 150 % from here, 130 % before
inline constexpr int kStrongAbove = 113;      // 72 °C, the "Extrem!" plan and the newer plan values

inline constexpr int kTestMode = 6; // operating mode with manual light values
inline constexpr int kNormalMode = 0;

} // namespace kelvra::energy
