// Reading firmware record files.
#include "firmware/MhxReader.h"

#include <gtest/gtest.h>

using firmware::decodeMhxLine;
using firmware::LineKind;
using firmware::RecordReader;

namespace {

struct LineCase
{
    const char* what;
    QByteArray line;
    LineKind kind;
    int bytes;
    std::uint32_t address;
    int data;
};

} // namespace

TEST(RecordReader, DecodesLinesAsTheControllerReaderDoes)
{
    const QByteArray longest = "S1FF" + QByteArray(254 * 2, '0') + "00";
    const LineCase cases[] = {
        {"header", "S0030000FC", LineKind::Skip, 0, 0, 0},
        {"header with a wrong checksum", "S0030000FF", LineKind::Skip, 0, 0, 0},
        {"S1 without an address", "S11300000102030405060708090A0B0C0D0E0F1064", LineKind::Record, 21, 0, 18},
        {"S2", "S2081A2B00DEADBEEF7A", LineKind::Record, 10, 0x1A2B00, 4},
        {"blanks between fields", "  S2 08 1A2B00 DE AD BE EF 7A \r\n", LineKind::Record, 10, 0x1A2B00, 4},
        {"count disagrees, checksum right", "S2FF1A2B00DEADBEEF83", LineKind::Record, 10, 0x1A2B00, 4},
        {"short line", "S5", LineKind::Corrupt, 0, 0, 0},
        {"lower-case s", "s2081A2B00DEADBEEF7A", LineKind::Corrupt, 0, 0, 0},
        {"blank line", "\r\n", LineKind::Corrupt, 0, 0, 0},
        {"damaged type character", "SX081A2B00DEADBEEF7A", LineKind::Corrupt, 0, 0, 0},
        {"wrong checksum", "S2081A2B00DEADBEEF7B", LineKind::ChecksumError, 0, 0, 0},
        {"the longest legal record", longest, LineKind::Record, 257, 0, 254},
        {"longer than any record", longest + "00", LineKind::Corrupt, 0, 0, 0},
    };
    for (const LineCase& c : cases) {
        const firmware::MhxLine line = decodeMhxLine(c.line, RecordReader::Controller);
        EXPECT_EQ(line.kind, c.kind) << c.what;
        if (c.kind != LineKind::Record)
            continue;
        EXPECT_EQ(line.bytes.size(), c.bytes) << c.what;
        EXPECT_EQ(line.address, c.address) << c.what;
        EXPECT_EQ(line.dataLength, c.data) << c.what;
        EXPECT_EQ(line.bytes.at(0), static_cast<char>(line.type)) << c.what;
    }
}

TEST(RecordReader, TheAccessoryReaderTakesThreeAddressBytesWhateverTheType)
{
    const firmware::MhxLine s1 =
        decodeMhxLine("S11300000102030405060708090A0B0C0D0E0F1064", RecordReader::Accessory);
    ASSERT_EQ(s1.kind, LineKind::Record);
    EXPECT_EQ(s1.address, 0x000001u);
    EXPECT_EQ(s1.dataLength, 15);
    const firmware::MhxLine s2 = decodeMhxLine("S2081A2B00DEADBEEF7A", RecordReader::Accessory);
    EXPECT_EQ(s2.bytes, QByteArray::fromHex("02081a2b00deadbeef7a"));
    EXPECT_EQ(s2.address, 0x1A2B00u);
    EXPECT_EQ(s2.dataLength, 4);
}
