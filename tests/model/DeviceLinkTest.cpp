// The device model over real links: each family connects to the simulated
// device over TCP (one also over a pseudo-terminal, one found by probing the
// ports), identifies it and reads its layout. The expected traffic is worked
// out from the protocol of each family, not taken from the program.
#include "support/Simulator.h"

#include "model/ControllerModel.h"
#include "model/KelvraKV6xxx.h"
#include "model/KelvraKV7xxx.h"
#include "model/QorDoser3.h"
#include "model/Vantorix.h"
#include "model/Vantorix4.h"
#include "model/VantorixMini.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using test::reads;
using test::Simulator;

namespace {

// The engine's open asks type code and serial number; then the device object
// identifies: firmware, type, production date, serial, PIN, settings-reset flag.
QStringList identifyTrace(int pinParameter)
{
    return reads({2, 6, 0, 2, 1, 6, pinParameter, 8});
}

// Descriptor reads: block number + 20000.
QStringList descriptors(std::initializer_list<int> blocks)
{
    QStringList lines;
    for (const int b : blocks)
        lines.append(QStringLiteral("R %1").arg(b + 20000));
    return lines;
}

QStringList selectAndRead(int entries)
{
    QStringList lines = reads({10800});
    for (int c = 0; c < entries; ++c)
        lines << QStringLiteral("W 10805 %1").arg(c) << QStringLiteral("R 10801");
    return lines;
}

// Trace lines as one text, so that a failure shows them readably.
std::string lines(const QStringList& list)
{
    return list.join(QStringLiteral(", ")).toStdString();
}

#define EXPECT_TRACE(actual, expected) EXPECT_EQ(lines(actual), lines(expected))

QStringList tail(const QStringList& all, qsizetype n)
{
    return all.mid(std::max<qsizetype>(0, all.size() - n));
}

struct Connected
{
    std::unique_ptr<CQorDevice> device;
    devlink::CConnection connection;
    bool ok = false;
};

Connected connect(std::unique_ptr<CQorDevice> device, devlink::CConnection connection)
{
    Connected c{std::move(device), std::move(connection)};
    c.connection.device = c.device.get();
    c.ok = c.device->Connect(&c.connection);
    return c;
}

} // namespace

