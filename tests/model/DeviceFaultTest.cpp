// The device object against a device that misbehaves: every call gives the
// right value or a failure code, never another value; non-silent failures are
// reported once as the user sees them.
#include "support/Simulator.h"

#include "model/KelvraKV6xxx.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using devlink::BusCode;
using test::Simulator;

namespace {

// What the simulated KV6 holds: firmware, production date, type code, serial number.
const std::pair<int, double> kFixed[] = {{0, 122}, {1, 40217}, {2, 100}, {6, 8100731}};
// The KV6 connects with eight requests (open: 2, 6; identify: 0, 2, 1, 6, 4, 8).
const QString kCalm = QStringLiteral("calm=8");
constexpr int kTimeoutMs = 150;
constexpr int kOperatingMode = 10097;

QStringList faults(const QStringList& kinds)
{
    QStringList arguments = {QStringLiteral("--seed"), QStringLiteral("7")};
    for (const QString& k : kinds)
        arguments << QStringLiteral("--fault") << k;
    return arguments;
}

struct Device
{
    explicit Device(const Simulator& sim) : connection(sim.tcpConnection(kTimeoutMs))
    {
        connection.device = &device;
        connected = device.Connect(&connection);
    }
    CKelvraKV6xxx device;
    devlink::CConnection connection;
    bool connected = false;
};

std::set<BusCode> formatCodes()
{
    return {BusCode::BadAddress, BusCode::BadHeaderChecksum, BusCode::NoSoh,       BusCode::NoStx,
            BusCode::BadEcho,    BusCode::BadValuePart,      BusCode::BadChecksum, BusCode::NoEot,
            BusCode::NoEtx,      BusCode::ShortAnswer,       BusCode::Busy};
}

} // namespace

