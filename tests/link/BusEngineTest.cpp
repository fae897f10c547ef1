// The bus engine over real transports: a pseudo-terminal and a loopback TCP
// connection to tiny in-test devices. Frames are compared with literals.
#include "Peers.h"

#include "link/SWMBus.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <QLoggingCategory>

#include <cmath>

using namespace devlink;
using namespace std::chrono_literals;
using test::hex;

namespace {

constexpr const char* kAck = "01 70 51 C2 02 06 03 8F 04";
constexpr const char* kRefusal = "01 70 51 C2 02 15 07 03 A5 04";

// Answers from device 1 to the program, worked out by hand.
// Parameter 2 = 0x42 (type code 0x42), 12 bytes.
constexpr const char* kType42 = "01 70 51 C2 02 42 40 32 34 03 71 04";
// Parameter 6: serial number 0x1234 as 34 33 32 31.
constexpr const char* kSerial1234 = "01 70 51 C2 02 46 34 33 32 31 03 99 04";
// Parameter 0: the value 0x3F 0x3F behind a two-nibble echo.
constexpr const char* kValueMinusOne = "01 70 51 C2 02 40 40 3F 3F 03 87 04";

constexpr const char* kReadZero = "01 51 70 C2 02 40 05 03 CE 04 FF FF";
constexpr const char* kPoll = "01 51 70 C2 04 FF FF";

// The time-out as shipped: an answered exchange never waits for it, and a
// test of silence lets it pass on its own clock.
CConnection serialConnection(int port, int timeoutMs = 3000)
{
    CConnection c;
    c.comPort = port;
    c.timeoutMs = timeoutMs;
    return c;
}

// A device that answers reads of 0, 2 and 6 and acknowledges every write.
QByteArray simpleDevice(const QByteArray& frame)
{
    if (frame == hex(kReadZero))
        return hex(kValueMinusOne);
    if (frame == hex("01 51 70 C2 02 42 05 03 D0 04 FF FF"))
        return hex(kType42);
    if (frame == hex("01 51 70 C2 02 46 05 03 D4 04 FF FF"))
        return hex(kSerial1234);
    if (frame == hex(kPoll))
        return {};
    return hex(kAck);
}

// Time that stands still unless the test moves it. A device that answers does
// so in no time; one that takes longer, or never answers, moves the clock in
// its responder, so a time-out passes when the test says and a response time
// is exactly what the device took. Waits sleep in the event loop until the
// peer's bytes arrive, as with the real clock. So that a wait for an answer
// that never comes fails instead of hanging, the clock runs on by itself once
// a minute of real time has passed.
class StillClock final : public platform::IClock
{
public:
    [[nodiscard]] platform::TimePoint now() const override
    {
        const auto real = std::chrono::steady_clock::now() - m_started;
        return m_now + (real > kGuard ? real - kGuard : std::chrono::steady_clock::duration::zero());
    }
    [[nodiscard]] QDateTime localNow() const override { return QDateTime::currentDateTime(); }
    void sleepFor(platform::Millis d) override { m_now += d; }
    void advance(platform::Millis d) { m_now += d; }

private:
    static constexpr std::chrono::seconds kGuard{60};
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    platform::TimePoint m_now = m_started;
};

class Monitor : public IResponseTimeMonitor
{
public:
    void RecordResponseTime(std::uint16_t ms) override { times.push_back(ms); }
    std::vector<std::uint16_t> times;
};

} // namespace

TEST(BusEngineSerial, ReadsParameterZeroWithExactlyTheRequestFrame)
{
    StillClock clock;
    platform::ScopedClock scope(clock);
    test::PtyPeer peer(4);
    peer.respond(simpleDevice);
    Monitor monitor;
    CSWMBus bus(serialConnection(4), &monitor);
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    EXPECT_EQ(type, 0x42);
    EXPECT_EQ(serial, 0x1234u);

    ASSERT_EQ(bus.ReadValue(0, false), BusCode::Ok);
    ASSERT_FALSE(peer.frames().empty());
    EXPECT_EQ(peer.frames().back().toHex(' '), hex(kReadZero).toHex(' '));
    EXPECT_EQ(bus.LastSignedValue(), -1);
    EXPECT_EQ(bus.LastUnsignedValue(), 255);
    EXPECT_EQ(bus.LastRawData(), hex("FF"));
    ASSERT_EQ(monitor.times.size(), 3u);
}

