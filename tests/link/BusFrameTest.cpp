// The bus protocol's frames, byte for byte, against bytes worked out by hand.
#include "Peers.h"

#include "link/BusFrame.h"

#include <gtest/gtest.h>

using namespace devlink;
using test::hex;

namespace {

// An answer from the device (address 1) to the program (32): header, STX,
// body, ETX, checksum, EOT. The checksum rule is written out here on its own.
QByteArray answer(const QByteArray& body)
{
    auto sum = [](const QByteArray& b) {
        unsigned s = 0;
        for (char c : b)
            s += static_cast<unsigned char>(c);
        s &= 0xFF;
        return static_cast<char>(s < 0x20 ? s + 0x20 : s);
    };
    QByteArray a = hex("017051");
    a.append(sum(a));
    a.append('\x02');
    a.append(body);
    a.append('\x03');
    a.append(sum(a));
    a.append('\x04');
    return a;
}

} // namespace

TEST(BusFrame, ReadOfParameterZeroAtAddressOne)
{
    EXPECT_EQ(frame::readRequest(1, 32, 0), hex("01 51 70 C2 02 40 05 03 CE 04 FF FF"));
}

TEST(BusFrame, RequestsCarryNibblesLeastSignificantFirst)
{
    struct Case
    {
        const char* what;
        QByteArray frame;
        QByteArray expected;
    };
    const Case cases[] = {
        // Parameter 905 = 0x389: nibbles 9, 8, 3.
        {"read 905", frame::readRequest(1, 32, 905), hex("01 51 70 C2 02 49 48 43 05 03 62 04 FF FF")},
        {"write 0", frame::writeRequest(1, 32, 0, frame::wireValue(0)),
         hex("01 51 70 C2 02 40 30 03 F9 04 FF FF")},
        {"write 2.5 as 3", frame::writeRequest(1, 32, 0, frame::wireValue(2.5)),
         hex("01 51 70 C2 02 40 33 03 FC 04 FF FF")},
        {"write -1", frame::writeRequest(1, 32, 0, frame::wireValue(-1)),
         hex("01 51 70 C2 02 40 3F 3F 3F 3F 3F 3F 3F 3F 03 C1 04 FF FF")},
        {"write -2.5 as -2", frame::writeRequest(1, 32, 0, frame::wireValue(-2.5)),
         hex("01 51 70 C2 02 40 3E 3F 3F 3F 3F 3F 3F 3F 03 C0 04 FF FF")},
        {"poll", frame::poll(1, 32), hex("01 51 70 C2 04 FF FF")},
        // 1 + 0x9F + 0x70 = 0x110: the header checksum 0x10 goes out as 0x30.
        {"low header checksum", frame::poll(79, 32), hex("01 9F 70 30 04 FF FF")},
        {"empty raw block", frame::blockRequest(1, 32, 0, {}, true),
         hex("01 51 70 C2 02 40 20 20 03 29 04 FF FF")},
        {"raw block of 0x04 and 0xAB", frame::blockRequest(1, 32, 0, hex("04 AB"), true),
         hex("01 51 70 C2 02 40 22 20 04 AB 03 BA 04 FF FF")},
        {"nibble block of 0xAB", frame::blockRequest(1, 32, 0, hex("AB"), false),
         hex("01 51 70 C2 02 40 3B 3A 03 3E 04 FF FF")},
        {"acknowledgement", frame::acknowledgement(32, 1), hex("01 70 51 C2 02 06 03 8F 04")},
        {"refusal", frame::refusal(32, 1, '\x07'), hex("01 70 51 C2 02 15 07 03 A5 04")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.frame.toHex(' '), c.expected.toHex(' ')) << c.what;
}

TEST(BusFrame, WireValueRoundsPositiveAndTruncatesNegative)
{
    EXPECT_EQ(frame::wireValue(2.4), 2u);
    EXPECT_EQ(frame::wireValue(2.5), 3u);
    EXPECT_EQ(frame::wireValue(-2.9), 0xFFFFFFFEu);
    EXPECT_EQ(frame::wireValue(4294967296.0 + 7), 7u);
}

TEST(BusFrame, AnswersAreCheckedInOrder)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        std::uint32_t parameter;
        BusCode code;
    };
    QByteArray noSoh = answer(hex("40 40 31 32"));
    noSoh[0] = 0x00;
    QByteArray lowAddress = answer(hex("40 40 31 32"));
    lowAddress[2] = 0x4F;
    QByteArray badHeader = answer(hex("40 40 31 32"));
    badHeader[3] = 0x00;
    QByteArray noStx = answer(hex("40 40 31 32"));
    noStx[4] = 0x00;
    QByteArray badSum = answer(hex("40 40 31 32"));
    badSum[badSum.size() - 2] = 0x21;
    QByteArray noEot = answer(hex("40 40 31 32"));
    noEot[noEot.size() - 1] = 0x05;
    QByteArray noEtx = answer(hex("40 31 32 33"));
    noEtx[8] = 0x07; // where ETX belongs
    const Case cases[] = {
        {"good", answer(hex("40 40 31 32")), 0, BusCode::Ok},
        {"11 bytes, well formed", answer(hex("40 31 32")), 0, BusCode::ShortAnswer},
        {"no SOH", noSoh, 0, BusCode::NoSoh},
        {"address below 0x50", lowAddress, 0, BusCode::BadAddress},
        {"header checksum", badHeader, 0, BusCode::BadHeaderChecksum},
        {"no STX", noStx, 0, BusCode::NoStx},
        {"echo of another parameter", answer(hex("41 40 31 32")), 0, BusCode::ShortAnswer},
        {"no echo, parameter 0", answer(hex("31 32 33 34")), 0, BusCode::BadEcho},
        {"no echo, parameter 5: the echo compare wins", answer(hex("31 32 33 34")), 5, BusCode::ShortAnswer},
        {"echo 0x62 0x60 for parameter 2", answer(hex("62 60 31 32")), 2, BusCode::Ok},
        {"value part", answer(hex("40 40 51 32")), 0, BusCode::BadValuePart},
        {"no ETX", noEtx, 0, BusCode::NoEtx},
        {"frame checksum", badSum, 0, BusCode::BadChecksum},
        {"no EOT", noEot, 0, BusCode::NoEot},
    };
    for (const Case& c : cases) {
        frame::ValueAnswer v;
        EXPECT_EQ(frame::parseValueAnswer(c.bytes, c.parameter, v), c.code) << c.what;
    }
}

