// Connecting a device object over a serial line to the simulator.
#include "model/QorDevice.h"
#include "support/Simulator.h"

#include <gtest/gtest.h>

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
