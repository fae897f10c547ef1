/*
 * Lays down, per device family, what is read from a device to learn its layout and counts, as
 * constant tables of steps. Small constexpr helpers build each kind of step, so a table line shows
 * just what differs: a parameter number, the block or field it fills, and a gate on firmware or
 * features. The tables hold no logic of their own; runReadout is given one of them and does the
 * work. The order of the lines is part of the plan, as some steps build on blocks and counts
 * obtained by earlier ones.
 */
#include "model/FamilyPlans.h"

namespace model {
namespace {

using B = Block;
using F = Field;

// Step is filled by position: operation, parameter, block, field, width, gate, a flag and a value.
// A new member in the middle of Step would shift the arguments here and in the helpers below.
// Block::Count fills the slot of steps that concern no block.
constexpr Step read(std::uint16_t parameter, Field field, Width width = Width::Low8, Gate gate = {})
{
    return Step{Op::Read, parameter, Block::Count, field, width, gate};
}
// Keeps the full value where read would by default cut it to the low byte.
constexpr Step whole(std::uint16_t parameter, Field field, Gate gate = {})
{
    return read(parameter, field, Width::Whole, gate);
}
// The value comes from the table and not from the device, hence parameter 0.
constexpr Step set(Field field, std::int64_t value, Gate gate = {})
{
    return Step{Op::Set, 0, Block::Count, field, Width::Whole, gate, false, value};
}
// The block is what this step is about; NetworkModule merely fills the field slot.
constexpr Step desc(std::uint16_t parameter, Block block, Gate gate = {})
{
    return Step{Op::Descriptor, parameter, block, Field::NetworkModule, Width::Whole, gate};
}
// Differs from desc in the flag alone, which is true here.
constexpr Step required(std::uint16_t parameter, Block block, Gate gate = {})
{
    return Step{Op::Descriptor, parameter, block, Field::NetworkModule, Width::Whole, gate, true};
}
// For operations that name neither a block nor a field. What they need goes into parameter or
// value, such as 10602 for the cards or 118 for VazuChannels.
constexpr Step op(Op o, std::uint16_t parameter = 0, Gate gate = {}, std::int64_t value = 0)
{
    return Step{o, parameter, Block::Count, Field::NetworkModule, Width::Whole, gate, false, value};
}
// Takes the count from a descriptor already obtained, so it must follow the desc of the same
// block, under a gate no wider than that one's.
constexpr Step countFrom(Block block, Field field, Gate gate = {})
{
    return Step{Op::CountFromBlock, 0, block, field, Width::Whole, gate};
}
// For a layout packed into one number instead of read: channels in the low byte, banks in the
// next, stride from bit 16. kKelvraLayout is 9 + 256 + 54 * 65536 = 3539209.
constexpr Step fixed(std::uint16_t parameter, Block block, std::int64_t layout, Gate gate = {})
{
    return Step{Op::FixDescriptor, parameter, block, Field::NetworkModule, Width::Whole, gate, false, layout};
}

// since(n) and below(n) with the same number split the firmware range in two, so that a pair of
// steps covers it: in kVantorix4 the DynamicSetpoints descriptor is 4500 below 724 and 4820 from
// 724 on.
constexpr Gate since(int firmware)
{
    return Gate{firmware};
}
constexpr Gate below(int firmware)
{
    return Gate{0, firmware};
}

// Both Vantorix plans use this number, one with CardsByDescriptor and the other with CardsInRow.
constexpr std::uint16_t kCardCodes = 10602;
constexpr std::uint16_t kWlanByte = 10131;
// Passed as the value of ShortTimeouts, the first step of both Raror plans.
constexpr int kOwnShortTimeout = 1000;

// Most descriptors come first, then the operations for sensors, pumps and channels, then the
// counts from 10500 on. Stirrers gets its count twice: from the descriptor 863 and later from
// 10519, which so has the last word. Run through readControllerConfiguration, the channel, sensor
// and port counts are bounded afterwards.
const Step kVantorix4[] = {
    set(F::MeasurementMemory, 2000),
    whole(10626, F::NetworkModule),
    read(960, F::QsbAddress, Width::Low16),
    desc(4858, B::LightScenes),
    desc(304, B::Timers),
    desc(800, B::LevelControls),
    desc(812, B::LevelInputs),
    desc(10070, B::LevelStates),
    desc(10074, B::LevelInputStates),
    desc(25, B::Sensors),
    desc(10000, B::SensorLive),
    desc(10250, B::SensorLive2),
    desc(4000, B::Illumination),
    desc(10350, B::IlluminationLive),
    desc(856, B::DigitalInputs),
    desc(779, B::SwitchOutputs),
    desc(10284, B::SwitchOutputStates),
    desc(757, B::OneToTen),
    desc(816, B::ProgLogic),
    desc(732, B::CurrentPumps),
    desc(10080, B::CurrentPumpLive),
    desc(10584, B::CurrentPumpInfo, since(730)),
    desc(584, B::CurrentPumpGroups),
    desc(10078, B::CurrentPumpPrograms, since(732)),
    desc(8000, B::CurrentPumpGroups2, since(732)),
    desc(218, B::Maintenance),
    desc(10270, B::MaintenanceLive),
    desc(4500, B::DynamicSetpoints, below(724)),
    desc(4820, B::DynamicSetpoints, since(724)),
    desc(849, B::VariableIllumination),
    desc(795, B::FlowSensors),
    desc(4600, B::Emails),
    desc(861, B::FeedPauses),
    desc(890, B::Feeders, since(740)),
    desc(10450, B::FeederStatus, since(740)),
    desc(256, B::Reminders),
    desc(480, B::DosingPumps),
    desc(8200, B::DosingPumps2, since(724)),
    desc(10311, B::DosingLive),
    desc(10392, B::DosingLive2, since(724)),
    desc(863, B::Stirrers),
    countFrom(B::Stirrers, F::Stirrers),
    required(10710, B::StirrerLive, since(716)),
    read(10089, F::FlowSensorBits, Width::Low16),
    op(Op::Sensors),
    op(Op::ControllerPumps),
    op(Op::Channels),
    read(10500, F::Sensors),
    read(10501, F::SwitchOutputs),
    read(10502, F::OneToTen),
    read(10503, F::LevelControls),
    read(10517, F::DosingPumps),
    read(10518, F::DynamicSetpoints),
    read(10504, F::Count10504),
    read(10505, F::DigitalInputs),
    whole(10510, F::IlluminationChannels),
    read(10511, F::Reminders),
    read(10512, F::Timers),
    read(10513, F::ProgLogic),
    read(10514, F::CurrentPumps),
    read(10515, F::VariableIllumination),
    read(10516, F::CurrentPumpGroups),
    read(10509, F::FlowSensorAlarms),
    read(10506, F::Maintenance),
    read(10507, F::FeedPauses),
    read(10508, F::LevelInputs),
    read(10519, F::Stirrers),
    read(10600, F::Ports),
    op(Op::CardsByDescriptor, kCardCodes),
    op(Op::QsbList),
    op(Op::SmsAndStation),
};

// The gates keep the plan from asking older firmware for newer parameters. At firmware 607
// DosingPumps is set to 0 and DynamicSetpoints to 4; from 608 both are read, from 10517 and 10518.
// From 624 to 629 the number of stirrers comes from the descriptor alone, and from 630 the later
// read of 10519 replaces it.
const Step kVantorix3[] = {
    set(F::MeasurementMemory, 2000),
    read(1826, F::QsbAddress, Width::Low16),
    desc(474, B::Timers),
    desc(927, B::LevelControls),
    desc(783, B::LevelInputs),
    desc(10070, B::LevelStates),
    desc(10074, B::LevelInputStates),
    desc(25, B::Sensors),
    desc(10000, B::SensorLive),
    desc(10250, B::SensorLive2),
    desc(202, B::Illumination),
    desc(10350, B::IlluminationLive),
    desc(919, B::DigitalInputs),
    desc(756, B::SwitchOutputs),
    desc(728, B::OneToTen),
    desc(950, B::ProgLogic),
    desc(883, B::CurrentPumps),
    desc(10080, B::CurrentPumpLive),
    desc(865, B::CurrentPumpGroups),
    desc(790, B::Maintenance),
    desc(10270, B::MaintenanceLive),
    desc(4200, B::DynamicSetpoints),
    desc(912, B::VariableIllumination),
    desc(787, B::FlowSensors),
    op(Op::TwoFlowBanks, 0, Gate{0, 100000, Need::NoNetworkInterface}),
    desc(4050, B::Emails),
    desc(936, B::FeedPauses),
    desc(426, B::Reminders),
    desc(642, B::DosingPumps, since(608)),
    desc(988, B::DosingPumpValues, since(608)),
    desc(10311, B::DosingLive, since(608)),
    desc(6000, B::Stirrers, since(624)),
    countFrom(B::Stirrers, F::Stirrers, since(624)),
    required(10710, B::StirrerLive, since(638)),
    desc(7300, B::DosingPumps2, since(644)),
    desc(10392, B::DosingLive2, since(644)),
    read(10089, F::FlowSensorBits, Width::Low16),
    op(Op::Sensors),
    op(Op::ControllerPumps),
    op(Op::Channels),
    read(10500, F::Sensors),
    read(10501, F::SwitchOutputs),
    read(10502, F::OneToTen),
    read(10503, F::LevelControls),
    set(F::DosingPumps, 0, below(608)),
    set(F::DynamicSetpoints, 4, below(608)),
    read(10517, F::DosingPumps, Width::Low8, since(608)),
    read(10518, F::DynamicSetpoints, Width::Low8, since(608)),
    read(10504, F::Count10504),
    read(10505, F::DigitalInputs),
    whole(10510, F::IlluminationChannels),
    read(10511, F::Reminders),
    read(10512, F::Timers),
    read(10513, F::ProgLogic),
    read(10514, F::CurrentPumps),
    read(10515, F::VariableIllumination),
    read(10516, F::CurrentPumpGroups),
    read(10506, F::Maintenance),
    read(10507, F::FeedPauses),
    read(10508, F::LevelInputs),
    read(10519, F::Stirrers, Width::Low8, since(630)),
    read(10600, F::Ports, Width::Low8, since(602)),
    op(Op::CardsInRow, kCardCodes, since(602)),
    op(Op::QsbList),
    op(Op::SmsAndStation),
};

// The range 0 to 100000 leaves the firmware open, so just the network interface decides.
constexpr Gate kWifi{0, 100000, Need::NetworkInterface};
// Both conditions count: a device with firmware 115 but no network interface skips the level
// control steps.
constexpr Gate wifiSince(int firmware)
{
    return Gate{firmware, 100000, Need::NetworkInterface};
}

// The second illumination block has the descriptor 1158, the first block's 58 plus 1100; the
// channel code in IlluminationPara.cpp adds the same 1100. That block and VazuChannels both carry
// the number 118 and have to change together. The feed pauses are tied to the family Vazu itself,
// not to the network interface.
const Step kVazu[] = {
    whole(10626, F::NetworkModule, kWifi),
    desc(1044, B::LevelControls, wifiSince(115)),
    desc(1055, B::LevelInputs, wifiSince(115)),
    desc(10070, B::LevelStates, wifiSince(115)),
    desc(10074, B::LevelInputStates, wifiSince(115)),
    whole(10503, F::LevelControls, wifiSince(115)),
    whole(10508, F::LevelInputs, wifiSince(115)),
    desc(10450, B::FeederStatus, wifiSince(119)),
    desc(686, B::Feeders, wifiSince(119)),
    desc(750, B::FeedPauses, Gate{119, 100000, Need::FamilyVazu}),
    desc(554, B::Timers),
    desc(25, B::Sensors),
    desc(10000, B::SensorLive),
    desc(10250, B::SensorLive2),
    desc(58, B::Illumination),
    desc(1158, B::Illumination2, since(118)),
    desc(10310, B::IlluminationLive),
    desc(760, B::SwitchOutputs),
    desc(640, B::OneToTen),
    desc(1000, B::CurrentPumps),
    desc(10080, B::CurrentPumpLive),
    desc(982, B::CurrentPumpGroups),
    desc(651, B::VariableIllumination),
    desc(506, B::Reminders),
    op(Op::VazuChannels, 0, {}, 118),
    read(10500, F::Sensors),
    set(F::MeasurementMemory, 250, since(113)),
    read(10501, F::SwitchOutputs),
    read(10502, F::OneToTen),
    whole(10510, F::IlluminationChannels),
    read(10511, F::Reminders),
    read(10512, F::Timers),
    read(10514, F::CurrentPumps),
    read(10516, F::CurrentPumpGroups),
    read(10515, F::VariableIllumination),
    read(10506, F::Maintenance),
    read(10507, F::FeedPauses),
    op(Op::SensorsByCount),
};

// The dosing count and both dosing descriptors stand before DoserPumps, so that they are known
// when it runs. Sensors is set to 1 ahead of AllSensors for the same reason; no sensor count is
// read.
const Step kRaror3[] = {
    op(Op::ShortTimeouts, 0, {}, kOwnShortTimeout),
    whole(10517, F::DosingPumps),
    desc(10, B::DosingPumps),
    desc(10311, B::DosingLive),
    op(Op::DoserPumps),
    desc(828, B::LevelControls),
    desc(826, B::LevelInputs),
    desc(10070, B::LevelStates),
    desc(10074, B::LevelInputStates),
    whole(10503, F::LevelControls),
    whole(10508, F::LevelInputs),
    whole(10512, F::Timers),
    desc(682, B::Timers),
    op(Op::QsbList),
    read(1159, F::QsbAddress, Width::Low16),
    required(742, B::Stirrers),
    required(10200, B::StirrerLive),
    set(F::MeasurementMemory, 250),
    op(Op::WlanModule, kWlanByte),
    set(F::Sensors, 1),
    op(Op::AllSensors),
};

// Much the same steps as kRaror3 with other parameter numbers, spread over firmware levels: level
// control and timers from 109, the QSB list from 110, stirrers from 116, their live values from
// 120, the WLAN module from 135. Firmware 118 thus gets stirrers without live values. Below 135
// WlanModule is set to 0, so the field has a defined value on both sides of the gate.
const Step kRaror2[] = {
    op(Op::ShortTimeouts, 0, {}, kOwnShortTimeout),
    whole(10517, F::DosingPumps),
    desc(10, B::DosingPumps),
    desc(10311, B::DosingLive),
    op(Op::DoserPumps),
    desc(588, B::LevelControls, since(109)),
    desc(584, B::LevelInputs, since(109)),
    desc(10070, B::LevelStates, since(109)),
    desc(10074, B::LevelInputStates, since(109)),
    whole(10503, F::LevelControls, since(109)),
    whole(10508, F::LevelInputs, since(109)),
    whole(10512, F::Timers, since(109)),
    desc(458, B::Timers, since(109)),
    op(Op::QsbList, 0, since(110)),
    read(823, F::QsbAddress, Width::Low16, since(110)),
    required(500, B::Stirrers, since(116)),
    required(10200, B::StirrerLive, since(120)),
    set(F::MeasurementMemory, 250, since(135)),
    op(Op::WlanModule, kWlanByte, since(135)),
    set(F::WlanModule, 0, below(135)),
    set(F::Sensors, 1),
    op(Op::AllSensors),
};

// Asks the device for no descriptor and no count, as the layout is fixed.
const Step kKelvraKV6[] = {
    fixed(10, B::Illumination, kKelvraLayout),
};

// Firmware below 109 gets the KV6's fixed layout in place of the descriptor, so Illumination is
// described in either case before Channels runs.
const Step kKelvraKV7[] = {
    whole(10116, F::NetworkModule),
    desc(10, B::Illumination, since(109)),
    desc(10270, B::MaintenanceLive, since(109)),
    desc(1200, B::LightScenes, since(109)),
    desc(10350, B::IlluminationLive, since(109)),
    fixed(10, B::Illumination, kKelvraLayout, below(109)),
    op(Op::Channels),
};

} // namespace

// These accessors return views of static tables, so a span stays valid for the whole run and may
// be kept.
std::span<const Step> vantorix4Plan()
{
    return kVantorix4;
}
std::span<const Step> vantorix3Plan()
{
    return kVantorix3;
}
std::span<const Step> vazuPlan()
{
    return kVazu;
}
std::span<const Step> raror2Plan()
{
    return kRaror2;
}
std::span<const Step> raror3Plan()
{
    return kRaror3;
}
std::span<const Step> kelvraKV6Plan()
{
    return kKelvraKV6;
}
std::span<const Step> kelvraKV7Plan()
{
    return kKelvraKV7;
}

} // namespace model
