/*
 * Runs a pair of linked lists that together choose an output's type and index. The first list
 * offers the functions the device supports, followed by its fitted sensors; the second offers
 * instances of a function or the ways a sensor can act. m_entries and m_choices run parallel to
 * the rows of the two lists, so the current row leads straight to its data. Every change in the
 * first list refills the second. type() and index() read the result from the current rows and fall
 * back to the values given at construction.
 */
#include "editors/switching/FunctionChooser.h"

#include "editors/switching/OutputFunctionNames.h"
#include "model/QorDevice.h"

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>
#include <span>

namespace switching {
namespace {

// Supplies a static tr() for the free functions here, which have no QObject class of their own.
// Its context name must match the one in QT_TRANSLATE_NOOP below, or those texts would not be
// found.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FunctionChooser)
};

using model::Family;

// One row of a family's function list: a type (with a fixed instance for
// the water-value entries) and the firmware and model it needs.
struct Row
{
    // An index of -1 leaves the instance to the second list, while 0 or more fixes it. The row
    // {27, 1, 725} therefore means type 27, index 1, from firmware 725 on.
    int type{};
    int index = -1;
    int since = 0;
    bool needsNetwork = false;
};

// The order here is the order in the list. Types 2 to 5 and 11 are absent from all three tables
// because they are reached through the sensor entries.
constexpr Row kVantorix4[] = {{0},  {1},           {17},         {19},         {6},         {8},  {15},
                              {16}, {7},           {9},          {10},         {12},        {13}, {14},
                              {18}, {20, -1, 740}, {28},         {29},         {30},        {31}, {25},
                              {24}, {27, 0, 720},  {26, 0, 720}, {27, 1, 725}, {26, 1, 725}};
constexpr Row kVantorix3[] = {{0},  {1},  {17, -1, 608}, {19, -1, 624}, {6},         {8},  {15}, {16}, {7},
                              {9},  {10}, {12},          {13},          {14},        {18}, {28}, {29}, {30},
                              {31}, {25}, {24, -1, 608}, {27, 0, 643},  {26, 0, 643}};
constexpr Row kVazu[] = {{0},
                         {1},
                         {6, -1, 115, true},
                         {8, -1, 115, true},
                         {15, -1, 115, true},
                         {16, -1, 115, true},
                         {7, -1, 118},
                         {10},
                         {13},
                         {14},
                         {18, -1, 115, true},
                         {28},
                         {29},
                         {30},
                         {31},
                         {25},
                         {24}};

// The sensors a family's lists offer.
int listedSensors(Family family)
{
    switch (family) {
    case Family::Vantorix3:
    case Family::Vantorix4:
        return CQorDevice::kSensors;
    case Family::Vazu:
        return 2;
    default:
        return 0;
    }
}

// Sensors of kind 0 are skipped, so a row's position is not the sensor number; the entry carries
// the number itself. With kinds 1, 0, 8 the entries hold the indexes 0 and 2.
void appendSensors(std::vector<FunctionEntry>& entries, const CQorDevice& device)
{
    for (int s = 0; s < listedSensors(device.family()); ++s)
        if (device.sensors.at(static_cast<std::size_t>(s)).sensorKind != 0)
            entries.push_back({FunctionEntry::Kind::Sensor, 0, s, sensorName(device, s)});
}

// The types for which an instance may be asked; the others always take index 0 or the fixed index
// of their row.
bool hasInstances(int type)
{
    return (type >= 0 && type <= 1) || (type >= 6 && type <= 10) || (type >= 12 && type <= 20);
}

// Shows numbers from 1 but stores indexes from 0: a count of 3 gives "1" to "3" with the indexes 0
// to 2.
std::vector<SecondChoice> numbers(int count, int type)
{
    std::vector<SecondChoice> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.push_back({QString::number(i + 1), type, i});
    return out;
}

// For these types the index is a sensor number, and the type says how the sensor drives the
// output.
bool isSensorType(int type)
{
    return (type >= 2 && type <= 5) || type == 11;
}

} // namespace

std::vector<FunctionEntry> switchFunctionEntries(const CQorDevice& device)
{
    std::span<const Row> rows;
    switch (device.family()) {
    case Family::Vantorix4:
        rows = kVantorix4;
        break;
    case Family::Vantorix3:
        rows = kVantorix3;
        break;
    case Family::Vazu:
        rows = kVazu;
        break;
    default:
        return {};
    }
    std::vector<FunctionEntry> entries;
    for (const Row& r : rows) {
        // Type 20, for example, is left out on a Vantorix 4 with firmware 739 and appears from 740
        // on.
        if (device.firmware < r.since || (r.needsNetwork && !device.HasNetworkInterface()))
            continue;
        // The -1 of a row without a fixed instance is turned into 0 for the name lookup only; the
        // entry itself keeps -1.
        entries.push_back(
            {FunctionEntry::Kind::Function, r.type, r.index, functionName(r.type, std::max(r.index, 0))});
    }
    appendSensors(entries, device);
    return entries;
}