// A Vantorix 4 with a PIN: the whole identification and the layout read.
TEST(DeviceLink, Vantorix4WithPinConnectsOverTcpAndReadsItsLayout)
{
    Simulator sim(QStringLiteral("vantorix4"), {QStringLiteral("--set"), QStringLiteral("904=4711")});
    ASSERT_TRUE(sim.ready()) << sim.error().toStdString();
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped(prompt);
    prompt.typeText(QStringLiteral("4711"));

    Connected c = connect(std::make_unique<CVantorix4>(), sim.tcpConnection());
    if (!c.ok) {
        for (const auto& m : prompt.messages())
            ADD_FAILURE() << m.id << " " << m.text.toStdString();
        ADD_FAILURE() << sim.trace().join(QLatin1Char(',')).toStdString();
    }
    ASSERT_TRUE(c.ok);
    CQorDevice& d = *c.device;
    const QStringList trace = sim.trace();

    // Asked 2, 6, 0, 2, 1, 6, 904, then the PIN, then 8; then the read-out.
    EXPECT_TRACE(trace.mid(0, 10), identifyTrace(904) + reads({10626, 960}));
    EXPECT_EQ(prompt.askedIds(), std::vector<int>{147});
    EXPECT_TRACE(trace.mid(10, 38),
                 descriptors({4858,  304,  800, 812, 10070, 10074, 25,  10000, 10250, 4000,  10350, 856,  779,
                              10284, 757,  816, 732, 10080, 10584, 584, 10078, 8000,  218,   10270, 4820, 849,
                              795,   4600, 861, 890, 10450, 256,   480, 8200,  10311, 10392, 863,   10710}));
    // Flow-sensor bits, then sensor 0 (slots 25, 21, 27, 32, 15 and the identifier 34)
    // and sensor 1 one stride of 26 further.
    EXPECT_TRACE(trace.mid(48, 13), reads({10089, 25, 21, 27, 32, 15, 34, 51, 47, 53, 58, 41, 60}));
    // Pump 0: word A, word B, value 2, value 1, its name; pump 1 a stride of 26 on.
    EXPECT_TRACE(sim.traceFrom(QStringLiteral("R 480"), 10),
                 reads({480, 505, 502, 501, 18184, 506, 531, 528, 527, 18185}));
    // Channel 0: options word, mode word, colour, efficiency, description, four
    // points, then options word, copy source (last slot: 4005 + 2 x 24), time shift, burn-in.
    EXPECT_TRACE(sim.traceFrom(QStringLiteral("R 4000"), 17),
                 reads({4000, 4002, 4004, 4005, 18032, 4006, 4007, 4008, 4009, 4010, 4011, 4012, 4013, 4000,
                        4053, 4003, 4001}));
    EXPECT_TRACE(sim.traceFrom(QStringLiteral("R 10500"), 21),
                 reads({10500, 10501, 10502, 10503, 10517, 10518, 10504, 10505, 10510, 10511, 10512,
                        10513, 10514, 10515, 10516, 10509, 10506, 10507, 10508, 10519, 10600}));
    // Cards by their descriptor, the accessory list entry by entry, and as no SMS
    // module hangs on the bus, the station at address 34 over TCP.
    EXPECT_TRACE(tail(trace, 12), reads({30602, 10602, 10603, 10604}) + selectAndRead(3) + reads({2}));

    EXPECT_EQ(d.firmware, 743);
    EXPECT_EQ(d.typeCode, 23);
    EXPECT_EQ(d.serialNumber, 7119042u);
    EXPECT_EQ(d.productionDate, QDate(2019, 4, 21));
    EXPECT_EQ(d.pin, 4711);
    ASSERT_NE(d.modelRow, nullptr);
    EXPECT_STREQ(d.modelRow->name, "Vantorix 4");
    EXPECT_EQ(d.networkModuleFirmware, 210);
    EXPECT_EQ(d.qsbAddress, 1);
    EXPECT_EQ(d.flowSensorBits, 3);
    EXPECT_EQ(d.measurementMemorySize, 2000);
    EXPECT_EQ(c.connection.deviceTypeCode, 23);

    EXPECT_EQ(d.block(model::Block::Sensors).elementCount(), 32);
    EXPECT_EQ(d.block(model::Block::Sensors).stride, 26);
    EXPECT_EQ(d.capacity.sensors, 32);
    EXPECT_EQ(d.capacity.illuminationChannels, 32);
    EXPECT_EQ(d.capacity.dosingPumps, 16);
    EXPECT_EQ(d.capacity.timers, 24);
    EXPECT_EQ(d.capacity.ports, 3);
    // The stirrer count is parameter 10519, not the stirrer block's 2 x 2.
    EXPECT_EQ(d.capacity.stirrers, 4);

    const struct
    {
        int kind;
        double nominal;
        const char* name;
    } sensors[] = {{2, 8.2, "pH-Wert 1"},
                   {1, 25.5, "Temperatur 1"},
                   {5, 53.0, "Leitwert(S) 1"},
                   {3, 350, "Redox 1"},
                   {1, 25.0, "Temperatur 2"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.sensors[i].sensorKind, sensors[i].kind);
        EXPECT_DOUBLE_EQ(d.sensors[i].nominalValue, sensors[i].nominal);
        EXPECT_EQ(d.sensors[i].defaultName, QString::fromUtf8(sensors[i].name));
        EXPECT_EQ(d.sensors[i].identifier, 4101 + i);
    }
    EXPECT_EQ(d.sensors[5].sensorKind, 0);
    EXPECT_EQ(d.sensorKindCounters[1], 2);

    EXPECT_EQ(d.dosingPumps[0].name, QStringLiteral("Kalzium"));
    EXPECT_DOUBLE_EQ(d.dosingPumps[0].value1, 480);
    EXPECT_DOUBLE_EQ(d.dosingPumps[0].value2, 1000);
    EXPECT_EQ(d.dosingPumps[1].name, QStringLiteral("KH"));

    const CIlluminationPara& ch0 = d.channels.at(0);
    EXPECT_EQ(ch0.description, QStringLiteral("Tageslicht"));
    EXPECT_EQ(ch0.colour, model::rgb(255, 254, 255));
    EXPECT_TRUE(ch0.efficiency.mwPerW);
    EXPECT_NEAR(ch0.efficiency.value, 2.91, 1e-9);
    EXPECT_EQ(ch0.options, 0x03);
    EXPECT_EQ(ch0.lightSource, 0xFF);
    EXPECT_TRUE(ch0.dimmable);
    EXPECT_EQ(ch0.pointCount, 4);
    EXPECT_EQ(ch0.times, (std::vector<std::uint16_t>{600, 690, 1140, 1230}));
    EXPECT_EQ(ch0.values, (std::vector<double>{0, 100, 100, 0}));

    EXPECT_EQ(d.portKinds(), (std::vector<std::uint8_t>{2, 20, 7}));
    ASSERT_EQ(d.qsbDevices.size(), 3u);
    EXPECT_EQ(d.qsbDevices[0].serialNumber, 31118204u);
    EXPECT_EQ(d.qsbDevices[0].type, 17);
    EXPECT_EQ(d.qsbDevices[0].firmwareVersion, 112u);
    EXPECT_EQ(d.qsbDevices[2].busAddress, 260);
    EXPECT_EQ(d.qsbDevices[2].type, 21);
    EXPECT_TRUE(d.station34);
    EXPECT_TRUE(d.isConnected());
}