// Each try reports the milliseconds from its start to its answer, raised to 5
// when smaller, and 0 when it failed.
TEST(BusEngineSerial, EveryTryReportsItsResponseTime)
{
    StillClock clock;
    platform::ScopedClock scope(clock);
    test::PtyPeer peer(4);
    const CConnection connection = serialConnection(4);
    // The type read in no time, the serial number in 3 ms, parameter 0 in 1234 ms.
    peer.respond([&clock](const QByteArray& f) {
        if (f == hex("01 51 70 C2 02 46 05 03 D4 04 FF FF"))
            clock.advance(3ms);
        if (f == hex(kReadZero))
            clock.advance(1234ms);
        return simpleDevice(f);
    });
    Monitor monitor;
    CSWMBus bus(connection, &monitor);
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    ASSERT_EQ(bus.ReadValue(0, false), BusCode::Ok);
    EXPECT_EQ(monitor.times, (std::vector<std::uint16_t>{5, 5, 1234}));

    // A device that stays silent past the time-out: six failed tries.
    peer.respond([&](const QByteArray& f) {
        if (f == hex(kReadZero))
            clock.advance(platform::Millis(connection.timeoutMs + 1));
        return QByteArray();
    });
    monitor.times.clear();
    EXPECT_EQ(bus.ReadValue(0, false), BusCode::Busy);
    EXPECT_EQ(monitor.times, std::vector<std::uint16_t>(6, 0));
}

TEST(BusEngineSerial, WriteSendsFrameAndPollAndReadsTheAcknowledgement)
{
    test::PtyPeer peer(4);
    peer.respond(simpleDevice);
    CSWMBus bus(serialConnection(4));
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    const qsizetype before = peer.frames().size();

    ASSERT_EQ(bus.WriteValue(0, 2.5), BusCode::Ok);
    EXPECT_TRUE(bus.Acknowledged());
    ASSERT_EQ(peer.frames().size(), before + 2);
    EXPECT_EQ(peer.frames().at(before), hex("01 51 70 C2 02 40 33 03 FC 04 FF FF"));
    EXPECT_EQ(peer.frames().at(before + 1), hex(kPoll));

    peer.respond([](const QByteArray& f) { return f == hex(kPoll) ? hex(kRefusal) : QByteArray(); });
    ASSERT_EQ(bus.WriteValue(0, 2.5), BusCode::Ok);
    EXPECT_FALSE(bus.Acknowledged());

    // Without the acknowledgement wait (a factory reset: the device restarts
    // without answering) only the frame goes out, and its send counts.
    bus.SetAcknowledgementWait(false);
    peer.respond([](const QByteArray&) { return QByteArray(); });
    const qsizetype unanswered = peer.frames().size();
    ASSERT_EQ(bus.WriteValue(3, 0), BusCode::Ok);
    EXPECT_TRUE(bus.Acknowledged());
    peer.pump();
    ASSERT_EQ(peer.frames().size(), unanswered + 1);
    EXPECT_EQ(peer.frames().back(), hex("01 51 70 C2 02 43 30 03 FC 04 FF FF"));
}

