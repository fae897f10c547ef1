#pragma once

// The parameters of the Kelvra lights' "Allgemein" page; the KV6 and the KV7
// use the same numbers.

namespace kelvra::start {

inline constexpr int kTime = 821;           // minutes since midnight
inline constexpr int kDate = 822;           // device day number
inline constexpr int kAutoTime = 823;       // 2 NTP, anything else none
inline constexpr int kSummerTime = 824;     // daylight-saving change, 0 off
inline constexpr int kLongitude = 828;      // signed tenths of a degree, east negative
inline constexpr int kLatitude = 829;       // signed tenths of a degree, north negative
inline constexpr int kTimeZone = 830;       // signed hours from UTC
inline constexpr int kLanguage = 515;       // list index
inline constexpr int kBright = 510;         // display "Hell", percent
inline constexpr int kDark = 511;           // display "Dunkel", percent
inline constexpr int kDarkFrom = 512;       // minutes since midnight
inline constexpr int kDarkUntil = 513;      // minutes since midnight
inline constexpr int kKeysDisabled = 516;   // 0 or 1
inline constexpr int kRadio = 520;          // low byte address, high byte channel 11 to 26
inline constexpr int kRadioMode = 522;      // standalone, master, slave
inline constexpr int kMasterOffset = 499;   // signed minutes
inline constexpr int kSyncDimming = 10066;  // 0 to 1000, all channels at once
inline constexpr int kCommandWord = 44;     // generic id of the device command word
inline constexpr int kIdentifyCommand = 10; // the light blinks to show where it is

inline constexpr int kKeysSince = 107; // "Tastatur deaktivieren" exists from this firmware
inline constexpr int kSyncDimmingAbove = 113;
inline constexpr int kTimeServiceAbove = 114;
inline constexpr int kIdentifySince = 117;

} // namespace kelvra::start