namespace {

struct Family
{
    const char* device;
    std::function<std::unique_ptr<CQorDevice>()> make;
    int pinParameter;
    QStringList readoutStart; // right after the identification
    QStringList readoutEnd;   // the last requests of the read-out
    std::function<void(const CQorDevice&)> check;
};

template <typename T>
std::function<std::unique_ptr<CQorDevice>()> maker()
{
    return [] { return std::make_unique<T>(); };
}

std::vector<Family> families()
{
    return {
        {"vantorix3", maker<CVantorix>(), 820,
         reads({1826}) + descriptors({474,  927, 783, 10070, 10074, 25,    10000, 10250, 202,  10350, 919,
                                      756,  728, 950, 883,   10080, 865,   790,   10270, 4200, 912,   787,
                                      4050, 936, 426, 642,   988,   10311, 6000,  10710, 7300, 10392}) +
             reads({10089, 25, 21, 27, 32, 15, 7960}),
         reads({10519, 10600, 10602, 10603, 10604}) + selectAndRead(3) + reads({2}),
         [](const CQorDevice& d) {
             EXPECT_EQ(d.typeCode, 12);
             EXPECT_EQ(d.serialNumber, 3052117u);
             EXPECT_EQ(d.productionDate, QDate(2012, 3, 15));
             ASSERT_NE(d.modelRow, nullptr);
             EXPECT_STREQ(d.modelRow->name, "Vantorix 3 Plenor");
             EXPECT_EQ(d.sensors[0].identifier, 3101);
             EXPECT_EQ(d.sensors[2].defaultName, QStringLiteral("Leitwert(S) 1"));
             EXPECT_EQ(d.capacity.dosingPumps, 16);
             EXPECT_EQ(d.portKinds(), (std::vector<std::uint8_t>{2, 21, 7}));
             // Parameter 17900 + c holds the colour as a COLORREF: channel 2 is blue.
             EXPECT_EQ(d.channels.at(1).colour, 0xF66929u);
             EXPECT_EQ(d.channels.at(1).description, QStringLiteral("Blau"));
             EXPECT_EQ(d.qsbDevices.size(), 3u);
             EXPECT_TRUE(d.station34);
         }},
        {"vazu", maker<CVantorixMini>(), 820,
         reads({10626}) + descriptors({1044, 1055, 10070, 10074}) + reads({10503, 10508}) +
             descriptors({10450, 686, 750, 554, 25, 10000, 10250, 58, 1158, 10310, 760, 640, 1000, 10080, 982,
                          651, 506}) +
             // Channel 0: options word, mode word, efficiency, colour, then its points.
             reads({58, 60, 1383, 1382, 61, 62}),
         reads({10500, 10501, 10502, 10510, 10511, 10512, 10514, 10516, 10515, 10506, 10507}) +
             // Sensor 1 one stride of 24 on.
             reads({25, 21, 27, 32, 15, 49, 45, 51, 56, 39}),
         [](const CQorDevice& d) {
             EXPECT_EQ(d.typeCode, 24);
             EXPECT_EQ(d.networkModuleFirmware, 118);
             EXPECT_EQ(d.capacity.levelControls, 2);
             EXPECT_EQ(d.measurementMemorySize, 250);
             // 16 channels of block 58, then 4 of block 1158 numbered 16 to 19.
             ASSERT_EQ(d.channels.size(), 20u);
             EXPECT_EQ(d.channels[16].index, 16);
             EXPECT_EQ(d.capacity.illuminationChannels, 20);
             EXPECT_EQ(d.channels[0].colour, model::rgb(255, 254, 255));
             EXPECT_EQ(d.channels[0].times, (std::vector<std::uint16_t>{600, 690, 1140, 1230}));
             // Tenths of a percent on the device.
             EXPECT_EQ(d.channels[0].values, (std::vector<double>{0, 100, 100, 0}));
             EXPECT_EQ(d.sensors[0].defaultName, QStringLiteral("Temperatur 1"));
             EXPECT_EQ(d.sensors[1].defaultName, QStringLiteral("pH-Wert 1"));
         }},
        {"halvaro", maker<CVantorixMini>(), 820,
         descriptors({554, 25, 10000, 10250, 58, 10310, 760, 640, 1000, 10080, 982, 651, 506}) +
             // No lamp data below firmware 118: the colour comes from the table.
             reads({58, 60, 61, 62}),
         // The sensor settings have no layout on the Halvaro edition: the counts end it.
         reads({10512, 10514, 10516, 10515, 10506, 10507}),
         [](const CQorDevice& d) {
             EXPECT_EQ(d.typeCode, 32);
             EXPECT_EQ(d.firmwareFile, QStringLiteral("Halvaro-ZLC_V106.mhx"));
             EXPECT_EQ(d.shippedFirmware, 106);
             EXPECT_EQ(d.capacity.maxLightPoints, 8);
             EXPECT_EQ(d.channels.size(), 4u);
             EXPECT_EQ(d.capacity.illuminationChannels, 4);
             EXPECT_EQ(d.capacity.sensors, 1);
             EXPECT_EQ(d.sensors[0].sensorKind, 0);
         }},
        {"kv6",
         maker<CKelvraKV6xxx>(),
         4,
         {},
         identifyTrace(4),
         [](const CQorDevice& d) {
             // The KV6 describes nothing: base 10, nine channels 54 apart.
             const BlockDescriptor& b = d.block(model::Block::Illumination);
             EXPECT_TRUE(b.valid);
             EXPECT_EQ(b.baseParameter, 10);
             EXPECT_EQ(b.elementCount(), 9);
             EXPECT_EQ(b.stride, 54);
             EXPECT_EQ(d.channels.size(), 9u);
             EXPECT_FALSE(d.channels[0].settingsRead);
         }},
        {"kv7", maker<CKelvraKV7xxx>(), 4,
         reads({10116}) + descriptors({10, 10270, 1200, 10350}) +
             // Channel 0: mode word, lamp efficiency and light source, four points,
             // options, copy source (11 + 2 x 24).
             reads({11, 10353, 10352, 12, 13, 14, 15, 16, 17, 18, 19, 10, 59}) +
             // Channel 1, one stride of 54 on; its lamp data one live stride of 4 on.
             reads({65, 10357, 10356}),
         // Channel 8 ends it: the one bank's ninth element, so B = 8 x 54 = 432.
         reads({442, 491}),
         [](const CQorDevice& d) {
             EXPECT_EQ(d.typeCode, 104);
             EXPECT_EQ(d.networkModuleFirmware, 105);
             EXPECT_EQ(d.block(model::Block::Illumination).elementCount(), 9);
             EXPECT_TRUE(d.channels[0].settingsRead);
             EXPECT_TRUE(d.channels[8].optionsRead);
             EXPECT_EQ(d.channels[0].lightSource, 12);
             EXPECT_TRUE(d.channels[0].efficiency.mwPerW);
             // Variant 0 of the KV7: channel 0 is cool white.
             EXPECT_EQ(d.channels[0].colour, model::rgb(242, 251, 255));
             EXPECT_EQ(d.channels[0].values, (std::vector<double>{0, 100, 100, 0}));
         }},
        {"raror3", maker<CQorDoser3>(), 4,
         reads({10517}) + descriptors({10, 10311}) +
             // Pump 0: words A and B, mode byte, values 2 and 1 (its name has no number);
             // pump 1 a stride of 35 on.
             reads({10, 44, 43, 40, 39, 45, 79, 78, 75, 74}),
         descriptors({828, 826, 10070, 10074}) + reads({10503, 10508, 10512}) + descriptors({682}) +
             selectAndRead(1) + reads({1159}) + descriptors({742, 10200}) + reads({10131, 10626}),
         [](const CQorDevice& d) {
             EXPECT_EQ(d.typeCode, 59);
             EXPECT_EQ(d.capacity.dosingPumps, 4);
             EXPECT_DOUBLE_EQ(d.doserPumps[0].value1, 450);
             EXPECT_DOUBLE_EQ(d.doserPumps[0].value2, 1000);
             EXPECT_DOUBLE_EQ(d.doserPumps[3].value1, 70);
             EXPECT_TRUE(d.doserPumps[0].name.isEmpty());
             ASSERT_EQ(d.qsbDevices.size(), 1u);
             EXPECT_EQ(d.qsbDevices[0].serialNumber, 174052u);
             EXPECT_EQ(d.qsbDevices[0].type, 39);
             EXPECT_EQ(d.qsbAddress, 1);
             EXPECT_EQ(d.wlanModulePresent, 1);
             EXPECT_EQ(d.networkModuleFirmware, 118);
             EXPECT_EQ(d.measurementMemorySize, 250);
             EXPECT_EQ(d.sensors[0].sensorKind, 0);
             // 1000 ms answer time-outs for the rest of the connection.
             ASSERT_NE(d.bus(), nullptr);
             EXPECT_EQ(d.bus()->AnswerTimeout(), platform::Millis(1000));
             EXPECT_EQ(d.connection()->timeoutMs, 3000);
         }},
        {"raror2", maker<CQorDoser2>(), 4,
         reads({10517}) + descriptors({10, 10311}) + reads({10, 36, 35, 32, 31, 37, 63, 62, 59, 58}),
         descriptors({588, 584, 10070, 10074}) + reads({10503, 10508, 10512}) + descriptors({458}) +
             selectAndRead(1) + reads({823}) + descriptors({500, 10200}) + reads({10131, 10626}) +
             // The Raror 2's first sensor is a temperature sensor: flag word and option byte.
             reads({582, 583}),
         [](const CQorDevice& d) {
             EXPECT_EQ(d.typeCode, 52);
             EXPECT_EQ(d.doserPumps[1].value1, 320);
             ASSERT_EQ(d.qsbDevices.size(), 1u);
             EXPECT_EQ(d.qsbDevices[0].type, 21);
             EXPECT_EQ(d.sensors[0].sensorKind, 1);
             EXPECT_EQ(d.sensors[0].defaultName, QStringLiteral("Temperatur 1"));
             EXPECT_EQ(d.sensors[1].sensorKind, 0);
         }},
    };
}

} // namespace

