#pragma once

// One parameter set of a current-pump group: when it is active (a time window,
// a timer, a switch channel or activities) and how the pumps move the water.
// The same record is a flow preset in the preset file; its JSON form is below.

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <cstdint>

struct CCurrentPumpGroupParaSet
{
    std::uint16_t Start = 0; // minute of day
    std::uint16_t End = 0;   // minute of day
    // Bits 0-3 flow mode, 4-6 activation kind, 12-13 flow sensor - 1; the
    // device's other bits are carried unchanged.
    std::uint16_t Word = 0;
    std::uint8_t WaveForm = 0;    // 0 none, 1 sine, 2 square
    std::uint8_t WavePattern = 0; // 0 random, 1 swelling, 2 oscillating, 3 even
    double MinWaveDuration = 1.0; // seconds
    double MaxWaveDuration = 1.0;
    std::uint16_t MinDuration = 1800; // seconds
    std::uint16_t MaxDuration = 1800;
    std::uint8_t RandomReduction = 0;      // percent
    std::uint8_t WaveIntensityInverse = 0; // 100 minus the intensity
    // Timer - 1, switch channel - 1, or the activity mask, by activation kind.
    std::uint16_t ActivationDetails = 0;
    std::int32_t Fileversion = 1;
    QString Description;
    std::int32_t ImageIndex = 0;
    bool CanBeDeleted = false;

    [[nodiscard]] int flowMode() const { return Word & 0x0F; }
    void setFlowMode(int mode) { Word = static_cast<std::uint16_t>((Word & ~0x0F) | (mode & 0x0F)); }
    [[nodiscard]] int activationKind() const { return (Word >> 4) & 0x07; }
    void setActivationKind(int kind)
    {
        Word = static_cast<std::uint16_t>((Word & ~0x70) | ((kind & 0x07) << 4));
    }
    // Activation kind 0 with bit 6 clear: the set runs in its window Start..End.
    [[nodiscard]] bool isTimeControlled() const { return (Word & 0x70) == 0; }
    [[nodiscard]] int flowSensor() const { return ((Word >> 12) & 0x03) + 1; }
    void setFlowSensor(int oneBased)
    {
        Word = static_cast<std::uint16_t>((Word & ~0x3000) | (((oneBased - 1) & 0x03) << 12));
    }
    [[nodiscard]] int intensity() const { return 100 - WaveIntensityInverse; }

    // Writes the 16 members into `element`, or reads them from it. A read
    // that meets a missing member or one of the wrong type changes nothing
    // and returns false.
    bool SerializeJson(nlohmann::json& element, bool store);

    // The activation text of the set for lists.
    [[nodiscard]] QString GetDescriptionText() const;

    friend bool operator==(const CCurrentPumpGroupParaSet&, const CCurrentPumpGroupParaSet&) = default;
};

// Activity bits of ActivationDetails.
namespace pumpactivity {
inline constexpr int kMaintenance = 0; // bits 0-3
inline constexpr int kFeedPause = 4;   // bits 4-7
inline constexpr int kWaterChange = 8; // bits 8-11
inline constexpr int kThunderstorm = 12;
inline constexpr int kPowerFailure = 13;
inline constexpr int kCount = 14;
} // namespace pumpactivity

[[nodiscard]] QString GetFlowModeText(int mode);
[[nodiscard]] QString GetWaveShapeText(int waveForm);
[[nodiscard]] QString GetWavePatternText(int pattern);

// Wave durations in seconds as the editor and the pages hold them: the
// shortest 0.4 to 60, the longest not below the shortest and at most 60.
[[nodiscard]] double heldMinWave(double seconds);
[[nodiscard]] double heldMaxWave(double seconds, double shortest);
