// What the parameter sets send when they are written, over a real link to the
// simulated device, and a device reached through the network module search.
// The expected frames follow from each family's layout: base, stride, slot.
#include "support/Simulator.h"

#include "link/NetworkModuleSearch.h"
#include "model/QorDoser3.h"
#include "model/Vantorix4.h"
#include "model/VantorixMini.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Progress.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using test::reads;
using test::Simulator;

namespace {

std::string lines(const QStringList& list)
{
    return list.join(QStringLiteral(", ")).toStdString();
}

#define EXPECT_TRACE(actual, expected) EXPECT_EQ(lines(actual), lines(expected))

QString write(int number, qint64 value)
{
    return QStringLiteral("W %1 %2").arg(number).arg(value);
}

QString block(int number, const QByteArray& bytes)
{
    return QStringLiteral("B %1 %2").arg(number).arg(QString::fromLatin1(bytes.toHex()));
}

// A device connected to its own simulator; the trace is marked after the read-out.
template <typename T>
struct Linked
{
    explicit Linked(const QString& name, const QStringList& extra = {}) : sim(name, extra)
    {
        if (!sim.ready())
            return;
        connection = sim.tcpConnection();
        connection.device = &device;
        ok = device.Connect(&connection);
        sim.mark();
    }
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    Simulator sim;
    T device;
    devlink::CConnection connection;
    bool ok = false;
};

// The wall clock, except while the network module search listens (it shows
// message 440 as its progress): then its five seconds pass at no cost, and the
// first of them not before the simulator has answered the search, however
// long it takes to. So the answer is always in before the search looks.
class SearchClock final : public platform::IClock, public platform::IProgress
{
public:
    explicit SearchClock(const Simulator& sim) : m_sim(sim) {}

    [[nodiscard]] platform::TimePoint now() const override { return m_real.now() + m_skipped; }
    [[nodiscard]] QDateTime localNow() const override { return m_real.localNow(); }
    void sleepFor(platform::Millis d) override
    {
        if (!m_searching) {
            m_real.sleepFor(d);
            return;
        }
        if (!m_answered)
            m_answered = waitForTheAnswer();
        m_skipped += d;
    }
    [[nodiscard]] bool isVirtual() const override { return m_searching; }

    void begin(int id, const QString&, int) override { m_searching = id == 440; }
    void setPosition(int) override {}
    void end() override { m_searching = false; }