TEST(DeviceLink, EveryFamilyConnectsOverTcpAndReadsItsLayout)
{
    for (const Family& f : families()) {
        SCOPED_TRACE(f.device);
        Simulator sim(QString::fromLatin1(f.device));
        ASSERT_TRUE(sim.ready()) << sim.error().toStdString();
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scoped(prompt);
        Connected c = connect(f.make(), sim.tcpConnection());
        const QStringList trace = sim.trace();
        EXPECT_TRUE(c.ok) << trace.join(QLatin1Char(',')).toStdString();
        // Without a PIN and with nothing reset, no question is asked.
        EXPECT_TRUE(prompt.asked().empty());
        EXPECT_TRACE(trace.mid(0, 8), identifyTrace(f.pinParameter));
        EXPECT_TRACE(trace.mid(8, f.readoutStart.size()), f.readoutStart);
        if (!f.readoutEnd.isEmpty()) {
            EXPECT_TRACE(tail(trace, f.readoutEnd.size()), f.readoutEnd);
        }
        f.check(*c.device);
    }
}

// The same device object over a pseudo-terminal, once named and once found by
// probing the published ports (COM port 0).
TEST(DeviceLink, SerialLinksNamedAndFoundByProbing)
{
    Simulator sim(QStringLiteral("raror3"), {}, 7);
    ASSERT_TRUE(sim.ready()) << sim.error().toStdString();
    for (const int port : {7, 0}) {
        SCOPED_TRACE(port);
        Connected c = connect(std::make_unique<CQorDoser3>(), Simulator::serialConnection(port));
        ASSERT_TRUE(c.ok);
        EXPECT_EQ(c.device->typeCode, 59);
        EXPECT_EQ(c.device->serialNumber, 6173018u);
        EXPECT_EQ(c.device->capacity.dosingPumps, 4);
        EXPECT_DOUBLE_EQ(c.device->doserPumps[2].value1, 150);
        // The read-out ends with the WLAN module's byte and version.
        EXPECT_TRACE(tail(sim.trace(), 2), reads({10131, 10626}));
        c.device->Disconnect();
    }
}

