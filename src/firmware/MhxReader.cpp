#include "firmware/MhxReader.h"

#include <algorithm>

namespace firmware {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A pair as the run-time library's base-16 conversion reads it: a first
// character that is no digit gives 0, a second that is none is ignored.
std::uint8_t pairValue(const QByteArray& text, qsizetype at)
{
    const int high = hexDigit(text.at(at));
    if (high < 0)
        return 0;
    if (at + 1 >= text.size())
        return static_cast<std::uint8_t>(high);
    const int low = hexDigit(text.at(at + 1));
    if (low < 0)
        return static_cast<std::uint8_t>(high);
    return static_cast<std::uint8_t>(high * 16 + low);
}

int addressWidth(RecordReader reader, int type)
{
    if (reader == RecordReader::Accessory)
        return 3;
    switch (type) {
    case 2:
    case 8:
        return 3;
    case 3:
    case 7:
        return 4;
    default:
        return 0;
    }
}

} // namespace

MhxLine decodeMhxLine(const QByteArray& raw, RecordReader reader)
{
    MhxLine line;
    QByteArray text = raw.trimmed();
    text.replace(' ', QByteArray());
    if (text.size() < 6 || text.at(0) != 'S')
        return line;
    // A damaged type character would otherwise make the line a header and
    // leave a hole in the firmware.
    const int type = hexDigit(text.at(1));
    if (type < 0)
        return line;
    line.type = type;
    if (type == 0) {
        line.kind = LineKind::Skip;
        return line;
    }
    const qsizetype pairs = (text.size() - 2 + 1) / 2;
    if (pairs + 1 > kMaxRecordBytes)
        return line;
    QByteArray bytes;
    bytes.reserve(pairs + 1);
    bytes.append(static_cast<char>(type));
    for (qsizetype at = 2; at < text.size(); at += 2)
        bytes.append(static_cast<char>(pairValue(text, at)));

    int width = addressWidth(reader, type);
    // The accessories' boot loader takes every record as it stands, a count
    // record (S5) too, whose two bytes after the count are no address: the
    // address is then what lies between the count and the checksum.
    if (reader == RecordReader::Accessory)
        width = std::min<int>(width, static_cast<int>(bytes.size()) - 3);
    // Count, address and checksum must be there at least.
    if (bytes.size() < width + 3)
        return line;
    unsigned sum = 0;
    for (qsizetype i = 1; i + 1 < bytes.size(); ++i)
        sum += static_cast<std::uint8_t>(bytes.at(i));
    const auto checksum = static_cast<std::uint8_t>(~sum & 0xFF);
    line.bytes = bytes;
    if (checksum != static_cast<std::uint8_t>(bytes.back())) {
        line.kind = LineKind::ChecksumError;
        return line;
    }
    for (int i = 0; i < width; ++i)
        line.address = (line.address << 8) | static_cast<std::uint8_t>(bytes.at(2 + i));
    line.dataLength = static_cast<int>(bytes.size()) - width - 3;
    line.kind = LineKind::Record;
    return line;
}

bool CMhxFile::open(const QString& path)
{
    m_file.close();
    m_file.setFileName(path);
    return m_file.open(QIODevice::ReadOnly | QIODevice::Text);
}

QByteArray CMhxFile::nextLine()
{
    return m_file.readLine();
}

} // namespace firmware
