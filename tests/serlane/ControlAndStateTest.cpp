// Serial control requests, plug-and-play states and power transitions.
#include "DriverFixture.h"

#include <functional>

namespace serlane::test {
namespace {

TEST_F(DriverTest, SettingsReadBackAndNeverReachTheDevice)
{
    addAndStart();
    EXPECT_EQ(control(SerialIoctl::SetBaudRate, u32(115200))->information(), 0u);
    EXPECT_EQ(u32At(*control(SerialIoctl::GetBaudRate, {}, 4)), 115200u);
    control(SerialIoctl::SetDtr);
    control(SerialIoctl::SetRts);
    // DTR is bit 0 and RTS bit 1, so both give 3, and clearing DTR leaves 2.
    EXPECT_EQ(control(SerialIoctl::GetDtrRts, {}, 1)->buffer[0], 3);
    control(SerialIoctl::ClrDtr);
    EXPECT_EQ(control(SerialIoctl::GetDtrRts, {}, 1)->buffer[0], 2);
    // The answer fills the whole buffer with zeros and reports all 64 bytes as returned.
    auto props = control(SerialIoctl::GetProperties, {}, 64);
    EXPECT_EQ(props->information(), 64u);
    EXPECT_EQ(std::count(props->buffer.begin(), props->buffer.end(), 0), 64);
    EXPECT_EQ(control(SerialIoctl::GetModemStatus, {}, 1)->information(), 1u);
    EXPECT_EQ(control(SerialIoctl::SetLineControl, {1, 2, 8})->information(), 0u);
    EXPECT_EQ(control(SerialIoctl::GetLineControl, {}, 3)->buffer, (std::vector<std::uint8_t>{1, 2, 8}));
    EXPECT_EQ(control(SerialIoctl::ConfigSize)->status(), Status::Success);
    // The requests above were answered from the driver's own state; none caused a transfer to the
    // device.
    EXPECT_EQ(bus->counters().outTransfers, 0u);

    // `in` and `out` are buffer sizes in bytes. Input that is too short is an invalid parameter,
    // and output that is too short is a small buffer. GetStats is refused as an invalid parameter
    // even with 64 bytes of output.
    const struct
    {
        SerialIoctl code;
        std::size_t in;
        std::uint32_t out;
        Status expected;
    } cases[] = {
        {SerialIoctl::SetTimeouts, 19, 0, Status::InvalidParameter},
        {SerialIoctl::GetTimeouts, 0, 19, Status::BufferTooSmall},
        {SerialIoctl::SetBreakOn, 0, 0, Status::InvalidParameter},
        {SerialIoctl::SetXon, 0, 0, Status::InvalidParameter},
        {SerialIoctl::GetStats, 0, 64, Status::InvalidParameter},
        {SerialIoctl::SetHandflow, 15, 0, Status::InvalidParameter},
        {SerialIoctl::GetCommStatus, 0, 19, Status::BufferTooSmall},
        {SerialIoctl::WaitOnMask, 0, 3, Status::BufferTooSmall},
    };
    for (const auto& c : cases)
        EXPECT_EQ(control(c.code, std::vector<std::uint8_t>(c.in), c.out)->status(), c.expected)
            << static_cast<int>(c.code);
    // The refused requests have left the earlier setting alone.
    EXPECT_EQ(u32At(*control(SerialIoctl::GetBaudRate, {}, 4)), 115200u);
}

TEST_F(DriverTest, PlugAndPlayStatesGateRequests)
{
    addAndStart();
    const auto state = [this] { return device->extension().deviceState.load(); };
    EXPECT_EQ(pnp(PnpMinor::QueryStopDevice), Status::Success);
    EXPECT_EQ(state(), DeviceState::StopPending);
    // A stop that is merely pending already turns requests away, before the device is really
    // stopped.
    EXPECT_EQ(control(SerialIoctl::GetBaudRate, {}, 4)->status(), Status::InvalidDeviceState);
    EXPECT_EQ(send(CRequest::write({1}))->status(), Status::InvalidDeviceState);
    // A cancel of the other kind changes nothing.
    EXPECT_EQ(pnp(PnpMinor::CancelRemoveDevice), Status::Success);
    EXPECT_EQ(state(), DeviceState::StopPending);
    EXPECT_EQ(pnp(PnpMinor::CancelStopDevice), Status::Success);
    EXPECT_EQ(state(), DeviceState::Started);

    // The cancelled query counts for nothing, so the stop has to be asked for again before it is
    // carried out.
    EXPECT_EQ(pnp(PnpMinor::QueryStopDevice), Status::Success);
    EXPECT_EQ(pnp(PnpMinor::StopDevice), Status::Success);
    EXPECT_EQ(state(), DeviceState::Stopped);
    EXPECT_FALSE(bus->counters().configured);
    EXPECT_EQ(send(CRequest::create(RequestKind::Create))->status(), Status::InvalidDeviceState);
    // Unlike a create, a cleanup is accepted by a stopped device, so an owner can still let go of
    // its handle.
    EXPECT_EQ(send(CRequest::create(RequestKind::Cleanup))->status(), Status::Success);
    // Stopped is not final: a new start brings the device back to where it can be opened and
    // closed.
    EXPECT_EQ(pnp(PnpMinor::StartDevice), Status::Success);
    open();
    close();

    DeviceCapabilities zero;
    // The structure's version is checked first; 0 makes the query fail.
    zero.version = 0;
    auto query = CRequest::pnp(PnpMinor::QueryCapabilities);
    query->capabilities = &zero;
    EXPECT_EQ(send(query)->status(), Status::Unsuccessful);
}

TEST_F(DriverTest, TheAddLeavesNothingBehindWhenItFails)
{
    bus = std::make_unique<CSimulatedBus>(CSimulatedBus::Options{});
    // Answers the driver's question for its port name. The name is filled in even when the answer
    // is a failure, so the status alone decides. `answer` is captured by value and stays valid
    // after this lambda has returned.
    const auto addWith = [this](Status answer) {
        const CPortDevice::Environment environment{*bus, directory, power, clock,
                                                   [answer](std::string& name) {
                                                       name = "COM7";
                                                       return answer;
                                                   }};
        return CPortDevice::add(environment, device);
    };
    // The status of the name lookup comes back unchanged, and the directory must hold no device
    // afterwards.
    EXPECT_EQ(addWith(Status::ObjectNameNotFound), Status::ObjectNameNotFound);
    EXPECT_EQ(addWith(Status::Unsuccessful), Status::Unsuccessful);
    EXPECT_TRUE(directory.devices.empty());

    // The link already belongs to another owner: the add fails and must leave no device behind,
    // although its own name was free.
    directory.links["COM7"] = "someone else's";
    EXPECT_EQ(addWith(Status::Success), Status::ObjectNameCollision);
    EXPECT_TRUE(directory.devices.empty());
    // The same link, now marked stale, no longer blocks the add; it is replaced by one to this
    // device.
    directory.stale.insert("COM7");
    EXPECT_EQ(addWith(Status::Success), Status::Success);
    EXPECT_EQ(directory.links["COM7"], CPortDevice::deviceName);
    std::unique_ptr<CPortDevice> second;
    const CPortDevice::Environment environment{*bus, directory, power, clock, [](std::string& name) {
                                                   name = "COM8";
                                                   return Status::Success;
                                               }};
    // COM8 is free, so this collision comes from the device name, which is the same for every port
    // and still taken by the first device.
    EXPECT_EQ(CPortDevice::add(environment, second), Status::ObjectNameCollision);
}

TEST_F(DriverTest, PowerDownWaitsForRequestsInProgressAndPowerUpIsAtOnce)
{
    // The second option is remote wakeup, switched off here; with it on, a query for hibernation
    // is refused.
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    auto query = send(CRequest::systemPower(PowerMinor::QueryPower, SystemPowerState::Hibernate));
    EXPECT_EQ(query->waitForCompletion(), Status::Success); // no remote wakeup: any state
    EXPECT_EQ(bus->counters().pendingWaitWake, 0u);

    // Without a time-out of its own, the read below can only be ended by the power-down.
    control(SerialIoctl::SetTimeouts, readsThatNeverTimeOut());
    control(SerialIoctl::SetWaitMask, u32(serial::evRxChar));
    open();
    auto read = send(CRequest::read(10));
    auto wait = control(SerialIoctl::WaitOnMask, {}, 4);
    // Keeps the write outstanding. Read, wait and write are then all in progress when the power
    // request arrives, and each has to end in its own way.
    bus->holdWrites(true);
    auto write = send(CRequest::write({1, 2, 3}));
    auto down = send(CRequest::devicePower(PowerMinor::SetPower, DevicePowerState::D3));
    clock.runFree();
    // A silent device cannot hold the power-down up: the read ends as its
    // time-out would, the wait is cancelled, the transfer aborted.
    EXPECT_EQ(read->waitForCompletion(), Status::Timeout);
    EXPECT_EQ(read->information(), 0u);
    EXPECT_EQ(wait->waitForCompletion(), Status::Cancelled);
    EXPECT_FALSE(down->isCompleted()); // the write is still in progress
    // Releasing the write lets it finish with success; only then can the power-down complete.
    bus->holdWrites(false);
    EXPECT_EQ(write->waitForCompletion(), Status::Success);
    EXPECT_EQ(down->waitForCompletion(), Status::Success);
    EXPECT_EQ(device->extension().devicePower.load(), DevicePowerState::D3);
    EXPECT_EQ(power.reportedState(), DevicePowerState::D3);
    EXPECT_EQ(bus->counters().pendingIn, 0u); // nothing is fetched below D0

    auto up = send(CRequest::devicePower(PowerMinor::SetPower, DevicePowerState::D0));
    EXPECT_EQ(up->waitForCompletion(), Status::Success);
    EXPECT_EQ(device->extension().devicePower.load(), DevicePowerState::D0);
    // Back to stepping the driver's thread by turns, so that the counts below are exact: one turn
    // starts one transfer.
    clock.gate();
    clock.turns(1);
    EXPECT_EQ(bus->counters().pendingIn, 1u);
    bus->send({7});
    auto again = send(CRequest::read(1));
    clock.turns(2);
    EXPECT_EQ(again->status(), Status::Success);
    close();
}

TEST_F(DriverTest, AQueryStopEndsPendingRequestsWhileTheDeviceIsSilent)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    control(SerialIoctl::SetTimeouts, readsThatNeverTimeOut());
    control(SerialIoctl::SetWaitMask, u32(serial::evRxChar));
    open();
    auto read = send(CRequest::read(10));
    auto wait = control(SerialIoctl::WaitOnMask, {}, 4);
    clock.runFree();
    // The query returns only after the pending requests have ended, so their status can be read at
    // once, without waiting for completion.
    EXPECT_EQ(pnp(PnpMinor::QueryStopDevice), Status::Success);
    EXPECT_EQ(read->status(), Status::Timeout);
    EXPECT_EQ(wait->status(), Status::Cancelled);
    EXPECT_EQ(bus->counters().pendingIn, 0u);