// Firmware below the family's oldest: message 628 and no read-out; a PIN typed
// wrong or not at all refuses the connection before the settings-reset flag is asked.
TEST(DeviceLink, OldFirmwareAndAWrongPinAreRefused)
{
    {
        Simulator sim(QStringLiteral("vantorix4"), {QStringLiteral("--firmware"), QStringLiteral("699")});
        ASSERT_TRUE(sim.ready());
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scoped(prompt);
        Connected c = connect(std::make_unique<CVantorix4>(), sim.tcpConnection());
        EXPECT_FALSE(c.ok);
        EXPECT_FALSE(c.device->isConnected());
        ASSERT_EQ(prompt.askedIds(), std::vector<int>{628});
        EXPECT_EQ(prompt.messages().at(0).icon, platform::Icon::Error);
        EXPECT_TRUE(prompt.messages().at(0).text.startsWith(
            QStringLiteral("Der angeschlossene Vantorix hat einen zu niedrigen Firmwarestand")));
        EXPECT_TRACE(sim.trace(), identifyTrace(904));
    }
    {
        Simulator sim(QStringLiteral("vantorix4"), {QStringLiteral("--firmware"), QStringLiteral("700")});
        ASSERT_TRUE(sim.ready());
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scoped(prompt);
        EXPECT_TRUE(connect(std::make_unique<CVantorix4>(), sim.tcpConnection()).ok);
        EXPECT_TRUE(prompt.asked().empty());
    }
    for (const std::optional<QString>& typed :
         {std::optional<QString>(QStringLiteral("1234")), std::optional<QString>()}) {
        Simulator sim(QStringLiteral("vantorix3"), {QStringLiteral("--set"), QStringLiteral("820=4711")});
        ASSERT_TRUE(sim.ready());
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scoped(prompt);
        prompt.typeText(typed);
        Connected c = connect(std::make_unique<CVantorix>(), sim.tcpConnection());
        EXPECT_FALSE(c.ok);
        EXPECT_EQ(prompt.askedIds().at(0), 147);
        EXPECT_TRACE(sim.trace(), reads({2, 6, 0, 2, 1, 6, 820}));
    }
}

