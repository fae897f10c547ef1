// The bus engine against the simulator's seeded faults: whatever the line
// does, a call gives the device's true value or a failure code, never a wrong
// value and never a refusal or a silence taken for an acknowledgement.
#include "link/SWMBus.h"
#include "support/Simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace devlink;

namespace {

constexpr int kCom = 9;
constexpr std::uint32_t kSerialNumber = 6;
constexpr std::uint32_t kSerialValue = 0x12345;
// A setting of the Vantorix 4 that takes any value of this size.
constexpr std::uint32_t kSetting = 906;
constexpr double kSettingValue = 9191;

enum class Outcome
{
    Never,  // the call must fail
    Maybe,  // success or failure; a success must be right
    Always, // the call must succeed with the right result
};

struct Expectation
{
    Outcome ok;
    std::vector<BusCode> failures; // the codes a failure may give; empty: any code
    bool acknowledged = true;      // for a write that succeeds
};

void expectRead(CSWMBus& bus, const Expectation& e, const std::string& what)
{
    const BusCode code = bus.ReadValue(kSerialNumber, false);
    if (code == BusCode::Ok) {
        EXPECT_NE(e.ok, Outcome::Never) << what;
        EXPECT_EQ(bus.LastUnsignedValue(), kSerialValue) << what;
        return;
    }
    EXPECT_NE(e.ok, Outcome::Always) << what << ": code " << static_cast<int>(code);
    if (!e.failures.empty()) {
        EXPECT_NE(std::find(e.failures.begin(), e.failures.end(), code), e.failures.end())
            << what << ": code " << static_cast<int>(code);
    }
    // Nothing of a failed answer, nor of an earlier one, is left to be taken for a value.
    EXPECT_EQ(bus.LastUnsignedValue(), 0) << what;
    EXPECT_TRUE(bus.LastRawData().isEmpty()) << what;
}

void expectWrite(CSWMBus& bus, const Expectation& e, const std::string& what)
{
    const BusCode code = bus.WriteValue(kSetting, kSettingValue);
    if (code == BusCode::Ok) {
        EXPECT_NE(e.ok, Outcome::Never) << what;
        EXPECT_EQ(bus.Acknowledged(), e.acknowledged) << what;
        return;
    }
    EXPECT_NE(e.ok, Outcome::Always) << what << ": code " << static_cast<int>(code);
    if (!e.failures.empty()) {
        EXPECT_NE(std::find(e.failures.begin(), e.failures.end(), code), e.failures.end())
            << what << ": code " << static_cast<int>(code);
    }
}

// Starts the simulator with the faults on COM 9 and opens the engine on it.
// Open itself meets the faults; a fixed port stays open when it fails.
bool openOnSimulator(test::Simulator& sim, CSWMBus& bus, const QStringList& faults)
{
    QStringList args{QStringLiteral("--com"),  QString::number(kCom),
                     QStringLiteral("--set"),  QStringLiteral("%1=%2").arg(kSerialNumber).arg(kSerialValue),
                     QStringLiteral("--seed"), QStringLiteral("11")};
    for (const QString& f : faults)
        args << QStringLiteral("--fault") << f;
    if (!sim.start(QStringLiteral("vantorix4"), args))
        return false;
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    (void)bus.Open(type, serial);
    return bus.IsOpen();
}

CConnection serialConnection()
{
    CConnection c;
    c.comPort = kCom;
    c.timeoutMs = 150;
    return c;
}

} // namespace

TEST(BusFaults, EveryCallGivesTheTrueValueOrAFailureCode)
{
    const std::vector<BusCode> timeOut{BusCode::Busy};
    struct Case
    {
        const char* what{};
        QStringList faults;
        Expectation read;
        Expectation write;
    };
    const Case cases[] = {
        {"no fault", {}, {Outcome::Always, {}}, {Outcome::Always, {}}},
        {"silence", {QStringLiteral("silence=1")}, {Outcome::Never, timeOut}, {Outcome::Never, timeOut}},
        // A flipped bit may still leave a valid answer (an echo of 0x6X for
        // 0x4X), but never one with another value or an acknowledgement.
        {"damaged bytes", {QStringLiteral("damage=1")}, {Outcome::Maybe, {}}, {Outcome::Never, {}}},
        {"some damaged bytes", {QStringLiteral("damage=0.3")}, {Outcome::Maybe, {}}, {Outcome::Maybe, {}}},
        // Every answer comes after the time-out: a later try takes an earlier try's answer.
        // A late answer to a read may also meet a write's wait for its acknowledgement.
        {"late answers",
         {QStringLiteral("late=1@250")},
         {Outcome::Maybe, timeOut},
         {Outcome::Maybe, {BusCode::Busy, BusCode::ShortAnswer}}},
        {"refusal of the setting",
         {QStringLiteral("refuse=906")},
         {Outcome::Always, {}},
         {Outcome::Always, {}, false}},
        {"reads of the serial number unanswered",
         {QStringLiteral("mute=6")},
         {Outcome::Never, timeOut},
         {Outcome::Always, {}}},
    };
    for (const Case& c : cases) {
        test::Simulator sim;
        CSWMBus bus(serialConnection());
        ASSERT_TRUE(openOnSimulator(sim, bus, c.faults)) << c.what << ": " << sim.error().toStdString();
        for (int round = 0; round < 2; ++round) {
            const std::string what = std::string(c.what) + ", round " + std::to_string(round);
            expectRead(bus, c.read, what);
            expectWrite(bus, c.write, what);
        }
    }
}

TEST(BusFaults, ADroppedSerialLineGivesNoLink)
{
    test::Simulator sim;
    CSWMBus bus(serialConnection());
    // Open asks for 2 and 6; the read after them is the last request the device takes.
    ASSERT_TRUE(openOnSimulator(sim, bus, {QStringLiteral("drop-after=3")})) << sim.error().toStdString();
    expectRead(bus, {Outcome::Always, {}}, "before the drop");
    expectRead(bus, {Outcome::Never, {BusCode::NoLink, BusCode::Busy}}, "the request that drops it");
    expectRead(bus, {Outcome::Never, {BusCode::NoLink}}, "after the drop");
    expectWrite(bus, {Outcome::Never, {BusCode::NoLink}}, "a write after the drop");
}

TEST(BusFaults, ADroppedTcpLinkIsConnectedAgain)
{
    test::Simulator sim;
    ASSERT_TRUE(
        sim.start(QStringLiteral("vantorix4"),
                  {QStringLiteral("--set"), QStringLiteral("%1=%2").arg(kSerialNumber).arg(kSerialValue),
                   QStringLiteral("--fault"), QStringLiteral("drop-after=3")}))
        << sim.error().toStdString();
    CConnection c;
    c.interfaceKind = static_cast<int>(Interface::Tcp);
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.tcpPort = sim.tcpPort();
    c.timeoutMs = 150;
    CSWMBus bus(c);
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    ASSERT_TRUE(bus.Open(type, serial));
    EXPECT_EQ(serial, kSerialValue);
    expectRead(bus, {Outcome::Always, {}}, "before the drop");
    // The module takes a new connection; the reconnect after the second try finds it.
    expectRead(bus, {Outcome::Always, {}}, "across the drop");
    expectWrite(bus, {Outcome::Always, {}}, "a write after the reconnect");
}
