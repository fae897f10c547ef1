// The family documents' navigation tables: what each tree offers for a
// device's firmware, counts, accessories and the program's modes.

#include "controllers/documents/Vantorix4Doc.h"
#include "controllers/documents/VantorixDoc.h"
#include "controllers/documents/VantorixMiniDoc.h"
#include "dosing/documents/QorDoser2Doc.h"
#include "dosing/documents/QorDoser3Doc.h"
#include "lighting/documents/KelvraKV6Doc.h"
#include "lighting/documents/KelvraKV7Doc.h"
#include "shell/NavTreeCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using model::Family;

// Tests the navigation tables without a device: context() describes an imagined one,
// nav::BuildItems turns a document's rows and that context into a flat, ordered list of items, and
// the tests look for page keys in it. Most expectations change one value of the context and build
// again, so that a single condition decides whether an item is there. Two tests go on to
// nav::FillTree, which hangs the flat list into a CNavTreeCtrl under group nodes. Firmware is
// written as version times 100, 610 for 6.10. The defaults here are generous, 32 channels that all
// have colour, so that they hide nothing a test asks for.
nav::Context context(Family family, int firmware)
{
    nav::Context c;
    c.family = family;
    c.firmware = firmware;
    // An upper bound for channel pages: even 200 illumination channels give 32 items. The test
    // that wants just four sets it to 4.
    c.channelObjects = 32;
    // The channel comes in counted from zero and is shown from one: channel 0 with 5 parts reads
    // "Kanal 1/5". The parts figure comes from the rows, so the expected texts check it as well.
    c.channelName = [](int channel, int parts) {
        return QStringLiteral("Kanal %1/%2").arg(channel + 1).arg(parts);
    };
    c.channelHasColour = [](int) { return true; };
    return c;
}

std::vector<nav::Item> items(std::span<const nav::Row> rows, const nav::Context& c)
{
    return nav::BuildItems(rows, c);
}

bool hasKey(const std::vector<nav::Item>& list, int key)
{
    return std::any_of(list.begin(), list.end(), [key](const nav::Item& i) { return i.key == key; });
}

// Keeps the list's order, so that back() is the last page with this key and whole results can be
// compared.
std::vector<nav::Item> withKey(const std::vector<nav::Item>& list, int key)
{
    std::vector<nav::Item> out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                 [key](const nav::Item& i) { return i.key == key; });
    return out;
}

bool hasGroup(const std::vector<nav::Item>& list, const QString& group)
{
    return std::any_of(list.begin(), list.end(), [&](const nav::Item& i) { return i.group == group; });
}

// One firmware gate: a page key of one family, and the last firmware at which the page is still
// missing.
struct Gate
{
    const char* what;
    Family family;
    int key;
    // Storing the last version without the item lets both sides of the gate come from one number:
    // 716 is checked as absent at 716 and present at 717.
    int lastWithout; // the item is missing at this firmware and present at the next
};

