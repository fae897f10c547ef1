// Reads, writes, the receive buffer, purges and recovery, turn by turn.
#include "DriverFixture.h"

#include <numeric>

namespace serlane::test {
namespace {

// Counts up from first and wraps from 255 to 0, so a byte's value tells its place: bytes(20, 10)
// is 10 to 29, exactly what must follow once bytes(10) has been read.
std::vector<std::uint8_t> bytes(std::size_t count, std::uint8_t first = 0)
{
    std::vector<std::uint8_t> data(count);
    std::iota(data.begin(), data.end(), first);
    return data;
}

TEST_F(DriverTest, ReadTakesWhatIsBufferedInOrderAndAtMost4096)
{
    // A silent device delivers only what the test hands to bus->send, which makes the byte counts
    // below exact.
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    open();
    bus->send(bytes(30));
    clock.turns(1); // the transfer that brings them in
    clock.turns(1); // appended
    // Enough bytes are already buffered, yet the read stays pending: it is served in a turn of the
    // receive thread and not while it is dispatched.
    auto first = send(CRequest::read(10));
    EXPECT_FALSE(first->isCompleted());
    clock.turns(1);
    ASSERT_TRUE(first->isCompleted());
    EXPECT_EQ(first->status(), Status::Success);
    EXPECT_EQ(first->information(), 10u);
    EXPECT_EQ(std::vector<std::uint8_t>(first->buffer.begin(), first->buffer.begin() + 10), bytes(10));

    auto rest = send(CRequest::read(20));
    clock.turns(1);
    EXPECT_EQ(std::vector<std::uint8_t>(rest->buffer.begin(), rest->buffer.end()), bytes(20, 10));

    bus->setBehaviour(CSimulatedBus::Behaviour::Source);
    // At 1024 bytes a transfer, four transfers reach 4096. Eight turns leave room for the delay
    // before the first bytes are appended, so the limit and not a shortage cuts the read of 10000
    // bytes.
    clock.turns(8);
    auto big = send(CRequest::read(10000));
    clock.turns(1);
    EXPECT_EQ(big->status(), Status::Success);
    EXPECT_EQ(big->information(), 4096u);

    // No turn runs between the send and the checks, so a read of length zero has to complete
    // during dispatch.
    auto empty = send(CRequest::read(0));
    EXPECT_EQ(empty->status(), Status::Success);
    EXPECT_EQ(empty->information(), 0u);
    close();
}

// A turn adds 10 to the read's count, and the deadline is 2501 when no time-outs are set. After
// 250 turns the count is 2500 and the read still waits; the 251st makes it 2510 and ends it.
TEST_F(DriverTest, ReadTimesOutInThe251stTurnWhileTheDeviceIsSilent)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    open();
    bus->send(bytes(3));
    clock.turns(2);
    auto read = send(CRequest::read(10));
    // One read may be pending at a time. The second is refused at once and must leave the first
    // one and its count undisturbed.
    auto second = send(CRequest::read(1));
    EXPECT_EQ(second->status(), Status::InvalidDeviceState);
    clock.turns(250);
    EXPECT_FALSE(read->isCompleted());
    clock.turns(1);
    ASSERT_TRUE(read->isCompleted());
    EXPECT_EQ(read->status(), Status::Timeout);
    // A timed-out read still hands over what had arrived, here 3 of 10 bytes, and takes it out of
    // the buffer; that is why the next read finds nothing.
    EXPECT_EQ(read->information(), 3u);

    // The next read counts from 0 again and ends with nothing.
    auto empty = send(CRequest::read(10));
    clock.turns(250);
    EXPECT_FALSE(empty->isCompleted());
    clock.turns(1);
    EXPECT_EQ(empty->status(), Status::Timeout);
    EXPECT_EQ(empty->information(), 0u);
    close();
}

// The count of a read's time-out starts again only when a read completes from
// the buffer; a read that a purge or the thread's end took away leaves it as
// it stood, so the next read times out that much sooner.
TEST_F(DriverTest, OnlyACompletedReadStartsTheTimeOutCountAgain)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    open();
    auto purged = send(CRequest::read(10));
    clock.turns(100); // the count stands at 1000
    control(SerialIoctl::Purge, u32(serial::purgeRxAbort));
    ASSERT_TRUE(purged->isCompleted());
    auto next = send(CRequest::read(10));
    clock.turns(150); // 2500: still short of 2501
    EXPECT_FALSE(next->isCompleted());
    // This turn takes the count from 2500 to 2510. Had the purge set it back to 0, the read would
    // need 101 more turns.
    clock.turns(1);
    ASSERT_TRUE(next->isCompleted());
    EXPECT_EQ(next->status(), Status::Timeout);

