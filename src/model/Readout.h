#pragma once

// The read-out of a device's layout after it was identified, as data: each
// family is a list of steps that one routine runs in order. A failing step
// ends the read-out with false, except descriptors that are not required.

#include "model/BlockDescriptor.h"

#include <cstdint>
#include <span>

class CQorDevice;

namespace model {

// Where a read value goes.
enum class Field : std::uint8_t
{
    NetworkModule,
    QsbAddress,
    FlowSensorBits,
    WlanModule,
    MeasurementMemory,
    IlluminationChannels,
    MaxLightPoints,
    VariableIllumination,
    Reminders,
    Timers,
    ProgLogic,
    CurrentPumps,
    LevelControls,
    LevelInputs,
    FlowSensorAlarms,
    Ports,
    Sensors,
    SwitchOutputs,
    OneToTen,
    DosingPumps,
    DynamicSetpoints,
    Count10504,
    DigitalInputs,
    CurrentPumpGroups,
    Maintenance,
    FeedPauses,
    Stirrers,
};

enum class Width : std::uint8_t
{
    Whole,
    Low8,
    Low16
};

enum class Op : std::uint8_t
{
    Read,              // parameter -> field
    Set,               // value -> field
    Descriptor,        // ask block's descriptor at parameter
    FixDescriptor,     // set block to value's bytes: perBank | banks << 8 | stride << 16, valid
    CountFromBlock,    // field = element count of block
    TwoFlowBanks,      // the flow-sensor block has two banks on models without network
    Sensors,           // read sensors up to the sensor block's count
    SensorsByCount,    // read sensors up to the sensor count read before
    AllSensors,        // read all 32 sensors
    ControllerPumps,   // read the controller's dosing pumps
    DoserPumps,        // read the Raror's pumps up to the dosing pump count
    Channels,          // read the channels of the illumination block
    VazuChannels,      // append the channels of both Vazu blocks
    CardsByDescriptor, // card codes at the elements of the card block
    CardsInRow,        // card codes from parameter on, one per slot
    QsbList,           // the accessory-bus list, selected entry by entry
    SmsAndStation,     // the controllers' SMS-module and station-34 check
    ShortTimeouts,     // 1000 ms answer time-outs for the rest of the connection
    WlanModule,        // parameter says whether a WLAN module answers; then 10626
};

enum class Need : std::uint8_t
{
    Any,
    NetworkInterface,
    NoNetworkInterface,
    FamilyVazu, // family 6, not the Halvaro edition
};

struct Gate
{
    int since = 0;      // firmware from which the step runs
    int below = 100000; // firmware from which it no longer runs
    Need need = Need::Any;
};

struct Step
{
    Op op{};
    std::uint16_t parameter = 0;
    Block block = Block::Count;
    Field field = Field::NetworkModule;
    Width width = Width::Whole;
    Gate gate = {};
    bool required = false; // descriptors: a failure ends the read-out
    std::int64_t value = 0;
};

bool runReadout(CQorDevice& device, std::span<const Step> steps);

// The accessory bus address the controller reads its station at over TCP.
inline constexpr std::uint8_t kStationAddress = 34;

} // namespace model