TEST(NavigationTree, FirmwareGatesOpenAtTheNextVersion)
{
    const Gate gates[] = {
        {"V4 Multichannel Setup", Family::Vantorix4, 312, 716},
        {"V4 Licht-Szenarien", Family::Vantorix4, 70, 730},
        {"V4 Qor API", Family::Vantorix4, 314, 730},
        {"V4 Messdaten (datasets)", Family::Vantorix4, 310, 706},
        {"V3 Multichannel Setup", Family::Vantorix3, 64, 639},
        {"V3 Akklimatisierung", Family::Vantorix3, 59, 614},
        {"V3 Saisonale Beleuchtung", Family::Vantorix3, 61, 626},
        {"V3 Dosieren Übersicht", Family::Vantorix3, 56, 607},
        {"V3 Magnetrührwerke", Family::Vantorix3, 60, 623},
        {"V3 Messdaten (datasets)", Family::Vantorix3, 65, 642},
        {"Vazu Multichannel Setup", Family::Vazu, 222, 106},
        {"Vazu Füttern", Family::Vazu, 226, 118},
        {"KV6 Akklimatisierung", Family::KelvraKV6, 8, 117},
        {"KV6 Wartung", Family::KelvraKV6, 7, 117},
        {"KV6 Saisonale Beleuchtung", Family::KelvraKV6, 9, 118},
        {"KV7 Multichannel Setup", Family::KelvraKV7, 71, 108},
        {"KV7 Licht-Szenarien", Family::KelvraKV7, 70, 108},
        {"KV7 Qor API", Family::KelvraKV7, 72, 112},
        {"Raror 2 Magnetrührwerke", Family::Raror2, 206, 115},
        {"Raror 2 Messdaten", Family::Raror2, 208, 134},
    };
    // Picks the table to go with a gate's family. Family::Vazu is served by the default branch, so
    // a gate for a further family needs its own case here, or it would be tested against the rows
    // of CVantorixMiniDoc.
    const auto rowsOf = [](Family f) -> std::span<const nav::Row> {
        switch (f) {
        case Family::Vantorix4:
            return CVantorix4Doc::navigationRows();
        case Family::Vantorix3:
            return CVantorixDoc::navigationRows();
        case Family::KelvraKV6:
            return CKelvraKV6Doc::navigationRows();
        case Family::KelvraKV7:
            return CKelvraKV7Doc::navigationRows();
        case Family::Raror2:
            return CQorDoser2Doc::navigationRows();
        default:
            return CVantorixMiniDoc::navigationRows();
        }
    };
    for (const Gate& g : gates) {
        // Each gate starts from a new context, so nothing set for one family carries over to the
        // next.
        nav::Context c = context(g.family, g.lastWithout);
        c.sensorCount = 1; // the Vazu's measurement data needs sensors
        // Built anew for each firmware, since the item list is a result and does not follow later
        // changes to the context.
        EXPECT_FALSE(hasKey(items(rowsOf(g.family), c), g.key)) << g.what;
        c.firmware = g.lastWithout + 1;
        EXPECT_TRUE(hasKey(items(rowsOf(g.family), c), g.key)) << g.what;
    }
    // The older measurement page stands in below the gate, never beside it.
    EXPECT_TRUE(hasKey(items(CVantorix4Doc::navigationRows(), context(Family::Vantorix4, 706)), 286));
    // 707 is also the first version with key 310 in the table above, so one page leaves on the
    // very step at which the other arrives.
    EXPECT_FALSE(hasKey(items(CVantorix4Doc::navigationRows(), context(Family::Vantorix4, 707)), 286));
    // Flow pumps have an item only up to 6.10; the pump groups take over after it.
    EXPECT_TRUE(hasKey(items(CVantorixDoc::navigationRows(), context(Family::Vantorix3, 610)), 39));
    EXPECT_FALSE(hasKey(items(CVantorixDoc::navigationRows(), context(Family::Vantorix3, 611)), 39));
}

TEST(NavigationTree, TwentyDosingPumpsGetAnOverviewBeforeEachSixteen)
{
    // 743 lies above each of this family's gates in the table above, so the counts alone decide
    // what appears.
    nav::Context c = context(Family::Vantorix4, 743);
    c.dosingPumps = 20;
    const auto list = items(CVantorix4Doc::navigationRows(), c);
    // Finds the first overview; the positions below are counted from it. The check for end() is
    // fatal because the iterator is then moved on.
    auto first = std::find_if(list.begin(), list.end(), [](const nav::Item& i) { return i.key == 304; });
    ASSERT_NE(first, list.end());
    // An item is text, group, page key and an index from zero. For an overview the index is that
    // of its first pump: 0 here, 16 for the second.
    EXPECT_EQ(*first, (nav::Item{"Dosieren Übersicht 1 - 16", "Dosierpumpen", 304, 0}));
    EXPECT_EQ(*(first + 1), (nav::Item{"Dosierpumpe 1", "Dosierpumpen", 305, 0}));
    // One overview and sixteen pumps come before it, so the second overview is 17 places on and
    // pump 17 follows at 18.
    EXPECT_EQ(*(first + 17), (nav::Item{"Dosieren Übersicht 17 - 20", "Dosierpumpen", 304, 16}));
    EXPECT_EQ(*(first + 18), (nav::Item{"Dosierpumpe 17", "Dosierpumpen", 305, 16}));
    // Pumps alone are counted: the overviews have a key of their own, 304.
    EXPECT_EQ(withKey(list, 305).size(), 20u);

    // Without pumps the overview goes as well, and so the whole group.
    c.dosingPumps = 0;
    EXPECT_FALSE(hasGroup(items(CVantorix4Doc::navigationRows(), c), "Dosierpumpen"));
    // The Vantorix 3 keeps its overview without pumps.
    nav::Context v3 = context(Family::Vantorix3, 650);
    EXPECT_EQ(withKey(items(CVantorixDoc::navigationRows(), v3), 56),
              (std::vector<nav::Item>{{"Dosieren Übersicht", "", 56, 0}}));
}

