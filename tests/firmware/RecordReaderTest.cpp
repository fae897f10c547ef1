// Reading firmware record files.
#include "burnlink/BootRomSim.h"
#include "firmware/MhxReader.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using firmware::decodeMhxLine;
using firmware::LineKind;
using firmware::RecordReader;

namespace {

// One line of text and what the controller's reader has to make of it. For a kind other than
// Record the last three fields are not compared, so they stand at 0 there.
struct LineCase
{
    const char* what;
    QByteArray line;
    LineKind kind;
    // Length of the decoded record with its type byte, count and checksum: S2081A2B00DEADBEEF7A
    // gives 1 + 1 + 3 + 4 + 1 = 10.
    int bytes;
    std::uint32_t address;
    int data;
};

} // namespace

TEST(RecordReader, DecodesLinesAsTheControllerReaderDoes)
{
    // 257 bytes once decoded: type, count FF, 254 zero bytes and the checksum. The zeros add
    // nothing to the sum, so the checksum is the complement of FF, which is 00. One more pair of
    // digits makes the line Corrupt.
    const QByteArray longest = "S1FF" + QByteArray(254 * 2, '0') + "00";
    // The count is summed but does not set the length: with FF in place of 08 the S2 line still
    // decodes to 10 bytes, while its checksum moves from 7A to 83. A header is skipped whatever
    // its checksum, so S0030000FF is no error.
    const LineCase cases[] = {
        {"header", "S0030000FC", LineKind::Skip, 0, 0, 0},
        {"header with a wrong checksum", "S0030000FF", LineKind::Skip, 0, 0, 0},
        {"S1 without an address", "S11300000102030405060708090A0B0C0D0E0F1064", LineKind::Record, 21, 0, 18},
        {"S2", "S2081A2B00DEADBEEF7A", LineKind::Record, 10, 0x1A2B00, 4},
        {"S3: four address bytes", "S3090801FFF0AABBCCDDF0", LineKind::Record, 11, 0x0801FFF0, 4},
        {"S5: no address", "S5030001FB", LineKind::Record, 5, 0, 2},
        {"S7: four address bytes", "S70500001234B4", LineKind::Record, 7, 0x1234, 0},
        {"S8: three address bytes", "S804001234B5", LineKind::Record, 6, 0x1234, 0},
        {"S9: no address", "S9031234B6", LineKind::Record, 5, 0, 2},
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
        // The type opens the decoded bytes as a number, not as the character read from the line: 2
        // for S2, not '2'.
        EXPECT_EQ(line.bytes.at(0), static_cast<char>(line.type)) << c.what;
    }
}

TEST(RecordReader, TheAccessoryReaderTakesThreeAddressBytesWhateverTheType)
{
    // The first three bytes after the count become the address: 00 00 01 here, although S1 has two
    // address bytes. Of the 18 bytes before the checksum 15 are left as data.
    const firmware::MhxLine s1 =
        decodeMhxLine("S11300000102030405060708090A0B0C0D0E0F1064", RecordReader::Accessory);
    ASSERT_EQ(s1.kind, LineKind::Record);
    EXPECT_EQ(s1.address, 0x000001u);
    EXPECT_EQ(s1.dataLength, 15);
    const firmware::MhxLine s2 = decodeMhxLine("S2081A2B00DEADBEEF7A", RecordReader::Accessory);
    EXPECT_EQ(s2.bytes, QByteArray::fromHex("02081a2b00deadbeef7a"));
    EXPECT_EQ(s2.address, 0x1A2B00u);
    EXPECT_EQ(s2.dataLength, 4);
    // The four address bytes 00 00 12 34 are split after the third, so 34 counts as data.
    const firmware::MhxLine s7 = decodeMhxLine("S70500001234B4", RecordReader::Accessory);
    EXPECT_EQ(s7.address, 0x000012u);
    EXPECT_EQ(s7.dataLength, 1);
    // A count record has no three bytes before its checksum: it is sent as it stands.
    const firmware::MhxLine s5 = decodeMhxLine("S5030004F8", RecordReader::Accessory);
    ASSERT_EQ(s5.kind, LineKind::Record);
    EXPECT_EQ(s5.bytes, QByteArray::fromHex("05030004f8"));
    EXPECT_EQ(s5.dataLength, 0);
    // A record too short for an address still has its checksum compared: 03 + 00 + 04 is 07, whose
    // complement is F8, so F9 is refused.
    EXPECT_EQ(decodeMhxLine("S5030004F9", RecordReader::Accessory).kind, LineKind::ChecksumError);
}