TEST(BusFrame, ValuesAreReadAsWideAsTheySent)
{
    struct Case
    {
        const char* nibbles;
        double signedValue;
        double unsignedValue;
        const char* raw;
    };
    const Case cases[] = {
        {"3F 3F", -1, 255, "FF"},
        {"38", -8, 8, ""},
        {"37", 7, 7, ""},
        {"32 3D 34", 1234, 1234, ""},
        {"3F 3F 3F 3F 3F 3F 3F 3F", -1, 4294967295.0, "FF FF FF FF"},
        // Only the eight least significant nibbles count.
        {"31 30 30 30 30 30 30 30 3F 3F", 1, 1, "01 00 00 00 FF"},
    };
    for (const Case& c : cases) {
        frame::ValueAnswer v;
        ASSERT_EQ(frame::parseValueAnswer(answer(hex("40 40 40") + hex(c.nibbles)), 0, v), BusCode::Ok)
            << c.nibbles;
        EXPECT_EQ(v.signedValue, c.signedValue) << c.nibbles;
        EXPECT_EQ(v.unsignedValue, c.unsignedValue) << c.nibbles;
        EXPECT_EQ(v.bitWord, static_cast<std::uint32_t>(c.unsignedValue)) << c.nibbles;
        EXPECT_EQ(v.raw.toHex(' '), hex(c.raw).toHex(' ')) << c.nibbles;
    }
}

TEST(BusFrame, RawBlockIsFramedByItsCount)
{
    // 18 bytes of data, two of them 0x04: the answer ends only at the EOT after the checksum.
    QByteArray data = hex("04 41 42 43 04 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51");
    const QByteArray a = answer(hex("40 22 21") + data);
    for (qsizetype n = 1; n < a.size(); ++n)
        EXPECT_FALSE(frame::answerComplete(a.left(n))) << n;
    EXPECT_TRUE(frame::answerComplete(a));

    frame::ValueAnswer v;
    ASSERT_EQ(frame::parseValueAnswer(a, 0, v), BusCode::Ok);
    EXPECT_EQ(v.raw, data);
    EXPECT_EQ(v.unsignedValue, 0);

    // A refusal whose reason byte is 0x04 is not cut short either.
    const QByteArray refusal = frame::refusal(32, 1, '\x04');
    EXPECT_FALSE(frame::answerComplete(refusal.left(7)));
    EXPECT_TRUE(frame::answerComplete(refusal));
}

// The checksum is raised only below 0x20: a sum of 0x1F goes out as 0x3F,
// 0x20 and above go out as they are, and the sum wraps at 0x100.
TEST(BusFrame, ChecksumAtTheEdgesOfTheRaise)
{
    struct Case
    {
        std::uint8_t device;
        char expected; // header checksum of a poll to `device` from address 32
    };
    // 0x01 + (device + 0x50) + 0x70: devices 62, 63, 94, 95, 96 sum to 0xFF,
    // 0x100, 0x11F, 0x120, 0x121.
    const Case polls[] = {{62, '\xFF'}, {63, '\x20'}, {94, '\x3F'}, {95, '\x20'}, {96, '\x21'}};
    for (const Case& c : polls)
        EXPECT_EQ(frame::poll(c.device, 32).at(3), c.expected) << int(c.device);

    // Answers whose frame checksum covers SOH to ETX summing to 0x11F, 0x120,
    // 0x121 and 0xFF, written out by hand.
    struct Answer
    {
        QByteArray bytes;
        double value;
    };
    const Answer answers[] = {
        {hex("01 70 51 C2 02 40 40 40 3F 37 30 30 03 3F 04"), 0x7F},
        {hex("01 70 51 C2 02 40 40 40 3F 38 30 30 03 20 04"), 0x8F},
        {hex("01 70 51 C2 02 40 40 40 3F 39 30 30 03 21 04"), 0x9F},
        {hex("01 70 51 C2 02 40 40 40 3F 3F 38 03 FF 04"), 0x8FF},
    };
    for (const Answer& a : answers) {
        frame::ValueAnswer v;
        EXPECT_EQ(frame::parseValueAnswer(a.bytes, 0, v), BusCode::Ok) << a.bytes.toHex(' ').constData();
        EXPECT_EQ(v.unsignedValue, a.value) << a.bytes.toHex(' ').constData();
    }
}