    // That read completed, so the count is 0 again; 100 turns of a read that
    // the close cancels leave it at 1000 for the read after the next open.
    control(SerialIoctl::SetTimeouts, readsThatNeverTimeOut());
    // The close below lets turns run freely, and with the ordinary deadline this read might time
    // out before the close could cancel it.
    auto cancelled = send(CRequest::read(10));
    clock.turns(100);
    close(); // the thread ends with the read pending
    EXPECT_EQ(cancelled->status(), Status::Cancelled);
    // All-zero time-outs bring the deadline back to 2501; otherwise the read after the next open
    // would wait for the huge one.
    control(SerialIoctl::SetTimeouts, std::vector<std::uint8_t>(20, 0));
    open();
    auto afterClose = send(CRequest::read(10));
    int turns = 0;
    // The bound keeps a wrong count from looping forever. It lies above 251, so a count that had
    // wrongly restarted at 0 still ends in a time-out and is caught by the limit of 151 below.
    while (!afterClose->isCompleted() && turns < 260) {
        clock.turns(1);
        ++turns;
    }
    EXPECT_EQ(afterClose->status(), Status::Timeout);
    // 1000 counted before the close (and whatever the closing turns added).
    EXPECT_LE(turns, 151);
    close();
}

TEST_F(DriverTest, AMultiplierOfAllOnesWrapsTheDeadline)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    // Five 32-bit fields in the order of the Windows serial time-outs: read interval, read
    // multiplier, read constant, write multiplier, write constant. Only the second and third
    // matter here.
    auto timeouts = u32(0);
    for (const std::uint32_t value : {0xFFFFFFFFu, 1000u, 0u, 0u})
        for (const auto b : u32(value))
            timeouts.push_back(b);
    control(SerialIoctl::SetTimeouts, timeouts);
    open();
    // The multiplier times a length of 1 is 0xFFFFFFFF, which acts as -1 in 32-bit arithmetic. At
    // 10 a turn, 349 turns give 3490 and the 350th gives 3500, so reaching the deadline is enough
    // to end the read.
    auto read = send(CRequest::read(1)); // deadline 1000 + 2501 - 1 = 3500
    clock.turns(349);
    EXPECT_FALSE(read->isCompleted());
    clock.turns(1);
    EXPECT_EQ(read->status(), Status::Timeout);
    close();
}

TEST_F(DriverTest, WriteGoesOutInChunksOfAtMost1024)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    open();
    auto write = send(CRequest::write(bytes(2500)));
    // No turn has been allowed since the write was sent: writes do not depend on the receive
    // thread's turns.
    ASSERT_TRUE(write->isCompleted());
    EXPECT_EQ(write->status(), Status::Success);
    EXPECT_EQ(write->information(), 2500u);
    const auto counters = bus->counters();
    // 2500 bytes go out as 1024, 1024 and 452.
    EXPECT_EQ(counters.outTransfers, 3u);
    EXPECT_EQ(counters.maxOutLength, 1024u);
    EXPECT_EQ(counters.bytesOut, 2500u);
    EXPECT_EQ(send(CRequest::write({}))->information(), 0u);
    close();
}

TEST_F(DriverTest, APurgeOfWritesEndsTheWriteAfterItsCurrentChunk)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    open();
    // Holding the first chunk in flight gives the purge a write to act on; otherwise the write
    // would be over before the purge is sent.
    bus->holdWrites(true);
    auto write = send(CRequest::write(bytes(2500)));
    EXPECT_EQ(bus->counters().pendingOut, 1u);
    control(SerialIoctl::Purge, u32(serial::purgeTxAbort));
    bus->holdWrites(false);
    EXPECT_EQ(write->waitForCompletion(), Status::Success);
    // The chunk already on its way is finished and counted, the remaining 1476 bytes are never
    // sent, and the write still reports success.
    EXPECT_EQ(write->information(), 1024u);
    EXPECT_EQ(bus->counters().outTransfers, 1u);
    // The purge ended with the last write in progress.
    EXPECT_EQ(send(CRequest::write(bytes(2500)))->information(), 2500u);
    close();
}