// Files that srec_cat writes across 64 KiB, with their header, count and
// start records: the data records of each reader give back the bytes at
// their addresses, and every other record is sent as it stands.
TEST(RecordReader, RecordsOfAnotherToolGiveBackTheirBytes)
{
    struct Case
    {
        RecordReader reader;
        int addressLength;
        int type;
        QList<int> types; // every type the file holds but the header
    };
    const Case cases[] = {
        {RecordReader::Controller, 3, 2, {2, 5, 8}},
        {RecordReader::Controller, 4, 3, {3, 5, 7}},
        {RecordReader::Accessory, 3, 2, {2, 5, 8}},
    };
    const QByteArray bytes = test::pattern(0x1100, 5);
    // 0x1100 bytes from here end just before 0x11080: the first 0x80 lie below 0x10000, and the
    // rest need more than 16 address bits.
    const std::uint32_t start = 0xFF80;
    const QDir dir(test::TestEnvironment::root());
    const QString bin = dir.filePath(QStringLiteral("records.bin"));
    QFile b(bin);
    b.open(QIODevice::WriteOnly);
    b.write(bytes);
    b.close();
    for (const Case& c : cases) {
        const QString path =
            dir.filePath(QStringLiteral("records%1-%2.mhx").arg(c.addressLength).arg(c.types.size()));
        test::ChildProcess p;
        p.start(QStringLiteral("srec_cat"),
                {bin, QStringLiteral("-binary"), QStringLiteral("-offset"), QString::number(start),
                 QStringLiteral("-o"), path, QStringLiteral("-motorola"),
                 QStringLiteral("-address-length=%1").arg(c.addressLength),
                 QStringLiteral("-execution-start-address=%1").arg(start),
                 c.types.contains(5) ? QStringLiteral("-enable=data-count")
                                     : QStringLiteral("-disable=data-count"),
                 QStringLiteral("-obs=16")});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        firmware::CMhxFile file;
        ASSERT_TRUE(file.open(path));
        QByteArray image(bytes.size(), '\0');
        QList<int> types;
        while (!file.atEnd()) {
            const QByteArray text = file.nextLine();
            const firmware::MhxLine line = decodeMhxLine(text, c.reader);
            if (line.kind == LineKind::Skip)
                continue;
            ASSERT_EQ(line.kind, LineKind::Record) << text.constData();
            if (!types.contains(line.type))
                types.append(line.type);
            if (!firmware::isDataRecord(line))
                continue;
            ASSERT_EQ(line.type, c.type);
            // These bounds come before the subtraction below: the addresses are unsigned, so one
            // below start would wrap to a huge offset, and data past the end would make the image
            // grow.
            ASSERT_GE(line.address, start);
            ASSERT_LE(line.address + std::uint32_t(line.dataLength), start + std::uint32_t(bytes.size()));
            // Type and count, then the address; the checksum last.
            const QByteArray data = line.bytes.mid(line.bytes.size() - 1 - line.dataLength, line.dataLength);
            // For a record at 0x10000 the offset is 0x10000 - 0xFF80 = 0x80. As many bytes are
            // taken out as are put in, so the image keeps its size.
            image.replace(int(line.address - start), data.size(), data);
        }
        // The order counts too: data records, then the count record, then the start record, as
        // each type first turned up.
        EXPECT_EQ(types, c.types) << c.addressLength;
        EXPECT_TRUE(image == bytes) << c.addressLength;
    }
}