TEST(BusEngineSerial, FaultsGiveTheirCodesAndNeverAValue)
{
    struct Case
    {
        const char* what;
        QByteArray answer;
        BusCode code;
    };
    const Case cases[] = {
        {"silence", {}, BusCode::Busy},
        {"short answer", hex("01 70 51 C2 02 40 3F 03 28 04"), BusCode::ShortAnswer},
        {"damaged checksum", hex("01 70 51 C2 02 40 40 3F 3F 03 4B 04"), BusCode::BadChecksum},
        {"answer for another parameter", hex("01 70 51 C2 02 41 40 3F 3F 03 88 04"), BusCode::ShortAnswer},
    };
    for (const Case& c : cases) {
        StillClock clock;
        platform::ScopedClock scope(clock);
        test::PtyPeer peer(4);
        const CConnection connection = serialConnection(4);
        CSWMBus bus(connection);
        peer.respond(simpleDevice);
        std::uint8_t type = 0;
        std::uint32_t serial = 0;
        ASSERT_TRUE(bus.Open(type, serial)) << c.what;
        ASSERT_EQ(bus.ReadValue(0, false), BusCode::Ok);
        const qsizetype before = peer.frames().size();
        // Silence lets the try's time-out pass.
        peer.respond([&](const QByteArray&) {
            if (c.answer.isEmpty())
                clock.advance(platform::Millis(connection.timeoutMs + 1));
            return c.answer;
        });
        EXPECT_EQ(bus.ReadValue(0, false), c.code) << c.what;
        // Six tries, then the previous answer is gone.
        EXPECT_EQ(peer.frames().size() - before, 6) << c.what;
        EXPECT_EQ(bus.LastUnsignedValue(), 0) << c.what;
        EXPECT_TRUE(bus.LastRawData().isEmpty()) << c.what;
    }
}

TEST(BusEngineSerial, AStaleAcknowledgementDoesNotConfirmTheNextWrite)
{
    StillClock clock;
    platform::ScopedClock scope(clock);
    test::PtyPeer peer(4);
    peer.respond(simpleDevice);
    const CConnection connection = serialConnection(4);
    CSWMBus bus(connection);
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    // The device says nothing to the write: its acknowledgement wait runs out.
    peer.respond([&](const QByteArray&) {
        clock.advance(platform::Millis(connection.timeoutMs + 1));
        return QByteArray();
    });
    // A late acknowledgement of an earlier write lies in the line.
    peer.send(hex(kAck));
    EXPECT_EQ(bus.WriteValue(0, 1), BusCode::Busy);
}

TEST(BusEngineSerial, RawBlockWithEotInsideIsReadWhole)
{
    test::PtyPeer peer(4);
    CSWMBus opened(serialConnection(4));
    EXPECT_FALSE(opened.SetBaudRate(38400)); // no port yet
    // Parameter 0, raw block of 3 bytes: 04 00 04.
    peer.respond([](const QByteArray& f) {
        if (f == hex(kReadZero))
            return hex("01 70 51 C2 02 40 23 20 04 00 04 03 34 04");
        return simpleDevice(f);
    });
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(opened.Open(type, serial));
    ASSERT_EQ(opened.ReadValue(0, false), BusCode::Ok);
    EXPECT_EQ(opened.LastRawData(), hex("04 00 04"));
    EXPECT_EQ(opened.GetAnswerText().size(), 3);
}

TEST(BusEngineSerial, WhatAFrameCannotCarryIsRefusedUnsent)
{
    test::PtyPeer peer(4);
    peer.respond(simpleDevice);
    CSWMBus bus(serialConnection(4));
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    const QByteArray sent = peer.received();
    EXPECT_EQ(bus.WriteBlock(0, QByteArray(256, 'x'), true), BusCode::TooLong);
    EXPECT_EQ(bus.WriteBlock(0, QByteArray(256, 'x'), false), BusCode::TooLong);
    EXPECT_EQ(bus.WriteValue(0, std::nan("")), BusCode::NotANumber);
    EXPECT_EQ(bus.WriteValue(0, HUGE_VAL), BusCode::NotANumber);
    EXPECT_EQ(bus.WriteValue(0, -HUGE_VAL), BusCode::NotANumber);
    peer.pump();
    EXPECT_EQ(peer.received(), sent);
    EXPECT_EQ(bus.WriteBlock(0, QByteArray(255, 'x'), true), BusCode::Ok);
}

TEST(BusEngineSerial, HangUpGivesNoLink)
{
    test::PtyPeer peer(4);
    peer.respond(simpleDevice);
    CSWMBus bus(serialConnection(4));
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    peer.hangUp();
    EXPECT_EQ(bus.ReadValue(0, false), BusCode::NoLink);
    EXPECT_FALSE(bus.IsOpen());
}