    // Cancelled, the port serves a new wait as before.
    EXPECT_EQ(pnp(PnpMinor::CancelStopDevice), Status::Success);
    clock.gate();
    // The mask is not set again: it has to survive the query and its cancel for this wait to see
    // the received byte.
    auto next = control(SerialIoctl::WaitOnMask, {}, 4);
    // Several turns without data must not complete the wait; only the byte sent afterwards may.
    clock.turns(3);
    EXPECT_FALSE(next->isCompleted());
    bus->send({1});
    clock.turns(2);
    ASSERT_TRUE(next->isCompleted());
    EXPECT_EQ(u32At(*next), serial::evRxChar);
    close();
}

TEST_F(DriverTest, ATransferEndedWhileTheThreadPausesIsFollowedInThatTurn)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    open();
    // The first turn starts the transfer that each case expects to find outstanding. Each case in
    // turn leaves one behind for the next.
    clock.turns(1);
    // `end` finishes the outstanding transfer in one particular way, and `resets` is the number of
    // pipe resets that must follow. Only the stall needs one.
    const struct
    {
        const char* what;
        std::function<void()> end;
        std::size_t resets;
    } cases[] = {
        {"power-down and up",
         [this] {
             // Down and up happen within the same pause, with no turn in between, so the thread
             // finds the device working again but its transfer gone.
             for (const auto state : {DevicePowerState::D3, DevicePowerState::D0})
                 EXPECT_EQ(send(CRequest::devicePower(PowerMinor::SetPower, state))->waitForCompletion(),
                           Status::Success);
         },
         0},
        {"query stop and its cancel",
         [this] {
             EXPECT_EQ(pnp(PnpMinor::QueryStopDevice), Status::Success);
             EXPECT_EQ(pnp(PnpMinor::CancelStopDevice), Status::Success);
         },
         0},
        {"stall", [this] { bus->stall(CSimulatedBus::inEndpoint); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The thread waits in its pause with a transfer outstanding; however
        // that transfer ends, the next one starts when the pause is over.
        ASSERT_EQ(bus->counters().pendingIn, 1u);
        // A copy of the counters, so later transfers do not change the values compared against.
        const auto before = bus->counters();
        c.end();
        // The transfer has ended, but no new one may start before the thread gets its turn.
        EXPECT_EQ(bus->counters().pendingIn, 0u);
        clock.turns(1);
        const auto after = bus->counters();
        EXPECT_EQ(after.pendingIn, 1u);
        EXPECT_EQ(after.inTransfers, before.inTransfers + 1);
        EXPECT_EQ(after.pipeResets, before.pipeResets + c.resets);
    }
    // After all three interruptions, data still gets through: the byte lands in the restarted
    // transfer, and one turn hands it to the read.
    bus->send({5});
    auto read = send(CRequest::read(1));
    clock.turns(1);
    EXPECT_EQ(read->status(), Status::Success);
    EXPECT_EQ(read->buffer, std::vector<std::uint8_t>{5});
    close();
}

// A configuration descriptor with the given interfaces and their endpoints
// (address, attributes); `declared` is its interface count.
std::vector<std::uint8_t>
configuration(std::uint8_t declared,
              const std::vector<std::pair<std::uint8_t, std::vector<std::pair<std::uint8_t, std::uint8_t>>>>&
                  interfaces)
{
    // The nine-byte header. Its total length, bytes 2 and 3, is known only once everything has
    // been appended, so it starts as 0.
    std::vector<std::uint8_t> c{9, usb::configurationDescriptorType, 0, 0, declared, 1, 0, 0x80, 50};
    for (const auto& [number, endpoints] : interfaces) {
        // The endpoint count comes from the list, so it always agrees with what follows; class
        // 0xFF means vendor-specific.
        const std::vector<std::uint8_t> interface {
            9, usb::interfaceDescriptorType, number, 0, static_cast<std::uint8_t>(endpoints.size()), 0xFF, 0,
                0, 0
        };
        c.insert(c.end(), interface.begin(), interface.end());
        for (const auto& [address, attributes] : endpoints) {
            // The packet size of 64 is stored low byte first.
            const std::vector<std::uint8_t> endpoint{
                7, usb::endpointDescriptorType, address, attributes, 64, 0, 0};
            c.insert(c.end(), endpoint.begin(), endpoint.end());
        }
    }
    // Only the low byte is filled in, so the whole must stay below 256 bytes. One interface with
    // two endpoints takes 9 + 9 + 2 * 7 = 32.
    c[2] = static_cast<std::uint8_t>(c.size());
    return c;
}

TEST_F(DriverTest, TheStartTakesOnlyAFirstInterfaceOfBulkOutThenBulkIn)
{
    constexpr std::uint8_t bulk = 2;
    constexpr std::uint8_t interrupt = 3;
    // Bit 7 of an endpoint address gives the direction: 0x01 is out, 0x82 is in. The order matters
    // as well, as the "reversed" case shows.
    const std::vector<std::pair<std::uint8_t, std::uint8_t>> good{{0x01, bulk}, {0x82, bulk}};
    auto shortTotal = configuration(1, {{0, good}});
    // A total of 4 is less than the nine bytes of the header itself.
    shortTotal[2] = 4;
    const struct
    {
        // An interface of the wrong shape is unsupported, while a descriptor that contradicts
        // itself is unsuccessful. Interface numbers may have a gap: 0 and 2 satisfy a declared
        // count of 2.
        const char* what;
        std::vector<std::uint8_t> configuration;
        Status expected;
    } cases[] = {
        {"reversed", configuration(1, {{0, {{0x82, bulk}, {0x01, bulk}}}}), Status::UnsupportedInterface},
        {"two out", configuration(1, {{0, {{0x01, bulk}, {0x02, bulk}}}}), Status::UnsupportedInterface},
        {"interrupt in", configuration(1, {{0, {{0x01, bulk}, {0x82, interrupt}}}}),
         Status::UnsupportedInterface},
        {"one pipe", configuration(1, {{0, {{0x01, bulk}}}}), Status::UnsupportedInterface},
        {"more declared than described", configuration(2, {{0, good}}), Status::Unsuccessful},
        {"total shorter than its header", shortTotal, Status::Unsuccessful},
        {"numbers with a gap", configuration(2, {{0, good}, {2, good}}), Status::Success},
    };
    clock.runFree();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bus for each case starts its counters at 0 and has no configuration left over from
        // the case before.
        bus = std::make_unique<CSimulatedBus>(CSimulatedBus::Options{});
        bus->setConfiguration(c.configuration);
        const CPortDevice::Environment environment{*bus, directory, power, clock, [](std::string& name) {
                                                       name = "COM7";
                                                       return Status::Success;
                                                   }};
        ASSERT_EQ(CPortDevice::add(environment, device), Status::Success);
        EXPECT_EQ(pnp(PnpMinor::StartDevice), c.expected);
        const Status opened = send(CRequest::create(RequestKind::Create))->status();
        if (c.expected != Status::Success) {
            // A failed start leaves the state where the add had put it, so opening and writing are
            // refused and the bus stays unconfigured.
            EXPECT_EQ(device->extension().deviceState.load(), DeviceState::Added);
            EXPECT_EQ(opened, Status::InvalidDeviceState);
            EXPECT_EQ(send(CRequest::write({1}))->status(), Status::InvalidDeviceState);
            EXPECT_FALSE(bus->counters().configured);
        } else {
            EXPECT_EQ(opened, Status::Success);
            send(CRequest::create(RequestKind::Close));
        }
        const auto counters = bus->counters();
        EXPECT_EQ(counters.outTransfers, 0u);
        // After a successful start the driver may already be fetching data, so incoming transfers
        // are ruled out only for a start that failed.
        if (c.expected != Status::Success) {
            EXPECT_EQ(counters.inTransfers, 0u);
        }
        // The directory is shared by all cases, so the names must be free again before the next
        // add. The device is also destroyed before its bus is replaced.
        EXPECT_EQ(pnp(PnpMinor::RemoveDevice), Status::Success);
        device.reset();
    }
}

TEST_F(DriverTest, RemoteWakeupArmsWakesAndIsCancelledOnce)
{
    // With remote wakeup on, the start itself arms one request that waits for the wake signal.
    addAndStart({CSimulatedBus::Behaviour::Echo, true, {}});
    EXPECT_EQ(bus->counters().pendingWaitWake, 1u);
    auto deep = send(CRequest::systemPower(PowerMinor::QueryPower, SystemPowerState::Hibernate));
    // The armed wakeup limits how deep the system may sleep: hibernation is refused, while
    // Sleeping3 below is accepted.
    EXPECT_EQ(deep->waitForCompletion(), Status::InvalidDeviceState);

    auto sleep = send(CRequest::systemPower(PowerMinor::SetPower, SystemPowerState::Sleeping3));
    EXPECT_EQ(sleep->waitForCompletion(), Status::Success);
    // Sleeping3 takes the device only to D2, not D3, and from there it can still signal a wake.
    EXPECT_EQ(device->extension().devicePower.load(), DevicePowerState::D2);
    // The wake alone brings the device back to D0; the test sends no power request for it.
    ASSERT_TRUE(bus->wake());
    EXPECT_EQ(device->extension().devicePower.load(), DevicePowerState::D0);
    EXPECT_EQ(bus->counters().pendingWaitWake, 1u); // armed again

    // Taken before the stop, so that this very request can be examined afterwards: it must end as
    // cancelled, with no other armed in its place.
    RequestPtr armed = device->extension().waitWakeIrp;
    EXPECT_EQ(pnp(PnpMinor::QueryStopDevice), Status::Success);
    EXPECT_EQ(pnp(PnpMinor::StopDevice), Status::Success);
    EXPECT_EQ(armed->status(), Status::Cancelled);
    EXPECT_EQ(bus->counters().pendingWaitWake, 0u);
}

TEST_F(DriverTest, PowerBeforeTheStartIsPassedDownUntouched)
{
    bus = std::make_unique<CSimulatedBus>(CSimulatedBus::Options{});
    const CPortDevice::Environment environment{*bus, directory, power, clock, [](std::string& name) {
                                                   name = "COM7";
                                                   return Status::Success;
                                               }};
    ASSERT_EQ(CPortDevice::add(environment, device), Status::Success);
    // The device has been added but not started. The request succeeds, yet the driver's own record
    // of the power state stays at D0.
    auto down = send(CRequest::devicePower(PowerMinor::SetPower, DevicePowerState::D3));
    EXPECT_EQ(down->waitForCompletion(), Status::Success);
    EXPECT_EQ(device->extension().devicePower.load(), DevicePowerState::D0);
}

} // namespace
} // namespace serlane::test