TEST_F(DriverTest, AFullBufferStopsFetchingAndDropsNoByte)
{
    addAndStart({CSimulatedBus::Behaviour::Source, false, {}});
    open();
    // 120 transfers of 1024 bytes are 122880, the amount at which fetching stops. The other 80
    // turns must pass without a transfer being lost or the count growing.
    clock.turns(200); // 120 transfers fill the buffer; the rest must wait
    EXPECT_EQ(device->extension().amountInInQueue.load(), 122880u);
    const auto fetched = bus->counters().inTransfers;
    clock.turns(5);
    EXPECT_EQ(bus->counters().inTransfers, fetched);

    std::uint8_t expected = 0;
    std::size_t checked = 0;
    // Reads of 4096 bytes pass 200000 with the 49th, at 200704. That is well beyond the 122880
    // bytes held at the start, so the check also covers data fetched after the buffer had been
    // full.
    while (checked < 200000) {
        auto read = send(CRequest::read(4096));
        while (!read->isCompleted())
            clock.turns(1); // once the buffer is drained, 1024 bytes come in each turn
        ASSERT_EQ(read->information(), 4096u);
        // The expected value is a single byte and wraps after 255, as the source's pattern does;
        // it carries on from one read to the next.
        for (std::size_t i = 0; i < 4096; ++i, ++expected)
            ASSERT_EQ(read->buffer[i], expected) << "at byte " << checked + i;
        checked += 4096;
    }
    close();
}

TEST_F(DriverTest, PurgeDropsOnlyWhatCameBeforeIt)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    open();
    bus->send(bytes(5));
    // Two turns bring the 5 bytes into the buffer, so the purge has something to drop and the read
    // something it must not receive.
    clock.turns(2);
    auto read = send(CRequest::read(10));
    control(SerialIoctl::Purge, u32(serial::purgeRxAbort | serial::purgeRxClear));
    ASSERT_TRUE(read->isCompleted());
    // A purged read ends with success and no bytes, unlike a read ended by a close, which is
    // cancelled.
    EXPECT_EQ(read->status(), Status::Success);
    EXPECT_EQ(read->information(), 0u);

    bus->send(bytes(4, 100)); // the fresh answer survives
    clock.turns(1);
    auto fresh = send(CRequest::read(4));
    clock.turns(1);
    EXPECT_EQ(fresh->information(), 4u);
    EXPECT_EQ(fresh->buffer[0], 100);

    // A purge mask must name at least one known action: 0 names none, and 0x10 is the first bit
    // above the four purge flags.
    for (const std::uint32_t bad : {0u, 0x10u})
        EXPECT_EQ(control(SerialIoctl::Purge, u32(bad))->status(), Status::InvalidParameter);
    EXPECT_EQ(control(SerialIoctl::Purge, u32(serial::purgeTxClear))->status(), Status::Success);
    close();
}

TEST_F(DriverTest, WaitOnMaskReportsBufferedBytesAndTheEventCharacter)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    // The fourth of the six characters is the event character, here 0x85.
    control(SerialIoctl::SetChars, {0, 0, 0, 0x85, 0, 0});
    control(SerialIoctl::SetWaitMask, u32(serial::evRxChar | serial::evRxFlag));
    open();
    auto wait = control(SerialIoctl::WaitOnMask, {}, 4);
    // One wait may be pending at a time; the second is refused and the first goes on waiting.
    EXPECT_EQ(control(SerialIoctl::WaitOnMask, {}, 4)->status(), Status::InvalidParameter);
    clock.turns(3);
    EXPECT_FALSE(wait->isCompleted());
    // The event character comes second, so looking at the first byte of a transfer alone would
    // miss it.
    bus->send({0x01, 0x85});
    clock.turns(1);
    ASSERT_TRUE(wait->isCompleted());
    EXPECT_EQ(wait->information(), 4u);
    // One completed wait reports both events together as a 32-bit mask, which is why it asks for 4
    // bytes of output.
    EXPECT_EQ(u32At(*wait), serial::evRxChar | serial::evRxFlag);
    close();
}

TEST_F(DriverTest, CloseWhileTheDeviceIsSilentEndsEverything)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    // Without this the read could time out during the free turns of the close, and its status
    // would not be Cancelled.
    control(SerialIoctl::SetTimeouts, readsThatNeverTimeOut());
    control(SerialIoctl::SetWaitMask, u32(serial::evRxChar));
    open();
    clock.turns(2);
    auto read = send(CRequest::read(10));
    auto wait = control(SerialIoctl::WaitOnMask, {}, 4);
    // The silent device leaves a bulk-in transfer outstanding, which the close has to abort rather
    // than wait for.
    EXPECT_EQ(bus->counters().pendingIn, 1u);
    EXPECT_EQ(send(CRequest::create(RequestKind::Create))->status(), Status::InvalidDeviceState);
    close();
    EXPECT_EQ(read->status(), Status::Cancelled);
    EXPECT_EQ(wait->status(), Status::Cancelled);
    EXPECT_EQ(bus->counters().pendingIn, 0u);
    // The count rests at 1 while the device exists and nothing is in progress. A higher value
    // would mean that a request or transfer kept its share, and removal relies on that count.
    EXPECT_EQ(device->extension().ioCount.value(), 1);
    open(); // and it opens again
    close();
}