// Serves both as the filter for the first list and as the length of the second, so a listed
// function has at least one instance. Type 2 gives 0 here because it is offered through the
// sensors.
int oneToTenCount(int type, const CQorDevice& device)
{
    const model::Capacity& c = device.capacity;
    switch (type) {
    case 0:
        return c.illuminationChannels;
    case 1:
        return c.currentPumps;
    case 3:
        return c.variableIllumination;
    // The constant-flow outputs: no device reports their block to this program.
    case 4:
        return 0;
    case 5:
        return c.feedPauses;
    default:
        return 0;
    }
}

std::vector<FunctionEntry> oneToTenEntries(const CQorDevice& device)
{
    std::vector<FunctionEntry> entries;
    const std::pair<int, const char*> rows[] = {
        {0, QT_TRANSLATE_NOOP("FunctionChooser", "Beleuchtung")},
        {1, QT_TRANSLATE_NOOP("FunctionChooser", "Pumpe")},
        {3, QT_TRANSLATE_NOOP("FunctionChooser", "Variable Beleuchtung")},
        {4, QT_TRANSLATE_NOOP("FunctionChooser", "Konstanter Durchfluss")},
        {5, QT_TRANSLATE_NOOP("FunctionChooser", "Futterautomat")}};
    for (const auto& [type, text] : rows)
        if (oneToTenCount(type, device) > 0)
            entries.push_back({FunctionEntry::Kind::Function, type, -1, Texts::tr(text)});
    // Added without a count check, so the list has at least this entry on any device.
    entries.push_back({FunctionEntry::Kind::Function, 31, -1, Texts::tr("Immer aus")});
    appendSensors(entries, device);
    return entries;
}

std::vector<SecondChoice> secondChoices(ChooserUse use, const FunctionEntry& entry, const CQorDevice& device)
{
    if (entry.kind == FunctionEntry::Kind::Kept)
        return {};
    if (use == ChooserUse::OneToTen) {
        // A sensor can act in just one way on this kind of output, so type 2 is the only choice.
        if (entry.kind == FunctionEntry::Kind::Sensor)
            return {{Texts::tr("Reglerausgang"), 2, entry.index}};
        if (entry.type >= 16)
            return {};
        return numbers(oneToTenCount(entry.type, device), entry.type);
    }
    if (entry.kind == FunctionEntry::Kind::Sensor) {
        const int kind = device.sensors.at(static_cast<std::size_t>(entry.index)).sensorKind;
        // The sensor's kind decides which types are offered: kind 1 adds types 4 and 11 to the 2,
        // 3 and 5 that the others get. The rows are not sorted by type, which is why the type is
        // stored with each one.
        if (kind == 1)
            return {{Texts::tr("Kühlung"), 2, entry.index},
                    {Texts::tr("Heizung"), 3, entry.index},
                    {Texts::tr("Bodenheizung"), 4, entry.index},
                    {Texts::tr("VTC"), 11, entry.index},
                    {Texts::tr("Alarm"), 5, entry.index}};
        if (kind == 8)
            return {{Texts::tr("Kühlung"), 2, entry.index},
                    {Texts::tr("Heizung"), 3, entry.index},
                    {Texts::tr("Alarm"), 5, entry.index}};
        return {{Texts::tr("Abwärts regeln (senken)"), 2, entry.index},
                {Texts::tr("Aufwärts regeln (heben)"), 3, entry.index},
                {Texts::tr("Alarm"), 5, entry.index}};
    }
    if (entry.index < 0 && hasInstances(entry.type)) {
        // The result is used as the highest index, not as a number of instances: 3 gives four
        // rows. At 0 there is only one instance, so no list is needed and index() returns 0.
        const int last = GetOutputFunctionCount(entry.type, device);
        if (last >= 1)
            return numbers(last + 1, entry.type);
    }
    return {};
}