TEST(BusEngineSerial, OpenChecksTheFamilyAndFindsThePortByItself)
{
    StillClock clock;
    platform::ScopedClock scope(clock);
    test::PtyPeer silent(3);
    test::PtyPeer device(5);
    device.respond(simpleDevice);
    CConnection c = serialConnection(0);
    // The silent port lets every try's time-out pass.
    silent.respond([&](const QByteArray&) {
        clock.advance(platform::Millis(c.timeoutMs + 1));
        return QByteArray();
    });
    c.deviceFamily = 8;
    {
        CSWMBus bus(c);
        bus.SetFamilyResolver([](std::uint8_t type) { return type == 0x42 ? 8 : 1; });
        std::uint8_t type = 0;
        std::uint32_t serial = 0;
        EXPECT_TRUE(bus.Open(type, serial));
        EXPECT_EQ(type, 0x42);
        // The silent port was asked first, six times for parameter 2.
        EXPECT_EQ(silent.frames().size(), 12);
    }
    c.comPort = 5;
    c.deviceFamily = 1;
    CSWMBus wrongFamily(c);
    wrongFamily.SetFamilyResolver([](std::uint8_t type) { return type == 0x42 ? 8 : 1; });
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    EXPECT_FALSE(wrongFamily.Open(type, serial));
}

TEST(BusEngineSerial, ACallInsideAnotherWaitFindsTheBusBusy)
{
    test::PtyPeer peer(4);
    peer.respond(simpleDevice);
    CSWMBus bus(serialConnection(4));
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));

    platform::ManualClock clock;
    platform::ScopedClock scope(clock);
    BusCode nested = BusCode::Ok;
    qsizetype framesDuringNested = 0;
    peer.respond([&](const QByteArray& f) {
        if (f == hex(kReadZero)) {
            const auto start = clock.now();
            const qsizetype before = peer.frames().size();
            nested = bus.ReadValue(0, false);
            framesDuringNested = peer.frames().size() - before;
            EXPECT_GE(platform::elapsedSince(start), 10000ms);
        }
        return simpleDevice(f);
    });
    (void)bus.ReadValue(0, false);
    EXPECT_EQ(nested, BusCode::Busy);
    EXPECT_EQ(framesDuringNested, 0);
}

TEST(BusEngineSerial, SecretValuesNeverReachTheDebugEcho)
{
    static QStringList log;
    log.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("nerevo.bus.debug=true"));
    auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { log.append(text); });

    test::PtyPeer peer(4);
    peer.respond(simpleDevice);
    CSWMBus bus(serialConnection(4));
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    bus.MarkSecret(904);
    log.clear();
    // 1234 = 0x4D2 goes out as 0x32 0x3D 0x34.
    ASSERT_EQ(bus.WriteValue(904, 1234), BusCode::Ok);
    const QString secretLog = log.join(QLatin1Char('\n'));
    log.clear();
    ASSERT_EQ(bus.WriteValue(905, 1234), BusCode::Ok);
    const QString plainLog = log.join(QLatin1Char('\n'));

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QStringLiteral("nerevo.bus.debug=false"));
    EXPECT_TRUE(plainLog.contains(QStringLiteral("50 = 32, 61 = 3d, 52 = 34"))) << plainLog.toStdString();
    EXPECT_FALSE(secretLog.contains(QStringLiteral("= 3d"))) << secretLog.toStdString();
    EXPECT_FALSE(secretLog.isEmpty());
}