TEST(NavigationTree, AccessoriesBringTheirPages)
{
    nav::Context c = context(Family::Vantorix4, 743);
    auto list = items(CVantorix4Doc::navigationRows(), c);
    // The same keys are looked for before and after the accessories are added, which shows that
    // the accessories bring them and not the firmware.
    for (int key : {300, 301, 303, 311, 313})
        EXPECT_FALSE(hasKey(list, key)) << key;

    // A type may occur twice. The two entries of type 5 must not double the overview, while the
    // pumps are listed one by one.
    c.accessoryTypes = {5, 5, 6, 32, 18};
    list = items(CVantorix4Doc::navigationRows(), c);
    EXPECT_EQ(withKey(list, 300).size(), 1u) << "two VorTech interfaces, one overview";
    const auto pumps = withKey(list, 301);
    // Fatal, as back() needs a list that is not empty. The eleventh pump has index 10.
    ASSERT_EQ(pumps.size(), 11u);
    EXPECT_EQ(pumps.back(), (nav::Item{"VorTech-Pumpe 11", "VorTech Übersicht", 301, 10}));
    for (int key : {303, 311, 313})
        EXPECT_TRUE(hasKey(list, key)) << key;

    // The meters need their firmware too.
    c.firmware = 723;
    list = items(CVantorix4Doc::navigationRows(), c);
    EXPECT_TRUE(hasKey(list, 311));
    EXPECT_FALSE(hasKey(list, 313));
}

TEST(NavigationTree, SensorItemsKeepTheirSlotNumbers)
{
    nav::Context c = context(Family::Vantorix4, 743);
    // The count covers slots and not fitted sensors: of the first three, the second is empty and
    // gives no item, and the fourth, "Temperatur 2", lies beyond the count.
    c.sensorCount = 3;
    c.sensors = {{1, "Temperatur 1"}, {0, ""}, {2, "pH-Wert 1"}, {1, "Temperatur 2"}};
    // The empty slot leaves a gap in the numbering. "pH-Wert 1" is the second item but sits in
    // slot 2 counted from zero, so it keeps index 2 and is shown as 3.
    EXPECT_EQ(withKey(items(CVantorix4Doc::navigationRows(), c), 281),
              (std::vector<nav::Item>{{"Temperatur 1 (Sensorindex = 1)", "Regelung", 281, 0},
                                      {"pH-Wert 1 (Sensorindex = 3)", "Regelung", 281, 2}}));

    // The Vazu counts the sensors of one bank, and shows none without sensors.
    nav::Context vazu = context(Family::Vazu, 120);
    vazu.sensors = c.sensors;
    // A bank of four takes in the whole list, of which one slot is empty.
    vazu.sensorsPerBank = 4;
    EXPECT_TRUE(withKey(items(CVantorixMiniDoc::navigationRows(), vazu), 212).empty());
    vazu.sensorCount = 2;
    // Three items although the count is 2: here the count only has to differ from zero, and the
    // bank decides how many slots are looked at.
    EXPECT_EQ(withKey(items(CVantorixMiniDoc::navigationRows(), vazu), 212).size(), 3u);
}