CFunctionChooser::CFunctionChooser(ChooserUse use, const CQorDevice& device, QComboBox* functions,
                                   QComboBox* second, int type, int index, QObject* parent)
    : QObject(parent), m_use(use), m_device(device), m_functions(functions), m_second(second),
      m_keptType(type), m_keptIndex(index)
{
    m_entries = use == ChooserUse::OneToTen ? oneToTenEntries(device) : switchFunctionEntries(device);
    // The same type number means different things in the two uses: 3 is a sensor type for a switch
    // function but an ordinary function on a 1-10 V output.
    const bool sensorType = use == ChooserUse::OneToTen ? type == 2 : isSensorType(type);
    int selected = -1;
    // Takes the first entry that fits. A sensor is found by its index alone, since its type
    // belongs to the second list. A row with a fixed instance must match in both: type 27 with
    // index 1 finds no row on a Vantorix 4 with firmware 722 and goes on to the kept entry below.
    for (std::size_t i = 0; i < m_entries.size() && selected < 0; ++i) {
        const FunctionEntry& e = m_entries[i];
        if (sensorType ? (e.kind == FunctionEntry::Kind::Sensor && e.index == index)
                       : (e.kind == FunctionEntry::Kind::Function && e.type == type &&
                          (e.index < 0 || e.index == index)))
            selected = static_cast<int>(i);
    }
    if (selected < 0) {
        // Shown as the pages show it, kept as it is unless the user picks another.
        const QString text =
            use == ChooserUse::OneToTen
                ? GetOneToTenFunctionText(static_cast<std::uint16_t>(type | (index << 5)), device)
                : GetOutputFunctionText(type, index, false, device);
        m_entries.push_back({FunctionEntry::Kind::Kept, type, index,
                             text.isEmpty() ? Texts::tr("unbekannt (%1)").arg(type) : text});
        selected = static_cast<int>(m_entries.size()) - 1;
    }
    m_functions->clear();
    for (const FunctionEntry& e : m_entries)
        m_functions->addItem(e.text);
    m_functions->setCurrentIndex(selected);
    fillSecond(type, index);
    // Connected last on purpose. Filling the list changes the current row, and onFunctionChanged()
    // would then reset m_keptIndex and put the second list on its first row.
    connect(m_functions, &QComboBox::currentIndexChanged, this, &CFunctionChooser::onFunctionChanged);
}

// Returns null when no row is selected. The pointer leads into m_entries, which is complete before
// the first call.
const FunctionEntry* CFunctionChooser::currentEntry() const
{
    const int i = m_functions->currentIndex();
    return i >= 0 && i < static_cast<int>(m_entries.size()) ? &m_entries[static_cast<std::size_t>(i)]
                                                            : nullptr;
}

void CFunctionChooser::fillSecond(int type, int index)
{
    m_second->clear();
    const FunctionEntry* entry = currentEntry();
    m_choices = entry ? secondChoices(m_use, *entry, m_device) : std::vector<SecondChoice>{};
    int selected = -1;
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        m_second->addItem(m_choices[i].text);
        // A sensor's choices share one index and differ in type, while a function's choices share
        // one type and differ in index.
        const bool match = entry->kind == FunctionEntry::Kind::Sensor ? m_choices[i].type == type
                                                                      : m_choices[i].index == index;
        if (match && selected < 0)
            selected = static_cast<int>(i);
    }
    // Without a match the first row is taken. onFunctionChanged() uses this by passing type -1 for
    // a sensor.
    selected = std::max(selected, 0);
    if (!m_choices.empty())
        m_second->setCurrentIndex(selected);
    const bool shown =
        !m_choices.empty() || (m_use == ChooserUse::OneToTen && entry &&
                               entry->kind == FunctionEntry::Kind::Function && entry->type < 16);
    m_second->setVisible(shown);
}

void CFunctionChooser::onFunctionChanged()
{
    const FunctionEntry* entry = currentEntry();
    if (entry == nullptr)
        return;
    // A new function starts at its first instance.
    m_keptIndex = entry->kind == FunctionEntry::Kind::Kept ? entry->index : 0;
    fillSecond(entry->kind == FunctionEntry::Kind::Sensor ? -1 : entry->type, 0);
}

// For a sensor the second list supplies the type: sensor index 2 with "Heizung" gives type 3 here
// and 2 from index(). If that list has no current row, type 2 is returned.
int CFunctionChooser::type() const
{
    const FunctionEntry* entry = currentEntry();
    if (entry == nullptr)
        return m_keptType;
    if (entry->kind == FunctionEntry::Kind::Sensor) {
        const int i = m_second->currentIndex();
        return i >= 0 && i < static_cast<int>(m_choices.size()) ? m_choices[static_cast<std::size_t>(i)].type
                                                                : 2;
    }
    return entry->type;
}

// Looks in a fixed order: the entry's own index for kept values and sensors, then the fixed
// instance of a row, then the second list.
int CFunctionChooser::index() const
{
    const FunctionEntry* entry = currentEntry();
    if (entry == nullptr)
        return m_keptIndex;
    switch (entry->kind) {
    case FunctionEntry::Kind::Kept:
    case FunctionEntry::Kind::Sensor:
        return entry->index;
    case FunctionEntry::Kind::Function:
        break;
    }
    if (entry->index >= 0)
        return entry->index;
    const int i = m_second->currentIndex();
    if (!m_choices.empty() && i >= 0 && i < static_cast<int>(m_choices.size()))
        return m_choices[static_cast<std::size_t>(i)].index;
    // "Immer aus" on a 1-10 V output keeps its index; a switch function without a list takes 0.
    return m_use == ChooserUse::OneToTen && entry->type >= 16 ? m_keptIndex : 0;
}

} // namespace switching
