/*
 * Runs a family's list of steps against a connected device and stores the answers in the device
 * object. The entry point walks the list, skips steps whose gate is closed and hands the others to
 * one switch, which either stores a single value or calls a helper that reads a whole group of
 * elements. Steps share state only through the device: descriptors and counts stored by one step
 * set how much a later one reads, so the order of a plan matters. Nothing is rolled back when a
 * step fails.
 */
#include "model/Readout.h"

#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"

#include <algorithm>

using devlink::BusCode;

namespace model {
namespace {

constexpr std::uint16_t kAccessoryCount = 10800;
constexpr std::uint16_t kAccessoryRecord = 10801;
constexpr std::uint16_t kSelectAccessory = 10805;
constexpr std::uint16_t kNetworkModule = 10626;
constexpr std::uint16_t kTypeCode = 2;
constexpr int kStationType = 10;
constexpr int kSmsModule = 4;
constexpr int kSmsModule3 = 16;
// The accessory bus numbers its entries with a byte.
constexpr int kMaxAccessories = 255;
// Upper limit for the channels of both Vazu blocks together, not for each block.
constexpr int kMaxChannels = 32;

// Stores one value in the device or its capacity record. Byte and 16-bit targets keep only their
// low bits whatever width the step asked for, so 0x1FF for the WLAN module is stored as 0xFF.
void assign(CQorDevice& d, Field field, std::int64_t v)
{
    Capacity& c = d.capacity;
    const int i = static_cast<int>(v);
    switch (field) {
    case Field::NetworkModule:
        d.networkModuleFirmware = i;
        break;
    case Field::QsbAddress:
        d.qsbAddress = static_cast<std::uint16_t>(v);
        break;
    case Field::FlowSensorBits:
        d.flowSensorBits = static_cast<std::uint16_t>(v);
        break;
    case Field::WlanModule:
        d.wlanModulePresent = static_cast<std::uint8_t>(v);
        break;
    case Field::MeasurementMemory:
        d.measurementMemorySize = i;
        break;
    case Field::IlluminationChannels:
        c.illuminationChannels = i;
        break;
    case Field::MaxLightPoints:
        c.maxLightPoints = i;
        break;
    case Field::VariableIllumination:
        c.variableIllumination = i;
        break;
    case Field::Reminders:
        c.reminders = i;
        break;
    case Field::Timers:
        c.timers = i;
        break;
    case Field::ProgLogic:
        c.progLogic = i;
        break;
    case Field::CurrentPumps:
        c.currentPumps = i;
        break;
    case Field::LevelControls:
        c.levelControls = i;
        break;
    case Field::LevelInputs:
        c.levelInputs = i;
        break;
    case Field::FlowSensorAlarms:
        c.flowSensorAlarms = i;
        break;
    case Field::Ports:
        c.ports = i;
        break;
    case Field::Sensors:
        c.sensors = i;
        break;
    case Field::SwitchOutputs:
        c.switchOutputs = i;
        break;
    case Field::OneToTen:
        c.oneToTen = i;
        break;
    case Field::DosingPumps:
        c.dosingPumps = i;
        break;
    case Field::DynamicSetpoints:
        c.dynamicSetpoints = i;
        break;
    case Field::Count10504:
        c.count10504 = i;
        break;
    case Field::DigitalInputs:
        c.digitalInputs = i;
        break;
    case Field::CurrentPumpGroups:
        c.currentPumpGroups = i;
        break;
    case Field::Maintenance:
        c.maintenance = i;
        break;
    case Field::FeedPauses:
        c.feedPauses = i;
        break;
    case Field::Stirrers:
        c.stirrers = i;
        break;
    }
}

// Drops the fraction first, then masks. 0x1234 becomes 0x34 with Low8, and -1 becomes 65535 with
// Low16; Whole keeps the sign.
std::int64_t narrow(double value, Width width)
{
    const auto v = static_cast<std::int64_t>(value);
    switch (width) {
    case Width::Low8:
        return v & 0xFF;
    case Width::Low16:
        return v & 0xFFFF;
    case Width::Whole:
        break;
    }
    return v;
}

// The firmware range includes since and excludes below. Two steps that share a limit, one with
// below = 200 and one with since = 200, therefore never both run: 199 takes the first and 200 the
// second.
bool gateOpen(const CQorDevice& d, const Gate& g)
{
    if (d.firmware < g.since || d.firmware >= g.below)
        return false;
    switch (g.need) {
    case Need::Any:
        return true;
    case Need::NetworkInterface:
        return d.HasNetworkInterface();
    case Need::NoNetworkInterface:
        return !d.HasNetworkInterface();
    case Need::FamilyVazu:
        return d.family() == Family::Vazu;
    }
    return true;
}

// After a sensor read: its kind record, the kind's counter and the default name.
void nameSensor(CQorDevice& d, CSensor& s)
{
    // Kind 0 leaves the record and the default name as they were and uses up no number.
    if (s.sensorKind == 0)
        return;
    s.kindRecord = FindSensorKind(s.sensorKind).record;
    QString name = GetSensorKindName(s.sensorKind);
    // The counters cover kinds 0 to 11; other kinds are named without a number.
    if (s.sensorKind < CQorDevice::kSensorKindCounters) {
        // Counting up before use makes the first sensor of a kind number 1 when its counter starts
        // at zero. Numbers follow the order of the sensor slots, because the sensors are read in
        // that order.
        const int n = ++d.sensorKindCounters[s.sensorKind];
        name += QLatin1Char(' ') + devlink::FormatNumber(n, 0, false);
    }
    s.defaultName = name;
}

bool readSensors(CQorDevice& d, int count)
{
    // The count comes from the device, so it is held to the size of the sensor array; a negative
    // count reads nothing.
    const int n = std::clamp(count, 0, CQorDevice::kSensors);
    for (int i = 0; i < n; ++i) {
        CSensor& s = d.sensors[i];
        // Number and owner must be set before the read, which uses both to find the sensor's
        // parameters. The read is forced so that settings from an earlier read-out are not kept.
        s.index = static_cast<std::uint8_t>(i);
        s.device = &d;
        if (!s.Read(true))
            return false;
        nameSensor(d, s);
    }
    return true;
}

// Shared by both pump types. The span's size limits the count, and the first pump that fails ends
// the loop, leaving the later ones unread.
template <typename Pump>
bool readPumps(CQorDevice& d, std::span<Pump> pumps, int count)
{
    const int n = std::clamp(count, 0, static_cast<int>(pumps.size()));
    for (int i = 0; i < n; ++i) {
        Pump& p = pumps[i];
        p.index = static_cast<std::uint8_t>(i);
        p.device = &d;
        if (!p.Read())
            return false;
    }
    // The user's texts come with the descriptions, loaded after the read-out.
    return true;
}

bool readChannels(CQorDevice& d)
{
    // Fills only channels that already exist: the list is never grown here, so its size must be
    // set beforehand. The Vazu variant below builds its list instead.
    const int n = std::min(d.block(Block::Illumination).elementCount(), static_cast<int>(d.channels.size()));
    for (int j = 0; j < n; ++j) {
        d.channels[j].index = static_cast<std::uint8_t>(j);
        d.channels[j].device = &d;
        if (!d.channels[j].Read(true, CIlluminationPara::All))
            return false;
    }
    return true;
}

// Rebuilds the list from one or two illumination blocks. The step's value is the firmware from
// which the second block is read as well. A failure keeps the channels appended up to then.
bool readVazuChannels(CQorDevice& d, const Step& step)
{
    d.channels.clear();
    const auto appendFrom = [&d](int count) {
        for (int j = 0; j < count && static_cast<int>(d.channels.size()) < kMaxChannels; ++j) {
            CIlluminationPara work;
            // The number is the position in the joined list, so it runs on across the blocks: with
            // 6 channels in the first block, the second one starts at number 6.
            work.index = static_cast<std::uint8_t>(d.channels.size());
            work.device = &d;
            if (!work.Read(true, CIlluminationPara::All))
                return false;
            d.channels.push_back(work);
        }
        return true;
    };
    if (!appendFrom(d.block(Block::Illumination).elementCount()))
        return false;
    if (d.firmware >= step.value && !appendFrom(d.block(Block::Illumination2).elementCount()))
        return false;
    return true;
}

// Stores the low byte of the answer as the code of slot m. There is no range check here; the
// callers limit m to the number of slots.
bool readCard(CQorDevice& d, int m, std::uint16_t number)
{
    const auto r = d.readValue(Parameter::device(number));
    if (!r)
        return false;
    d.portSlotCodes[m] = static_cast<std::uint8_t>(static_cast<std::int64_t>(r.value) & 0xFF);
    return true;
}

bool readQsbList(CQorDevice& d)
{
    // Cleared before the first request, so a failed read leaves an empty or partial list and no
    // entries from an earlier one.
    d.qsbDevices.clear();
    const auto count = d.readValue(Parameter::device(kAccessoryCount));
    if (!count)
        return false;
    // The count is cut to 16 bits before the limit is applied, so 300 reported entries give 255
    // passes.
    const int n =
        std::min(static_cast<int>(static_cast<std::int64_t>(count.value) & 0xFFFF), kMaxAccessories);
    for (int c = 0; c < n; ++c) {
        // The record is read through one fixed parameter, and the entry written here decides which
        // record it returns. The write must therefore come before each read and must succeed.
        if (d.write(Parameter::device(kSelectAccessory), c) != BusCode::Ok)
            return false;
        const auto raw = d.readBytes(Parameter::device(kAccessoryRecord));
        if (!raw)
            return false;
        CQSBDeviceEntry entry;
        entry.Decode(raw.value);
        d.qsbDevices.push_back(entry);
    }
    return true;
}

// Looks for the station only when no SMS module was found and the connection runs over TCP. It has
// no result to return: a station that does not answer leaves the flag unchanged and does not end
// the read-out.
void checkSmsStation(CQorDevice& d)
{
    if (d.SupportsSmsModule() && (d.FindQSBDevice(kSmsModule) >= 0 || d.FindQSBDevice(kSmsModule3) >= 0))
        return;
    if (!d.connection() || !d.connection()->isTcp() || !d.bus())
        return;
    d.bus()->SetDeviceAddress(kStationAddress);
    if (d.bus()->ReadValue(kTypeCode, false) == BusCode::Ok) {
        d.noteGoodTraffic();
        if (static_cast<int>(d.GetValue()) == kStationType)
            d.station34 = true;
    }
}

// Carries out one step whose gate has already been tested. False means that the whole read-out
// ends.
bool runStep(CQorDevice& d, const Step& s)
{
    switch (s.op) {
    case Op::Read: {
        const auto r = d.readValue(Parameter::device(s.parameter));
        if (!r)
            return false;
        assign(d, s.field, narrow(r.value, s.width));
        return true;
    }
    case Op::Set:
        assign(d, s.field, s.value);
        return true;
    case Op::Descriptor:
        // Optional descriptors are asked silently: a device without the block
        // is not a communication error.
        return d.askDescriptor(s.block, s.parameter, !s.required) || !s.required;
    // Sets the layout without asking the device. A value of 0x0A0208 gives 8 per bank, 2 banks and
    // a stride of 10.
    case Op::FixDescriptor: {
        BlockDescriptor& b = d.block(s.block);
        b.baseParameter = s.parameter;
        b.perBank = static_cast<std::uint8_t>(s.value & 0xFF);
        b.banks = static_cast<std::uint8_t>((s.value >> 8) & 0xFF);
        b.stride = static_cast<std::uint8_t>((s.value >> 16) & 0xFF);
        b.valid = true;
        return true;
    }
    // Needs an earlier step that filled the block's descriptor, as the count is worked out from
    // it.
    case Op::CountFromBlock:
        assign(d, s.field, d.block(s.block).elementCount());
        return true;
    // Changes the bank count alone; the block's other numbers stay as an earlier step left them.
    // The model is not checked here, so the plan's gate has to do it.
    case Op::TwoFlowBanks:
        d.block(Block::FlowSensors).banks = 2;
        return true;
    case Op::Sensors:
        return readSensors(d, d.block(Block::Sensors).elementCount());
    // Relies on a sensor count stored by an earlier step, where the case above takes it from the
    // block.
    case Op::SensorsByCount:
        return readSensors(d, d.capacity.sensors);
    case Op::AllSensors:
        return readSensors(d, CQorDevice::kSensors);
    case Op::ControllerPumps:
        return readPumps<CDosingPumpPara>(d, d.dosingPumps, d.block(Block::DosingPumps).elementCount());
    case Op::DoserPumps:
        return readPumps<CQorDoser2DosingPumpPara>(
            d, std::span<CQorDoser2DosingPumpPara>(d.doserPumps.data(), CQorDevice::kDoserPumps),
            d.capacity.dosingPumps);
    case Op::Channels:
        return readChannels(d);
    case Op::VazuChannels:
        return readVazuChannels(d, s);
    case Op::CardsByDescriptor: {
        // The result is not tested: the element count alone decides how many cards are read, and a
        // count of zero ends the step with success.
        d.askDescriptor(Block::ExpansionCards, s.parameter, true);
        const int n = std::min(d.block(Block::ExpansionCards).elementCount(), CQorDevice::kPortSlots);
        for (int m = 0; m < n; ++m) {
            const auto off = d.elementOffset(Block::ExpansionCards, m);
            // The element's offset is added to the parameter that the descriptor was asked at. An
            // element without an offset ends the read-out.
            if (!off || !readCard(d, m, static_cast<std::uint16_t>(s.parameter + *off)))
                return false;
        }
        return true;
    }
    // Here the slots lie side by side, so parameter 500 with 3 ports reads 500, 501 and 502.
    case Op::CardsInRow: {
        const int n = std::min(d.capacity.ports, CQorDevice::kPortSlots);
        for (int m = 0; m < n; ++m) {
            if (!readCard(d, m, static_cast<std::uint16_t>(s.parameter + m)))
                return false;
        }
        return true;
    }
    case Op::QsbList:
        return readQsbList(d);
    case Op::SmsAndStation:
        checkSmsStation(d);
        return true;
    case Op::ShortTimeouts:
        // For the rest of the connection; the connection record keeps its own.
        if (d.bus())
            d.bus()->SetAnswerTimeout(platform::Millis(s.value));
        return true;
    case Op::WlanModule: {
        const auto r = d.readValue(Parameter::device(s.parameter));
        if (!r)
            return false;
        d.wlanModulePresent = static_cast<std::uint8_t>(static_cast<std::int64_t>(r.value) & 0xFF);
        // Any value other than 1 ends the step with success and without asking for the module's
        // firmware, which keeps its earlier value.
        if (d.wlanModulePresent != 1)
            return true;
        const auto module = d.readValue(Parameter::device(kNetworkModule));
        if (!module)
            return false;
        d.networkModuleFirmware = static_cast<int>(module.value);
        return true;
    }
    }
    // Reached only by an operation that the switch does not list, which counts as a failure.
    return false;
}

} // namespace

bool runReadout(CQorDevice& device, std::span<const Step> steps)
{
    for (const Step& step : steps) {
        // Tested just before its step and not for the whole list in advance, so a gate sees what
        // earlier steps stored. A skipped step is not a failure, and an empty list succeeds.
        if (!gateOpen(device, step.gate))
            continue;
        if (!runStep(device, step))
            return false;
    }
    return true;
}

} // namespace model