TEST_F(DriverTest, AStalledPipeIsClearedAndDataFlowsAgain)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    open();
    bus->stall(CSimulatedBus::inEndpoint);
    clock.turns(2);
    EXPECT_EQ(bus->counters().pipeResets, 1u);
    bus->send(bytes(3));
    clock.turns(2);
    auto read = send(CRequest::read(3));
    clock.turns(1);
    EXPECT_EQ(read->information(), 3u);

    bus->stall(CSimulatedBus::outEndpoint);
    // A stalled write reports its failure to the caller; the pipe is reset by a separate job, so
    // the reset need not have happened when the write completes.
    auto failed = send(CRequest::write(bytes(10)));
    failed->waitForCompletion();
    EXPECT_EQ(failed->status(), Status::Stalled);
    close(); // the recovery job has run once the device is removed
    pnp(PnpMinor::SurpriseRemoval);
    pnp(PnpMinor::RemoveDevice);
    // One reset belongs to the bulk-in stall and one to the bulk-out stall.
    EXPECT_EQ(bus->counters().pipeResets, 2u);
    EXPECT_EQ(send(CRequest::write(bytes(1)))->status(), Status::InvalidDeviceState);
}

TEST_F(DriverTest, APortIsResetOnlyWhenConnectedButNotEnabled)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    open();
    // With pipe resets failing, recovery has to go on to the port status, which decides about a
    // port reset.
    bus->failPipeResets(true);
    bus->stall(CSimulatedBus::inEndpoint); // every transfer stalls from now on
    const struct
    {
        std::uint32_t port;
        std::size_t resets;
    } cases[] = {
        {usb::portEnabled | usb::portConnected, 0},
        {0, 0},
        {usb::portConnected, 1},
    };
    for (const auto& c : cases) {
        bus->setPortStatus(c.port);
        const std::size_t before = bus->counters().pipeResets;
        clock.turns(1);
        // Failed pipe resets count as well. The rise shows that recovery ran in this turn, without
        // which an unchanged port count would prove nothing.
        EXPECT_GT(bus->counters().pipeResets, before);
        EXPECT_EQ(bus->counters().portResets, c.resets) << c.port;
    }
    close();
}

TEST_F(DriverTest, AGoneDeviceGetsNoPipeOrPortReset)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    open();
    bus->disconnect();
    auto write = send(CRequest::write(bytes(10)));
    EXPECT_EQ(write->waitForCompletion(), Status::DeviceNotConnected);
    // These turns give the receive thread the chance to meet the missing device too, so both
    // directions are covered.
    clock.turns(3);
    close();
    // Removal comes before the counters are read so that recovery work queued by the failed
    // transfers is finished by then.
    pnp(PnpMinor::SurpriseRemoval);
    pnp(PnpMinor::RemoveDevice);
    EXPECT_EQ(bus->counters().pipeResets, 0u);
    EXPECT_EQ(bus->counters().portResets, 0u);
}

TEST_F(DriverTest, UnplugInMidTransferEndsEveryRequestAndRemovesThePort)
{
    addAndStart({CSimulatedBus::Behaviour::Silent, false, {}});
    control(SerialIoctl::SetTimeouts, readsThatNeverTimeOut());
    control(SerialIoctl::SetWaitMask, u32(serial::evRxChar));
    open();
    auto read = send(CRequest::read(10));
    auto wait = control(SerialIoctl::WaitOnMask, {}, 4);
    bus->disconnect();
    // Removal ends the receive thread, which could not leave its pause while the clock is gated.
    clock.runFree();
    EXPECT_EQ(pnp(PnpMinor::SurpriseRemoval), Status::Success);
    // From the surprise removal on new requests are refused, even though the device object still
    // exists and answers.
    EXPECT_EQ(send(CRequest::read(1))->status(), Status::InvalidDeviceState);
    EXPECT_EQ(pnp(PnpMinor::RemoveDevice), Status::Success);
    EXPECT_EQ(read->status(), Status::Cancelled);
    EXPECT_EQ(wait->status(), Status::Cancelled);
    EXPECT_TRUE(directory.links.empty());
    EXPECT_TRUE(directory.devices.empty());
    EXPECT_TRUE(directory.serialComm.empty());
    EXPECT_EQ(pnp(PnpMinor::StartDevice), Status::DeletePending);

    // A new device is served under the same name.
    device.reset();
    addAndStart();
    open();
    // The default options make the simulated device send back what is written, so the 4 bytes
    // return through the new port.
    auto echo = send(CRequest::write(bytes(4)));
    clock.turns(2);
    auto back = send(CRequest::read(4));
    clock.turns(1);
    EXPECT_EQ(back->information(), 4u);
    close();
}

} // namespace
} // namespace serlane::test
