#pragma once

// A device's navigation tree as a table.
//
// Each document describes its tree as rows: a text, a group, the page key and
// when the row shows (firmware, mode, accessories, counts). BuildItems turns
// the rows and what the device reported into the items of the tree, without a
// window, so that every gate can be checked on its own; FillTree puts them into
// the tree control. An item's page key and sub-index are what the tree stores
// (key << 16 | sub-index), and what a page is matched by.

#include "model/Family.h"

#include <QString>

#include <climits>
#include <functional>
#include <span>
#include <vector>

class CNavTreeCtrl;
class CQorDevice;

namespace nav {

// How many items a row gives, and how their texts are made.
enum class Items : std::uint8_t
{
    One,              // the row's text
    Numbered,         // "<text> n" for each index below the count
    Channels,         // the channel's display name for each index below the count
    ColouredChannels, // as Channels, for the channels that carry an LED colour only
    Sensors,          // "<name> (Sensorindex = n)" for each used sensor slot below the count
    DosingPumps,      // "<text> n", after an overview item before every sixteenth pump
};

// Which of the device's counts a row repeats over.
enum class Count : std::uint8_t
{
    None,
    IlluminationChannels, // the reported channel count
    ChannelObjects,       // the channels the device object holds
    Timers,
    DosingPumps,
    CurrentPumpGroups,
    Maintenance,
    DynamicSetpoints,
    Sensors,      // the reported sensor count
    SensorBank,   // the sensors per bank of the sensor block
    VorTechPumps, // always eleven
};

// A condition beyond the firmware window.
enum class Need : std::uint8_t
{
    Always,
    ExpertMode,
    ServiceMode,
    Accessory,      // an accessory of one of the row's types on the bus
    SmsModule,      // an SMS module on the bus, or one that answered by itself
    VantorixEmail,  // the network module's version above 6318
    NetworkModel,   // a model with a network interface
    SensorsPresent, // the device reported sensors
};

// Accessory types on the bus that bring pages of their own.
namespace accessory {
inline constexpr int kVorTech = 5;
inline constexpr int kTouchDisplay = 6;
inline constexpr int kKhMeterix = 12;
inline constexpr int kKhMeterixTorsel = 32;
inline constexpr int kIonMeterix = 18;
inline constexpr int kIonMeterixTorsel = 33;
} // namespace accessory

struct Row
{
    const char* text{};  // translated in the context "CNavTreeCtrl"
    const char* group{}; // nullptr: a root item
    int key{};
    Items items = Items::One;
    Count count = Count::None;
    int firmwareAbove = INT_MIN; // shown when the firmware is above this
    int firmwareAtMost = INT_MAX;
    Need need = Need::Always;
    int accessory1 = 0;
    int accessory2 = 0;
    model::Family onlyFor = model::Family::None; // None: every family of the document
    int overviewKey = 0;                         // DosingPumps: the overview items' key
    int channelParts = 0;                        // Channels: which parts of the display name
};

struct SensorSlot
{
    int kind = 0; // 0: no sensor on this input
    QString name;
};

// What the tree is built from: the device as it reported at connection, and
// the program's modes.
struct Context
{
    model::Family family = model::Family::None;
    int firmware = 0;
    bool expertMode = false;
    bool serviceMode = false;
    bool networkModel = false;
    bool smsModule = false;
    int networkModuleVersion = 0;
    std::vector<int> accessoryTypes;
    int illuminationChannels = 0;
    int timers = 0;
    int dosingPumps = 0;
    int currentPumpGroups = 0;
    int maintenance = 0;
    int dynamicSetpoints = 0;
    int sensorCount = 0;
    int sensorsPerBank = 0;
    std::vector<SensorSlot> sensors;
    // The channels the device object holds, with their display names by parts
    // and whether each carries an LED colour.
    int channelObjects = 0;
    std::function<QString(int channel, int parts)> channelName;
    std::function<bool(int channel)> channelHasColour;
};

struct Item
{
    QString text;
    QString group; // empty: a root item
    int key = 0;
    int subIndex = 0;

    bool operator==(const Item&) const = default;
};

// The context of a connected device under the program's current modes.
[[nodiscard]] Context contextOf(const CQorDevice& device, bool expertMode, bool serviceMode);

// The items of a tree, in order.
[[nodiscard]] std::vector<Item> BuildItems(std::span<const Row> rows, const Context& context);

// Empties the tree and adds the items; a group node is made where its first
// item goes, and a page item whose text is a group's is that group's node.
void FillTree(CNavTreeCtrl& tree, const std::vector<Item>& items);

} // namespace nav