    [[nodiscard]] bool answered() const { return m_answered; }

private:
    // The answer datagram waits in the search's socket without any event
    // being delivered; the simulator notes in its trace that it was sent.
    bool waitForTheAnswer() const
    {
        using namespace std::chrono_literals;
        // Only so that a simulator that never answers fails the test instead of hanging it.
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (!m_sim.trace().contains(QStringLiteral("SEARCH"))) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    const Simulator& m_sim;
    platform::SystemClock m_real;
    platform::Millis m_skipped{0};
    bool m_searching = false;
    bool m_answered = false;
};

} // namespace

// A TCP connection with the address "0.0.0.0" searches the network and
// connects to the one module that answered.
TEST(DeviceWrite, AConnectionWithoutAddressIsReachedThroughTheModuleSearch)
{
    Simulator sim(QStringLiteral("vantorix4"), {QStringLiteral("--search-port"), QStringLiteral("0")});
    ASSERT_TRUE(sim.ready()) << sim.error().toStdString();
    ASSERT_GT(sim.searchPort(), 0);
    devlink::SetModuleSearchTarget(QHostAddress::LocalHost, static_cast<std::uint16_t>(sim.searchPort()));
    SearchClock clock(sim);
    platform::ScopedClock scopedClock(clock);
    platform::ScopedProgress scopedProgress(clock);
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scopedPrompt(prompt);

    devlink::CConnection connection = sim.tcpConnection();
    connection.ipAddress = QStringLiteral("0.0.0.0");
    CVantorix4 device;
    connection.device = &device;
    const bool ok = device.Connect(&connection);
    devlink::SetModuleSearchTarget(QHostAddress(), 0);

    ASSERT_TRUE(clock.answered()) << "the simulator answered the search";
    ASSERT_TRUE(ok) << lines(sim.trace());
    // One module answered: it is taken without asking.
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(device.typeCode, 23);
    EXPECT_TRACE(sim.trace().mid(0, 3), QStringList{QStringLiteral("SEARCH")} + reads({2, 6}));
    // The record keeps asking the network next time.
    EXPECT_EQ(connection.ipAddress, QStringLiteral("0.0.0.0"));
}

// The user's pump descriptions are loaded after the read-out and reach the
// pumps all the same.
TEST(DeviceWrite, PumpDescriptionsReachThePumpsAfterLoading)
{
    Simulator sim(QStringLiteral("raror3"));
    ASSERT_TRUE(sim.ready());
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped(prompt);
    // Connect once to learn the serial number that names the folder.
    CQorDoser3 probe;
    devlink::CConnection first = sim.tcpConnection();
    first.device = &probe;
    ASSERT_TRUE(probe.Connect(&first));
    const QString folder = probe.GetDataFolder();
    probe.Disconnect();
    QFile file(QDir(folder).filePath(QStringLiteral("DosingPumpDescriptions.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Kalium\r\nMagnesium\r\n");
    file.close();

    CQorDoser3 device;
    devlink::CConnection connection = sim.tcpConnection();
    connection.device = &device;
    ASSERT_TRUE(device.Connect(&connection));
    EXPECT_EQ(device.doserPumps[0].description, QStringLiteral("Kalium"));
    EXPECT_EQ(device.doserPumps[1].description, QStringLiteral("Magnesium"));
    EXPECT_TRUE(device.doserPumps[2].description.isEmpty());
    QFile::remove(file.fileName());
}

// A sensor writes its option byte and flag word to its own slots: sensor 1 of
// a Vantorix 4 lies one stride of 26 above base 25, so slots 27 and 21 are 53 and 47.
TEST(DeviceWrite, SensorSettingsGoToTheSensorsSlots)
{
    Linked<CVantorix4> l(QStringLiteral("vantorix4"));
    ASSERT_TRUE(l.ok) << l.sim.error().toStdString();
    CSensor& s = l.device.sensors[1];
    s.optionFlag = true;
    s.shownValue = 2;
    s.flagBits = 0x3F;
    EXPECT_TRUE(s.WriteOptionByte());
    EXPECT_EQ(s.WriteFlagWord(), devlink::BusCode::Ok);
    EXPECT_TRACE(l.sim.traceSinceMark(), (QStringList{write(53, 130), write(47, 0x0F03)}));
}

// Controller pumps: word A at d + 480 and word B at d + 505, packed as the
// device holds them; pump 1 lies one stride of 26 on.
TEST(DeviceWrite, ControllerPumpWritesItsPackedWords)
{
    Linked<CVantorix4> l(QStringLiteral("vantorix4"));
    ASSERT_TRUE(l.ok);
    CDosingPumpPara& p = l.device.dosingPumps[1];
    // Three doses a day in mode 2; the dosings recorded at speed 0.
    p.wordA = 3 | 2 << 9;
    p.wordB = 1 << 2;
    EXPECT_TRUE(p.Write());
    // Doses in bits 8-15, mode in 4-6; the speed goes inverted into bits 3-12.
    EXPECT_TRACE(l.sim.writesSinceMark(), (QStringList{write(506, 0x0320), write(531, 0x3FF8)}));
}

// Raror pumps reach their words through the generic map: on a Raror 3 word A
// at d + 10, word B at d + 44, the mode byte at d + 43; pump 1 is d = 35.
TEST(DeviceWrite, RarorPumpWritesSettingsAndModeByte)
{
    Linked<CQorDoser3> l(QStringLiteral("raror3"));
    ASSERT_TRUE(l.ok);
    CQorDoser2DosingPumpPara& p = l.device.doserPumps[1];
    p.wordA = 3 | 2 << 9;
    p.wordB = 1 << 2;
    p.modeByte = 0xC1;
    EXPECT_TRUE(p.WriteSettings());
    EXPECT_TRUE(p.WriteMode());
    // Mode byte: bit 0 to device bit 7, bits 6-7 to device bits 0-1.
    EXPECT_TRACE(l.sim.writesSinceMark(),
                 (QStringList{write(45, 0x0320), write(79, 0x3FF8), write(78, 0x83)}));
}

// A Raror 2 below firmware 125 has no word B: only word A is sent.
TEST(DeviceWrite, OldRarorTwoSendsNoWordB)
{
    Linked<CQorDoser2> l(QStringLiteral("raror2"), {QStringLiteral("--firmware"), QStringLiteral("124")});
    ASSERT_TRUE(l.ok) << lines(l.sim.trace());
    CQorDoser2DosingPumpPara& p = l.device.doserPumps[0];
    p.wordA = 3 | 2 << 9;
    p.wordB = 1 << 2;
    EXPECT_TRUE(p.WriteSettings());
    EXPECT_TRACE(l.sim.writesSinceMark(), (QStringList{write(10, 0x0320)}));
}

namespace {

// Two points, simulation options, a light source, lamp data, time shifts and a copied curve.
void shape(CIlluminationPara& ch)
{
    ch.dimmable = true;
    ch.copyCurve = true;
    ch.copySource = 4;
    ch.modeBit1 = false;
    ch.tempLightReduction = false;
    ch.multichannel = false;
    ch.pointCount = 2;
    ch.times = {600, 1200};
    ch.values = {25.45, 0};
    ch.options = 0x03;
    ch.lightSource = 5;
    ch.colour = 0x00FFFFFF;
    ch.efficiency = {true, 2.91};
    ch.description = QStringLiteral("Sump");
    ch.cloudShift = 3;
    ch.curveShift = 100;
    ch.burnInHours = 12;
}

// Copy curve, dimmable, two points.
constexpr int kModeWord = 1 | 8 | 2 << 4;

} // namespace

// A Vantorix 4 channel in the order settings, points, options: the description
// as a block, values rounded to whole percent, the copy source in the value
// slot of the last point (4007 + 2 x 23).
TEST(DeviceWrite, Vantorix4ChannelWritesAllThreeParts)
{
    Linked<CVantorix4> l(QStringLiteral("vantorix4"));
    ASSERT_TRUE(l.ok);
    CIlluminationPara& ch = l.device.channels.at(0);
    shape(ch);
    EXPECT_TRUE(ch.Write(CIlluminationPara::All));
    EXPECT_TRACE(l.sim.writesSinceMark(),
                 (QStringList{write(4002, kModeWord), write(4004, 0xFFFF), write(4005, 0x8000 | 291),
                              block(18032, "Sump"), write(4006, 600), write(4007, 25), write(4008, 1200),
                              write(4009, 0), write(4000, 5 * 256 + 3), write(4003, 3 << 11 | 100),
                              write(4001, 12), write(4053, 4)}));
    EXPECT_EQ(model::ChannelColourTable()[0], 0x00FFFFFFu);

    // Without curve copying the copy source stays where it is.
    l.sim.mark();
    ch.copyCurve = false;
    EXPECT_TRUE(ch.Write(CIlluminationPara::Options));
    EXPECT_TRACE(l.sim.writesSinceMark(),
                 (QStringList{write(4000, 5 * 256 + 3), write(4003, 3 << 11 | 100), write(4001, 12)}));
}

// The Vazu keeps its colour and lamp data per channel (1382 + 2c, 1383 + 2c),
// takes values in tenths and has no description or time shift to write.
TEST(DeviceWrite, VazuChannelWritesItsOwnLayout)
{
    Linked<CVantorixMini> l(QStringLiteral("vazu"));
    ASSERT_TRUE(l.ok);
    CIlluminationPara& ch = l.device.channels.at(1);
    shape(ch);
    const BlockDescriptor& b = l.device.block(model::Block::Illumination);
    ASSERT_TRUE(b.valid);
    const int B = b.stride; // channel 1 of the first bank
    const int last = 62 + 2 * (l.device.capacity.maxLightPoints - 1);
    EXPECT_TRUE(ch.Write(CIlluminationPara::All));
    EXPECT_TRACE(l.sim.writesSinceMark(),
                 (QStringList{write(B + 60, kModeWord), write(1384, 0xFFFF), write(1385, 0x8000 | 291),
                              write(B + 61, 600), write(B + 62, 255), write(B + 63, 1200), write(B + 64, 0),
                              write(B + 58, 5 * 256 + 3), write(B + 59, 12), write(B + last, 4)}));
}

// A refused write ends the channel's write at once: nothing after it is sent
// and the colour table keeps its entry.
TEST(DeviceWrite, ARefusedChannelWriteStopsThere)
{
    Linked<CVantorix4> l(QStringLiteral("vantorix4"),
                         {QStringLiteral("--fault"), QStringLiteral("refuse=4004")});
    ASSERT_TRUE(l.ok);
    model::ChannelColourTable()[0] = 0;
    CIlluminationPara& ch = l.device.channels.at(0);
    shape(ch);
    EXPECT_FALSE(ch.Write(CIlluminationPara::All));
    EXPECT_TRACE(l.sim.writesSinceMark(), (QStringList{write(4002, kModeWord), write(4004, 0xFFFF)}));
    EXPECT_EQ(model::ChannelColourTable()[0], 0u);
}

// The point operations never grow a channel beyond the device's maximum, and
// a column is added to every member or to none.
TEST(DeviceWrite, PointsAndColumnsStayWithinTheMaximum)
{
    CVantorix4 device;
    device.capacity.maxLightPoints = 3;
    device.capacity.illuminationChannels = 3;
    CIlluminationPara& a = device.channels[0];
    a.dimmable = true;
    EXPECT_TRUE(a.AddPoint(900, 50));
    EXPECT_TRUE(a.AddPoint(600, 10));
    EXPECT_TRUE(a.AddPoint(1200, 0));
    EXPECT_FALSE(a.AddPoint(300, 5));
    EXPECT_EQ(a.times, (std::vector<std::uint16_t>{600, 900, 1200}));
    EXPECT_EQ(a.values, (std::vector<double>{10, 50, 0}));

    // As many members as points per channel, each with room: the column goes in.
    CIlluminationGroup group(&device);
    for (int i = 0; i < 3; ++i) {
        device.channels[i].multichannel = true;
        device.channels[i].dimmable = true;
    }
    a.RemovePoint(2);
    ASSERT_TRUE(group.AddColumn(700, {1, 2, 3}));
    EXPECT_EQ(a.times, (std::vector<std::uint16_t>{600, 700, 900}));
    EXPECT_EQ(device.channels[2].values, (std::vector<double>{3}));

    // One full member refuses the column and nothing changes.
    const std::vector<double> before = device.channels[1].values;
    EXPECT_FALSE(group.AddColumn(800, {4, 5, 6}));
    EXPECT_EQ(device.channels[1].values, before);
    EXPECT_EQ(a.pointCount, 3);
}
