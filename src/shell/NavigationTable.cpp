/*
 * Turns table rows into tree items in three steps: contextOf gathers what the device reported,
 * BuildItems passes each row through shows and then addRow, and FillTree puts the result into the
 * control. Items keep the order of the rows. Sub-indexes count from 0 while the texts count from
 * 1. The context's two channel functions point to the device, so a context must not be used after
 * its device is gone.
 */
#include "shell/NavigationTable.h"

#include "shell/NavigationTexts.h"
#include "shell/NavTreeCtrl.h"

#include "model/QorDevice.h"

#include <QCoreApplication>

#include <algorithm>

namespace nav {

namespace {

// A page takes its sub-index as 8 bits: items beyond that would open the wrong element.
constexpr int kMaxSubIndexes = 256;
constexpr int kVorTechPumps = 11;
constexpr int kPumpsPerOverview = 16;
// Above this version the network module carries the controller's own e-mail notifications.
constexpr int kVantorixEmailModule = 6318;

// A null group becomes an empty string, which AddPageItem takes as a root item.
QString translated(const char* text)
{
    return text == nullptr ? QString() : QCoreApplication::translate("CNavTreeCtrl", text);
}

// Gives the number of sub-indexes a row runs over. None counts as 1, and a negative reported count
// ends as 0 and gives no items.
int countOf(const Context& c, Count count)
{
    int n = 0;
    switch (count) {
    case Count::None:
        return 1;
    case Count::IlluminationChannels:
        // The device may report more channels than it holds objects for, and the index is later
        // used to reach such an object. With 12 reported and 8 held, 8 items result.
        n = std::min(c.illuminationChannels, c.channelObjects);
        break;
    case Count::ChannelObjects:
        n = c.channelObjects;
        break;
    case Count::Timers:
        n = c.timers;
        break;
    case Count::DosingPumps:
        n = std::min(c.dosingPumps, CQorDevice::kPumps);
        break;
    case Count::CurrentPumpGroups:
        n = c.currentPumpGroups;
        break;
    case Count::Maintenance:
        n = c.maintenance;
        break;
    case Count::DynamicSetpoints:
        n = c.dynamicSetpoints;
        break;
    case Count::Sensors:
        n = c.sensorCount;
        break;
    case Count::SensorBank:
        n = c.sensorsPerBank;
        break;
    case Count::VorTechPumps:
        return kVorTechPumps;
    }
    // At most 256 items means a highest sub-index of 255, the largest that fits 8 bits.
    return std::clamp(n, 0, kMaxSubIndexes);
}

bool hasAccessory(const Context& c, int type)
{
    // 0 marks an accessory field the row does not use, so it must not match an entry of type 0 on
    // the bus.
    return type != 0 &&
           std::find(c.accessoryTypes.begin(), c.accessoryTypes.end(), type) != c.accessoryTypes.end();
}

// A row has to pass all three gates: family, firmware window and need.
bool shows(const Row& row, const Context& c)
{
    if (row.onlyFor != model::Family::None && row.onlyFor != c.family)
        return false;
    // The lower bound is excluded and the upper one included: with 10 and 20, firmware 10 hides
    // the row and 11 to 20 show it.
    if (c.firmware <= row.firmwareAbove || c.firmware > row.firmwareAtMost)
        return false;
    switch (row.need) {
    case Need::Always:
        return true;
    case Need::ExpertMode:
        return c.expertMode;
    case Need::ServiceMode:
        return c.serviceMode;
    case Need::Accessory:
        return hasAccessory(c, row.accessory1) || hasAccessory(c, row.accessory2);
    case Need::SmsModule:
        return c.smsModule;
    case Need::VantorixEmail:
        return c.networkModuleVersion > kVantorixEmailModule;
    case Need::NetworkModel:
        return c.networkModel;
    case Need::SensorsPresent:
        return c.sensorCount > 0;
    }
    // Reached only by a value outside the enumeration, which hides the row.
    return false;
}

QString numbered(const QString& text, int index)
{
    return text + QLatin1Char(' ') + QString::number(index + 1);
}

void addRow(std::vector<Item>& items, const Row& row, const Context& c)
{
    const QString text = translated(row.text);
    const QString group = translated(row.group);
    const int n = countOf(c, row.count);
    switch (row.items) {
    case Items::One:
        // Gives one item whatever the row's count is.
        items.push_back({text, group, row.key, 0});
        return;
    case Items::Numbered:
        for (int i = 0; i < n; ++i)
            items.push_back({numbered(text, i), group, row.key, i});
        return;
    case Items::ColouredChannels:
    case Items::Channels:
        for (int i = 0; i < n; ++i) {
            // Skipped channels leave gaps in the sub-indexes: if only channels 0 and 2 have a
            // colour, the items carry 0 and 2, so each still opens its own channel. Without a
            // colour function no channel is listed.
            if (row.items == Items::ColouredChannels && (!c.channelHasColour || !c.channelHasColour(i)))
                continue;
            const QString name = c.channelName ? c.channelName(i, row.channelParts) : numbered(text, i);
            items.push_back({name, group, row.key, i});
        }
        return;
    case Items::Sensors:
        for (int i = 0; i < n && i < static_cast<int>(c.sensors.size()); ++i) {
            // An empty slot is skipped without renumbering: after an empty second slot, the third
            // keeps sub-index 2 and shows "Sensorindex = 3".
            if (c.sensors[i].kind == 0)
                continue;
            items.push_back({QCoreApplication::translate("CNavTreeCtrl", "%1 (Sensorindex = %2)")
                                 .arg(c.sensors[i].name)
                                 .arg(i + 1),
                             group, row.key, i});
        }
        return;
    case Items::DosingPumps:
        for (int i = 0; i < n; ++i) {
            // With 20 pumps, overviews come before pump 1 ("1 - 16") and pump 17 ("17 - 20").
            // Their sub-indexes, 0 and 16, are those of the first pump covered.
            if (i % kPumpsPerOverview == 0) {
                const QString overview =
                    translated(text::dosingOverview) +
                    QStringLiteral(" %1 - %2").arg(i + 1).arg(std::min(i + kPumpsPerOverview, n));
                items.push_back({overview, group, row.overviewKey, i});
            }
            items.push_back({numbered(text, i), group, row.key, i});
        }
        return;
    }
}

} // namespace

Context contextOf(const CQorDevice& device, bool expertMode, bool serviceMode)
{
    Context c;
    c.family = device.family();
    c.firmware = device.firmware;
    c.expertMode = expertMode;
    c.serviceMode = serviceMode;
    c.networkModel = device.HasNetworkInterface();
    c.networkModuleVersion = device.networkModuleFirmware;
    // Has to be filled before the SMS test below, which searches this list.
    for (const CQSBDeviceEntry& e : device.qsbDevices)
        c.accessoryTypes.push_back(e.type);
    // A separate SMS module answered at connection, or the bus has one.
    c.smsModule =
        device.station34 || (device.SupportsSmsModule() && (hasAccessory(c, 4) || hasAccessory(c, 16)));
    const model::Capacity& k = device.capacity;
    c.illuminationChannels = k.illuminationChannels;
    c.timers = k.timers;
    c.dosingPumps = k.dosingPumps;
    c.currentPumpGroups = k.currentPumpGroups;
    c.maintenance = k.maintenance;
    c.dynamicSetpoints = k.dynamicSetpoints;
    // Limited to the slots the device object has; a negative report becomes 0, which also fails
    // Need::SensorsPresent.
    c.sensorCount = std::clamp(k.sensors, 0, CQorDevice::kSensors);
    const BlockDescriptor& sensorBlock = device.block(model::Block::Sensors);
    // Without a valid sensor block the count is 0, so rows over SensorBank give no items.
    c.sensorsPerBank = sensorBlock.valid ? std::min<int>(sensorBlock.perBank, CQorDevice::kSensors) : 0;
    // Unused sensors are copied too, because a slot's position in the list is its sub-index.
    for (const CSensor& s : device.sensors)
        c.sensors.push_back({s.sensorKind, s.defaultName});
    c.channelObjects = static_cast<int>(device.channels.size());
    const CQorDevice* d = &device;
    // Names are read when BuildItems asks for them, not here. at() throws for a channel beyond
    // those held, which the limits in countOf prevent.
    c.channelName = [d](int channel, int parts) {
        return d->channels.at(static_cast<std::size_t>(channel))
            .GetDisplayName(static_cast<std::uint16_t>(parts));
    };
    c.channelHasColour = [d](int channel) {
        // GetChannelColourType needs somewhere to put the type; only its return value matters
        // here.
        unsigned colourType = 0;
        return d->GetChannelColourType(channel, colourType);
    };
    return c;
}

std::vector<Item> BuildItems(std::span<const Row> rows, const Context& context)
{
    std::vector<Item> items;
    for (const Row& row : rows) {
        if (shows(row, context))
            addRow(items, row, context);
    }
    return items;
}

void FillTree(CNavTreeCtrl& tree, const std::vector<Item>& items)
{
    // Deselecting first, while the items still exist, makes openSelected see an unselected item
    // and open nothing during the refill.
    tree.clearSelection();
    tree.RemoveAllItems();
    // Numbering is off because BuildItems has already put the numbers into the texts.
    for (const Item& item : items)
        tree.AddPageItem(item.text, item.group, item.key, false, item.subIndex);
}

} // namespace nav
