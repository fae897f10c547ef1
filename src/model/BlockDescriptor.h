#pragma once

// The layout of one numbered block of parameters as the device reports it.
// Element i lives at baseParameter + (i mod perBank) x stride + (i div perBank) x 1000.

#include <cstdint>
#include <optional>

struct BlockDescriptor
{
    std::uint8_t perBank = 0;
    std::uint8_t banks = 0;
    std::uint8_t stride = 0;
    std::uint16_t baseParameter = 0; // 0: the family has no such block
    bool valid = false;              // the device answered the descriptor

    [[nodiscard]] int elementCount() const { return valid ? perBank * banks : 0; }

    // The offset of element i from the block's base, taken as 16 bits; nothing
    // when the descriptor was not answered or i lies outside the block.
    [[nodiscard]] std::optional<std::uint16_t> offsetOf(int index) const
    {
        if (!valid || perBank == 0 || index < 0 || index >= elementCount())
            return std::nullopt;
        return static_cast<std::uint16_t>((index % perBank) * stride + (index / perBank) * 1000);
    }
};

namespace model {

// The blocks a device can describe; every family fills the ones it has.
enum class Block : std::uint8_t
{
    LightScenes,
    Timers,
    LevelControls,
    LevelInputs,
    LevelStates,
    LevelInputStates,
    Sensors,
    SensorLive,
    SensorLive2,
    Illumination,
    Illumination2, // the Vazu's channels from 16 on
    IlluminationLive,
    DigitalInputs,
    SwitchOutputs,
    SwitchOutputStates,
    OneToTen,
    ProgLogic,
    CurrentPumps,
    CurrentPumpLive,
    CurrentPumpInfo,
    CurrentPumpGroups,
    CurrentPumpPrograms,
    CurrentPumpGroups2,
    Maintenance,
    MaintenanceLive,
    DynamicSetpoints,
    VariableIllumination,
    FlowSensors,
    Emails,
    FeedPauses,
    Feeders,
    FeederStatus,
    Reminders,
    DosingPumps,
    DosingPumpValues, // the Vantorix 3's second dosing block
    DosingPumps2,
    DosingLive,
    DosingLive2,
    Stirrers,
    StirrerLive,
    ExpansionCards,
    Count
};

inline constexpr int kBlockCount = static_cast<int>(Block::Count);
static_assert(kBlockCount == 41);

} // namespace model