TEST(NavigationTree, ModesAddAndRemoveTheirItems)
{
    // A table with the page keys that only expert mode shows. Each is checked without the mode and
    // then with it on the same context.
    struct Case
    {
        const char* what;
        std::span<const nav::Row> rows;
        Family family;
        int firmware;
        std::vector<int> expertKeys;
    };
    const Case cases[] = {
        {"Vantorix 4", CVantorix4Doc::navigationRows(), Family::Vantorix4, 743, {36}},
        {"Vantorix 3", CVantorixDoc::navigationRows(), Family::Vantorix3, 650, {36, 31}},
        {"Vazu", CVantorixMiniDoc::navigationRows(), Family::Vazu, 120, {220}},
    };
    for (const Case& k : cases) {
        nav::Context c = context(k.family, k.firmware);
        // Set before the first look, so that an item missing there is missing for want of expert
        // mode and not for want of setpoints.
        c.dynamicSetpoints = 4;
        for (int key : k.expertKeys)
            EXPECT_FALSE(hasKey(items(k.rows, c), key)) << k.what << " " << key;
        c.expertMode = true;
        for (int key : k.expertKeys)
            EXPECT_TRUE(hasKey(items(k.rows, c), key)) << k.what << " " << key;
    }
    nav::Context c = context(Family::Vantorix4, 743);
    c.dynamicSetpoints = 4;
    c.expertMode = true;
    // Four setpoints give indices 0 to 3, while the text counts from one.
    EXPECT_EQ(withKey(items(CVantorix4Doc::navigationRows(), c), 36).back(),
              (nav::Item{"Dynamischer Sollwert 4", "Regelung", 36, 3}));

    const std::span<const nav::Row> all[] = {
        CVantorix4Doc::navigationRows(), CVantorixDoc::navigationRows(), CVantorixMiniDoc::navigationRows(),
        CKelvraKV6Doc::navigationRows(), CKelvraKV7Doc::navigationRows()};
    for (const auto rows : all) {
        // A table whose first row is tied to a family is tried as Family::Vazu, the others as
        // Family::Vantorix4. A wrong family would filter rows out and hide the effect of the mode.
        nav::Context s =
            context(rows.front().onlyFor == Family::None ? Family::Vantorix4 : Family::Vazu, 743);
        EXPECT_FALSE(hasKey(items(rows, s), 80));
        // Service mode is the only thing changed between the two looks at key 80, the item
        // "SWM-Bus".
        s.serviceMode = true;
        EXPECT_TRUE(hasKey(items(rows, s), 80));
    }
}

TEST(NavigationTree, MaintenanceEmailAndSmsFollowTheDevice)
{
    // One context is altered step by step through this test, so each check rests on the values set
    // before it and the order of the steps counts.
    nav::Context c = context(Family::Vantorix4, 713);
    c.maintenance = 2;
    // back() is the second of two programs. From 714 on the same key carries a longer text, so the
    // page stays and only its name changes.
    EXPECT_EQ(withKey(items(CVantorix4Doc::navigationRows(), c), 293).back().text, "Wartung 2");
    c.firmware = 714;
    EXPECT_EQ(withKey(items(CVantorix4Doc::navigationRows(), c), 293).back().text, "Wartung/Stromausfall 2");

    c.networkModuleVersion = 6318;
    EXPECT_FALSE(hasKey(items(CVantorix4Doc::navigationRows(), c), 299));
    c.networkModuleVersion = 6319;
    EXPECT_TRUE(hasKey(items(CVantorix4Doc::navigationRows(), c), 299));
    // Key 299 needs both: the network module still has 6319, and the older firmware alone removes
    // the item.
    c.firmware = 705;
    EXPECT_FALSE(hasKey(items(CVantorix4Doc::navigationRows(), c), 299));

    EXPECT_FALSE(hasKey(items(CVantorix4Doc::navigationRows(), c), 302));
    // The firmware is still 705 here, so the module alone brings key 302.
    c.smsModule = true;
    EXPECT_TRUE(hasKey(items(CVantorix4Doc::navigationRows(), c), 302));
}

TEST(NavigationTree, TheHalvaroEditionShowsOnlyItsLightPages)
{
    nav::Context c = context(Family::Halvaro, 106);
    c.channelObjects = 4;
    // Timers, sensors and the network model are given on purpose: the groups below must stay away
    // although the device has something to put in them.
    c.timers = 8;
    c.sensorCount = 2;
    c.networkModel = true;
    const auto list = items(CVantorixMiniDoc::navigationRows(), c);
    std::vector<int> keys;
    keys.reserve(list.size());
    for (const nav::Item& i : list)
        keys.push_back(i.key);
    // Keys in tree order. The four times 252 are the channels, one for each of the four channel
    // objects.
    EXPECT_EQ(keys, (std::vector<int>{251, 221, 252, 252, 252, 252, 250, 22}));
    EXPECT_EQ(list[2].text, "Kanal 1/7");
    // Looked for by name, as the key list alone says nothing about the groups items belong to.
    for (const char* group : {"Abläufe", "Extras", "Regelung", "System"})
        EXPECT_FALSE(hasGroup(list, group)) << group;
}