// Answers carrying the PIN 1234 (0x32 0x3D 0x34) for the secret parameter 904
// and, to show that the echo would print it, for the plain parameter 905.
TEST(BusEngineSerial, SecretAnswersNeverReachTheDebugEcho)
{
    static QStringList log;
    struct Case
    {
        const char* what;
        std::uint32_t requested;
        const char* answer;
        BusCode code;
        bool shown;
    };
    const Case cases[] = {
        {"a damaged answer to a read of the PIN", 904, "01 70 51 C2 02 48 48 43 32 3D 34 03 21 04",
         BusCode::BadChecksum, false},
        {"a late answer with the PIN during another read", 0, "01 70 51 C2 02 48 48 43 32 3D 34 03 FF 04",
         BusCode::ShortAnswer, false},
        {"a damaged answer of a plain parameter", 905, "01 70 51 C2 02 49 48 43 32 3D 34 03 21 04",
         BusCode::BadChecksum, true},
    };
    QLoggingCategory::setFilterRules(QStringLiteral("nerevo.bus.debug=true"));
    auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { log.append(text); });
    for (const Case& c : cases) {
        test::PtyPeer peer(4);
        peer.respond(simpleDevice);
        CSWMBus bus(serialConnection(4));
        std::uint8_t type = 0;
        std::uint32_t serial = 0;
        ASSERT_TRUE(bus.Open(type, serial)) << c.what;
        bus.MarkSecret(904);
        peer.respond([&](const QByteArray& f) { return f == hex(kPoll) ? QByteArray() : hex(c.answer); });
        log.clear();
        EXPECT_EQ(bus.ReadValue(c.requested, false), c.code) << c.what;
        const QString text = log.join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(QStringLiteral("Anzahl empfangene Zeichen: 14"))) << c.what;
        EXPECT_EQ(text.contains(QStringLiteral("= 3d")), c.shown) << c.what << text.toStdString();
    }
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QStringLiteral("nerevo.bus.debug=false"));
}

TEST(BusEngineTcp, ReadsOverTcpWithTheSameFrames)
{
    test::TcpPeer peer;
    peer.respond(simpleDevice);
    CConnection c;
    c.interfaceKind = 1;
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.tcpPort = peer.port();
    c.timeoutMs = 3000;
    CSWMBus bus(c);
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    EXPECT_EQ(type, 0x42);
    EXPECT_EQ(serial, 0x1234u);
    // Open reads 2 and 6 with a poll behind each.
    ASSERT_EQ(peer.frames().size(), 4);
    EXPECT_EQ(peer.frames().at(1), hex(kPoll));
    ASSERT_EQ(bus.ReadValue(0, false), BusCode::Ok);
    EXPECT_EQ(peer.frames().back(), hex(kReadZero));
    EXPECT_EQ(bus.LastSignedValue(), -1);
}

TEST(BusEngineTcp, SixFailedReadsReconnectThreeTimes)
{
    test::TcpPeer peer;
    peer.respond(simpleDevice);
    CConnection c;
    c.interfaceKind = 1;
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.tcpPort = peer.port();
    c.timeoutMs = 100;
    CSWMBus bus(c);
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    ASSERT_EQ(peer.connections(), 1);

    platform::ManualClock clock;
    platform::ScopedClock scope(clock);
    peer.respond([](const QByteArray&) { return QByteArray(); });
    const auto start = clock.now();
    EXPECT_EQ(bus.ReadValue(0, false), BusCode::Busy);
    EXPECT_EQ(peer.connections(), 4);
    EXPECT_GE(platform::elapsedSince(start), 3000ms);
}

TEST(BusEngineTcp, AStaleAnswerOnTheSocketIsDrained)
{
    test::TcpPeer peer;
    peer.respond(simpleDevice);
    CConnection c;
    c.interfaceKind = 1;
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.tcpPort = peer.port();
    c.timeoutMs = 3000;
    CSWMBus bus(c);
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    // The acknowledgement wait runs out on a clock of its own.
    platform::ManualClock clock;
    platform::ScopedClock scope(clock);
    peer.respond([](const QByteArray&) { return QByteArray(); });
    peer.send(hex(kAck));
    EXPECT_EQ(bus.WriteValue(0, 1), BusCode::Busy);
}

TEST(BusEngineTcp, ADroppedLinkIsReconnected)
{
    test::TcpPeer peer;
    peer.respond(simpleDevice);
    CConnection c;
    c.interfaceKind = 1;
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.tcpPort = peer.port();
    c.timeoutMs = 100;
    CSWMBus bus(c);
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    platform::ManualClock clock;
    platform::ScopedClock scope(clock);
    peer.dropClient();
    // The first two tries find no link; the reconnect after the second one brings it back.
    EXPECT_EQ(bus.ReadValue(0, false), BusCode::Ok);
    EXPECT_EQ(bus.LastSignedValue(), -1);
    EXPECT_EQ(peer.connections(), 2);
}