TEST(DeviceFaults, EveryCallGivesTheRightValueOrAFailureCode)
{
    struct Case
    {
        const char* name;
        QStringList kinds;
        std::set<BusCode> failures;
        bool writes; // a late answer could stand for a newer value of the same parameter
        int rounds;
        bool allFail;
    };
    const Case cases[] = {
        {"silence", {QStringLiteral("silence=0.5")}, {BusCode::Busy}, true, 2, false},
        {"damaged bytes", {QStringLiteral("damage=0.5")}, formatCodes(), true, 2, false},
        {"late answers", {QStringLiteral("late=0.5@400")}, formatCodes(), false, 2, false},
        // The 14th request, the mode read back, finds the link dropped.
        {"a dropped link",
         {QStringLiteral("drop-after=13")},
         {BusCode::NoLink, BusCode::Busy},
         true,
         1,
         false},
        {"all at once",
         {QStringLiteral("silence=0.3"), QStringLiteral("damage=0.3"), QStringLiteral("late=0.3@400")},
         formatCodes(),
         false,
         2,
         false},
        {"every answer damaged", {QStringLiteral("damage=1")}, formatCodes(), false, 1, true},
        {"every answer late", {QStringLiteral("late=1@400")}, formatCodes(), false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator sim(QStringLiteral("kv6"), faults(QStringList{kCalm} + c.kinds));
        ASSERT_TRUE(sim.ready()) << sim.error().toStdString();
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scoped(prompt);
        Device d(sim);
        ASSERT_TRUE(d.connected);
        int calls = 0;
        for (int round = 0; round < c.rounds; ++round) {
            for (const auto& [number, expected] : kFixed) {
                if (c.allFail && number != 0)
                    continue;
                ++calls;
                const auto r = d.device.readValue(model::Parameter::device(number), model::Access{true});
                if (r) {
                    EXPECT_FALSE(c.allFail);
                    EXPECT_EQ(r.value, expected) << number;
                } else {
                    EXPECT_TRUE(c.failures.count(r.code)) << static_cast<int>(r.code);
                }
            }
            if (!c.writes)
                continue;
            const int mode = round + 1;
            const BusCode w =
                d.device.write(model::Parameter::device(kOperatingMode), mode, model::Access{true});
            const auto back =
                d.device.readValue(model::Parameter::device(kOperatingMode), model::Access{true});
            calls += 2;
            if (w == BusCode::Ok && back) {
                EXPECT_EQ(back.value, mode);
            }
        }
        // The device met faults: some requests had to be sent again, or the link is gone.
        if (c.kinds.front().startsWith(QStringLiteral("drop"))) {
            // The engine opened the connection afresh.
            EXPECT_EQ(d.device.readValue(model::Parameter::device(0), model::Access{true}).valueOr(-1), 122);
        } else {
            EXPECT_GT(sim.trace().size(), 8 + calls);
        }
        // Silent calls report nothing and leave the flag alone.
        EXPECT_TRUE(prompt.asked().empty());
        EXPECT_FALSE(d.device.communicationError);
    }
}

TEST(DeviceFaults, RefusalsAndSilenceAreReportedAsTheirCodes)
{
    Simulator sim(QStringLiteral("kv6"),
                  faults({QStringLiteral("refuse=10097"), QStringLiteral("mute=10403")}));
    ASSERT_TRUE(sim.ready());
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped(prompt);
    Device d(sim);
    ASSERT_TRUE(d.connected);

    // A refused write is 64 and shows nothing; the mode stays as it was.
    EXPECT_EQ(d.device.SetOperatingMode(6), static_cast<int>(BusCode::Refused));
    EXPECT_EQ(d.device.operatingMode, 0);
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_FALSE(d.device.communicationError);

    // A silent read that gets no answer: its code, no message, no flag.
    const auto quiet = d.device.readValue(model::Parameter::device(10403), model::Access{true});
    EXPECT_EQ(quiet.code, BusCode::Busy);
    EXPECT_TRUE(prompt.asked().empty());

    // The status poll reads 10403 (KV6 from firmware 117) not silently: message 381
    // with the code in hexadecimal, the flag set, the status word kept.
    CQorDevice::resetStatusPollTime();
    d.device.statusWord = 77;
    d.device.PollStatus();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages().at(0).id, 381);
    EXPECT_EQ(prompt.messages().at(0).text, QStringLiteral("Kommunikationsfehler!\nError Code: 28"));
    EXPECT_EQ(prompt.messages().at(0).icon, platform::Icon::Error);
    EXPECT_TRUE(d.device.communicationError);
    EXPECT_EQ(d.device.statusWord, 77u);

    const QStringList trace = sim.trace();
    EXPECT_EQ(trace.mid(8).join(QLatin1Char(' ')).toStdString(),
              (QStringList{QStringLiteral("W 10097 6")} + QStringList(6, QStringLiteral("R 10403")) +
               QStringList(6, QStringLiteral("R 10403")))
                  .join(QLatin1Char(' '))
                  .toStdString());
}

// Once the device is gone, "no link" is shown once for the connection record.
TEST(DeviceFaults, NoLinkIsShownOncePerConnection)
{
    auto sim = std::make_unique<Simulator>(QStringLiteral("kv6"));
    ASSERT_TRUE(sim->ready());
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped(prompt);
    Device d(*sim);
    ASSERT_TRUE(d.connected);
    sim.reset();
    const auto first = d.device.readValue(model::Parameter::device(0));
    const auto second = d.device.readValue(model::Parameter::device(0));
    EXPECT_FALSE(first);
    EXPECT_EQ(second.code, first.code);
    ASSERT_FALSE(prompt.messages().empty());
    EXPECT_EQ(prompt.messages().at(0).id, 381);
    if (first.code == BusCode::NoLink) {
        EXPECT_EQ(prompt.messages().size(), 1u);
        EXPECT_TRUE(d.connection.noLinkReported);
    }
    // Without a bus engine nothing is sent and the getters say 80.
    d.device.Disconnect();
    EXPECT_EQ(d.device.readValue(model::Parameter::device(0)).code, BusCode::NoLink);
    EXPECT_EQ(d.device.GetValue(), 80.0);
    EXPECT_TRUE(d.device.GetStringValue().isEmpty());
}