TEST(NavigationTree, KelvraChannelsWithoutColourHaveNoPage)
{
    nav::Context c = context(Family::KelvraKV6, 122);
    c.illuminationChannels = 4;
    // Takes the colour from the channel with index 1, the second of four.
    c.channelHasColour = [](int channel) { return channel != 1; };
    const auto channels = withKey(items(CKelvraKV6Doc::navigationRows(), c), 2);
    ASSERT_EQ(channels.size(), 3u);
    // The numbering does not close up: the second item left is channel index 2, shown as "Kanal
    // 3/5".
    EXPECT_EQ(channels[1], (nav::Item{"Kanal 3/5", "Beleuchtung", 2, 2}));
}

TEST(NavigationTree, KelvraTreesListTheirPagesInOrder)
{
    using V = std::vector<nav::Item>;
    const QString light = QStringLiteral("Beleuchtung");
    const QString system = QStringLiteral("System");
    // The two channel items each case expects, to match illuminationChannels = 2 below; only the
    // key differs between the families.
    const auto channels = [&](int key) {
        return V{{"Kanal 1/5", light, key, 0}, {"Kanal 2/5", light, key, 1}};
    };
    // Takes the first part by value and appends to that copy, so each case gets a list of its own
    // with the channels in the middle.
    const auto join = [](V a, const V& b, const V& c) {
        a.insert(a.end(), b.begin(), b.end());
        a.insert(a.end(), c.begin(), c.end());
        return a;
    };
    // One family at one firmware with its complete list. The comparison covers order, text, group,
    // key and index, so a page too many fails as much as one missing.
    struct Case
    {
        const char* what;
        std::span<const nav::Row> rows;
        Family family;
        int firmware;
        V expected;
    };
    const Case cases[] = {
        {"KV6 1.19", CKelvraKV6Doc::navigationRows(), Family::KelvraKV6, 119,
         join({{"Allgemein", "", 1, 0}, {"Lumenweave", light, 3, 0}}, channels(2),
              {{"Simulation", light, 5, 0},
               {"Gewitter", light, 6, 0},
               {"Akklimatisierung", light, 8, 0},
               {"Saisonale Beleuchtung", light, 9, 0},
               {"Energieoptionen", "", 4, 0},
               {"Wartung", "", 7, 0},
               {"SWM-Bus", "", 80, 0}})},
        {"KV6 1.17", CKelvraKV6Doc::navigationRows(), Family::KelvraKV6, 117,
         join({{"Allgemein", "", 1, 0}, {"Lumenweave", light, 3, 0}}, channels(2),
              {{"Simulation", light, 5, 0},
               {"Gewitter", light, 6, 0},
               {"Energieoptionen", "", 4, 0},
               {"SWM-Bus", "", 80, 0}})},
        {"KV7 1.13", CKelvraKV7Doc::navigationRows(), Family::KelvraKV7, 113,
         join({{"Allgemein", "", 10, 0}, {"Multichannel Setup", light, 71, 0}, {"Lumenweave", light, 13, 0}},
              channels(12),
              {{"Licht-Szenarien", light, 70, 0},
               {"Simulation", light, 15, 0},
               {"Gewitter", light, 16, 0},
               {"Akklimatisierung", light, 18, 0},
               {"Saisonale Beleuchtung", light, 19, 0},
               {"Wartung", "", 17, 0},
               {"Kommunikation", system, 11, 0},
               {"Energieoptionen", system, 14, 0},
               {"Qor API", system, 72, 0},
               {"SWM-Bus", "", 80, 0}})},
        // Acclimation, seasonal lighting and maintenance have no firmware gate on the KV7.
        {"KV7 1.00", CKelvraKV7Doc::navigationRows(), Family::KelvraKV7, 100,
         join({{"Allgemein", "", 10, 0}, {"Lumenweave", light, 13, 0}}, channels(12),
              {{"Simulation", light, 15, 0},
               {"Gewitter", light, 16, 0},
               {"Akklimatisierung", light, 18, 0},
               {"Saisonale Beleuchtung", light, 19, 0},
               {"Wartung", "", 17, 0},
               {"Kommunikation", system, 11, 0},
               {"Energieoptionen", system, 14, 0},
               {"SWM-Bus", "", 80, 0}})},
    };
    for (const Case& k : cases) {
        nav::Context c = context(k.family, k.firmware);
        c.illuminationChannels = 2;
        // Brings the "SWM-Bus" item that closes each expected list.
        c.serviceMode = true;
        EXPECT_EQ(items(k.rows, c), k.expected) << k.what;
    }

    // The groups stand where their first item goes.
    nav::Context c = context(Family::KelvraKV7, 113);
    c.illuminationChannels = 2;
    c.serviceMode = true;
    CNavTreeCtrl tree;
    // Builds the tree from the last table again, this time to see the groups as nodes, which the
    // flat list only names.
    nav::FillTree(tree, items(CKelvraKV7Doc::navigationRows(), c));
    QStringList roots;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        roots << tree.topLevelItem(i)->text(0);
    // "Beleuchtung" comes second because "Multichannel Setup" is the second item. "System" comes
    // after "Wartung", since its first item, "Kommunikation", follows that page in the list.
    EXPECT_EQ(roots, (QStringList{"Allgemein", "Beleuchtung", "Wartung", "System", "SWM-Bus"}));
    // Key and index together name one channel: index 1 is "Kanal 2/5".
    QTreeWidgetItem* channel = tree.FindItemByKey(12, 1);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->parent()->text(0), "Beleuchtung");
}

