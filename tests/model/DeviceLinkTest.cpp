// The device model over real links: each family connects to the simulated
// device over TCP (one also over a pseudo-terminal, one found by probing the
// ports), identifies it and reads its layout. The expected traffic is worked
// out from the protocol of each family, not taken from the program.
#include "Simulator.h"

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
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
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
    EXPECT_EQ(trace.mid(0, 10), identifyTrace(904) + reads({10626, 960}));
    EXPECT_EQ(prompt.askedIds(), std::vector<int>{147});
    EXPECT_EQ(trace.mid(10, 38),
              descriptors({4858, 304,  800,  812,   10070, 10074, 25,    10000, 10250, 4000,
                           10350, 856,  779,  10284, 757,   816,   732,   10080, 10584, 584,
                           10078, 8000, 218,  10270, 4820,  849,   795,   4600,  861,   890,
                           10450, 256,  480,  8200,  10311, 10392, 863,   10710}));
    // Flow-sensor bits, then sensor 0 (slots 25, 21, 27, 32, 15 and the identifier 34)
    // and sensor 1 one stride of 20 further.
    EXPECT_EQ(trace.mid(48, 13), reads({10089, 25, 21, 27, 32, 15, 34, 45, 41, 47, 52, 35, 54}));
    // Pump 0: word A, word B, value 2, value 1, its name; pump 1 a stride of 26 on.
    EXPECT_EQ(sim.traceFrom(QStringLiteral("R 480"), 10),
              reads({480, 505, 502, 501, 18184, 506, 531, 528, 527, 18185}));
    // Channel 0: options word, mode word, colour, efficiency, description, four
    // points, then options word, copy source (last slot: 4005 + 2 x 24), time shift, burn-in.
    EXPECT_EQ(sim.traceFrom(QStringLiteral("R 4000"), 17),
              reads({4000, 4002, 4004, 4005, 18032, 4006, 4007, 4008, 4009, 4010, 4011, 4012, 4013, 4000,
                     4053, 4003, 4001}));
    EXPECT_EQ(sim.traceFrom(QStringLiteral("R 10500"), 21),
              reads({10500, 10501, 10502, 10503, 10517, 10518, 10504, 10505, 10510, 10511, 10512,
                     10513, 10514, 10515, 10516, 10509, 10506, 10507, 10508, 10519, 10600}));
    // Cards by their descriptor, the accessory list entry by entry, and as no SMS
    // module hangs on the bus, the station at address 34 over TCP.
    EXPECT_EQ(tail(trace, 12), reads({30602, 10602, 10603, 10604}) + selectAndRead(3) + reads({2}));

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
    EXPECT_EQ(d.block(model::Block::Sensors).stride, 20);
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