// A device whose settings were reset asks message 362; Yes writes the flag back to 0.
TEST(DeviceLink, ResetSettingsAreReactivatedOnYes)
{
    for (const platform::Answer answer : {platform::Answer::Yes, platform::Answer::No}) {
        Simulator sim(QStringLiteral("kv6"), {QStringLiteral("--set"), QStringLiteral("8=1")});
        ASSERT_TRUE(sim.ready());
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scoped(prompt);
        prompt.answer(answer);
        Connected c = connect(std::make_unique<CKelvraKV6xxx>(), sim.tcpConnection());
        EXPECT_TRUE(c.ok);
        EXPECT_EQ(prompt.askedIds(), std::vector<int>{362});
        EXPECT_EQ(c.device->settingsReset, 1);
        const QStringList written =
            answer == platform::Answer::Yes ? QStringList{QStringLiteral("W 8 0")} : QStringList();
        EXPECT_TRACE(sim.trace(), identifyTrace(4) + written);
    }
}

// Selecting an accessory writes 10805 on the Vantorix 3, the Raror 2 and the
// Vantorix 4 only; the others (a Raror 3, a Vazu given an entry) select
// without a word on the line. An index outside the list fails and sends nothing.
TEST(DeviceLink, OnlyTheFamiliesThatRouteTheirAccessoriesWriteTheSelection)
{
    const struct
    {
        const char* device;
        std::function<std::unique_ptr<CQorDevice>()> make;
        bool writes;
    } cases[] = {{"vantorix3", maker<CVantorix>(), true},
                 {"vantorix4", maker<CVantorix4>(), true},
                 {"raror2", maker<CQorDoser2>(), true},
                 {"raror3", maker<CQorDoser3>(), false},
                 {"vazu", maker<CVantorixMini>(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        Simulator sim(QString::fromLatin1(c.device));
        ASSERT_TRUE(sim.ready()) << sim.error().toStdString();
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scoped(prompt);
        Connected linked = connect(c.make(), sim.tcpConnection());
        ASSERT_TRUE(linked.ok);
        CQorDevice& d = *linked.device;
        if (d.qsbDevices.empty())
            d.qsbDevices.push_back(CQSBDeviceEntry{174052, 2, 39, 103});
        const auto last = static_cast<int>(d.qsbDevices.size()) - 1;

        sim.mark();
        EXPECT_TRUE(d.SelectQSBDevice(last));
        EXPECT_TRACE(sim.traceSinceMark(),
                     c.writes ? QStringList{QStringLiteral("W 10805 %1").arg(last)} : QStringList());
        sim.mark();
        EXPECT_FALSE(d.SelectQSBDevice(last + 1));
        EXPECT_TRACE(sim.traceSinceMark(), QStringList());
    }
}

TEST(DeviceLink, TextsTravelInWindows1252)
{
    Simulator sim(QStringLiteral("vantorix4"));
    ASSERT_TRUE(sim.ready()) << sim.error().toStdString();
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped(prompt);
    Connected linked = connect(maker<CVantorix4>()(), sim.tcpConnection());
    ASSERT_TRUE(linked.ok);
    CQorDevice& d = *linked.device;
    sim.mark();
    // "€" is 0x80 and "ä" 0xE4 in Windows-1252; a character it lacks goes as "?".
    ASSERT_EQ(d.WriteStringParameter(18204, QStringLiteral("Kalk 5€ ä\u0394"), false, 1),
              devlink::BusCode::Ok);
    const QStringList written = sim.writesSinceMark();
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written.front(), QStringLiteral("B 18204 4b616c6b20358020e43f"));
    ASSERT_EQ(d.ReadParameter(18204, false, 1), devlink::BusCode::Ok);
    EXPECT_EQ(d.GetStringValue(), QStringLiteral("Kalk 5€ ä?"));
}
