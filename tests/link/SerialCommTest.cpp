// The serial port's timed reader over a pseudo-terminal.
#include "Peers.h"

#include "link/SerialComm.h"

#include <gtest/gtest.h>

using namespace devlink;
using namespace std::chrono_literals;
using test::hex;

TEST(SerialComm, ByteModeStopsAfterTheTerminatorAndBlockModeTakesWhatIsQueued)
{
    test::PtyPeer peer(6);
    CSerialComm port(ComPortPath(6 + 256)); // the number counts modulo 256
    ASSERT_TRUE(port.Open());
    char buffer[256] = {};

    std::uint32_t left = 0;
    EXPECT_EQ(port.Read(buffer, 0, '\x04', true, left), 0u); // nothing queued, nothing asked

    peer.send(hex("41 42 04 43 44 45"));
    ASSERT_TRUE(platform::waitForBytes(port.Port(), 6, 5000ms));
    // With no time left a byte-mode read still takes one byte.
    left = 0;
    EXPECT_EQ(port.Read(buffer, sizeof buffer, '\x04', true, left), 1u);
    EXPECT_EQ(buffer[0], 'A');
    // The terminator ends the read and is part of it.
    left = 1000;
    ASSERT_EQ(port.Read(buffer, sizeof buffer, '\x04', true, left), 2u);
    EXPECT_EQ(QByteArray(buffer, 2), hex("42 04"));
    EXPECT_LE(left, 1000u);
    // Block mode with a count of 0 takes what is queued and leaves the time alone.
    left = 5;
    ASSERT_EQ(port.Read(buffer, 0, '\x04', false, left), 3u);
    EXPECT_EQ(QByteArray(buffer, 3), hex("43 44 45"));
    EXPECT_EQ(left, 5u);
}
