// Connecting a device object over a serial line to the simulator.
#include "model/GenericParameterTable.h"
#include "model/QorDevice.h"
#include "support/Simulator.h"

#include <gtest/gtest.h>
#include <QLoggingCategory>

namespace {

constexpr int kCom = 12;

devlink::CConnection serialTo(std::uint8_t family)
{
    devlink::CConnection c;
    c.comPort = kCom;
    c.timeoutMs = 200;
    c.deviceFamily = family;
    return c;
}

} // namespace

// The line carries a Raror 2; a connection made for a Vantorix 4 must not take it.
TEST(DeviceConnect, ASerialLineOnlyTakesADeviceOfTheConnectionsFamily)
{
    test::Simulator sim;
    ASSERT_TRUE(sim.start(QStringLiteral("raror2"), {QStringLiteral("--com"), QString::number(kCom)}))
        << sim.error().toStdString();
    devlink::CConnection wrong = serialTo(static_cast<std::uint8_t>(model::Family::Vantorix4));
    CQorDevice device;
    EXPECT_FALSE(device.Connect(&wrong));
    EXPECT_EQ(sim.trace(), (QStringList{QStringLiteral("R 2"), QStringLiteral("R 6")}));
    EXPECT_EQ(wrong.deviceTypeCode, 0);
}

// The PIN goes to its parameter in the clear on the wire, but never into the bus's debug echo.
TEST(DeviceConnect, ThePinNeverShowsInTheBusEcho)
{
    static QStringList log;
    test::Simulator sim;
    ASSERT_TRUE(sim.start(QStringLiteral("raror2"), {QStringLiteral("--com"), QString::number(kCom)}))
        << sim.error().toStdString();
    devlink::CConnection connection = serialTo(static_cast<std::uint8_t>(model::Family::Raror2));
    CQorDevice device;
    ASSERT_TRUE(device.Connect(&connection));

    QLoggingCategory::setFilterRules(QStringLiteral("nerevo.bus.debug=true"));
    auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { log.append(text); });
    // 4321 = 0x10E1 goes out as 0x31 0x3E 0x30 0x31.
    const auto pin = device.WriteGenericParameter(4321, model::generic::pin, true);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QStringLiteral("nerevo.bus.debug=false"));

    EXPECT_EQ(pin, devlink::BusCode::Ok);
    ASSERT_FALSE(sim.writesSinceMark().empty());
    EXPECT_EQ(sim.writesSinceMark().last(), QStringLiteral("W 4 4321"));
    EXPECT_FALSE(log.isEmpty());
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(QStringLiteral("= 3e")))
        << log.join(QLatin1Char('\n')).toStdString();
}