TEST(NavigationTree, CountsFromTheDeviceAreBounded)
{
    nav::Context c = context(Family::Vantorix4, 743);
    // Counts far beyond what a device has must not blow up the tree: 500 pumps end at 32 items,
    // 70000 timers at 256 and 200 channels at 32.
    c.dosingPumps = 500;
    c.timers = 70000;
    c.illuminationChannels = 200; // the device object holds 32
    const auto list = items(CVantorix4Doc::navigationRows(), c);
    EXPECT_EQ(withKey(list, 305).size(), 32u);
    EXPECT_EQ(withKey(list, 288).size(), 256u);
    EXPECT_EQ(withKey(list, 272).size(), 32u);
}

TEST(NavigationTree, FillPutsGroupsAndPageNodesInPlace)
{
    nav::Context c = context(Family::Vantorix4, 743);
    c.timers = 2;
    CNavTreeCtrl tree;
    // Puts the "Nicht verbunden" entry in first, so that the check for it below proves that
    // filling removes what was there.
    tree.ShowNotConnected();
    nav::FillTree(tree, items(CVantorix4Doc::navigationRows(), c));

    QTreeWidgetItem* lighting = tree.FindItemByText("Beleuchtung", tree.topLevelItem(1));
    ASSERT_NE(lighting, nullptr);
    // Zero is the key of a node without a page, so choosing the group must not open one.
    EXPECT_EQ(CNavTreeCtrl::itemKey(lighting), 0) << "a group opens nothing";
    QTreeWidgetItem* system = tree.FindItemByKey(280, 0);
    ASSERT_NE(system, nullptr);
    // Key 280 stands at the top level and has children: a page can be a group's node itself, and
    // then no separate group node is made.
    EXPECT_EQ(system->parent(), nullptr);
    EXPECT_EQ(system->childCount(), 5) << "the page item is the group's node";
    // The second of two timers has index 1, and its text counts from one.
    QTreeWidgetItem* timer = tree.FindItemByKey(288, 1);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->text(0), "Zeitschaltuhr 2");
    EXPECT_EQ(timer->parent()->text(0), "Abläufe");
    EXPECT_EQ(tree.FindItemByText("Nicht verbunden", tree.topLevelItem(0)), nullptr);
    // A new fill starts from an empty tree.
    nav::FillTree(tree, items(CVantorix4Doc::navigationRows(), c));
    // findItems looks at the top level here, where "Allgemein" would stand twice if the second
    // fill added to the first.
    EXPECT_EQ(tree.findItems("Allgemein", Qt::MatchExactly).size(), 1);
}

} // namespace
