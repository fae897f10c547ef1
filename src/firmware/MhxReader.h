#pragma once

// Firmware record files (.mhx): one S-record a line. The boot loaders take
// each record as bytes, in file order - the type number in front, then every
// hexadecimal pair of the line - so nothing here builds a memory image.
//
// Two readers differ only in where they find the address: the controllers'
// boot loader by the record type, the accessories' always in the three bytes
// after the count.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace firmware {

enum class RecordReader
{
    Controller,
    Accessory
};

enum class LineKind
{
    Record,
    Skip, // a header record (type 0): neither tested nor sent
    Corrupt,
    ChecksumError
};

struct MhxLine
{
    LineKind kind = LineKind::Corrupt;
    QByteArray bytes; // type, count, address, data, checksum
    std::uint32_t address = 0;
    int dataLength = 0;
    int type = 0;
};

// The longest legal record: the type, the count and the 255 bytes it counts.
inline constexpr int kMaxRecordBytes = 257;

// Decodes one line of a record file.
[[nodiscard]] MhxLine decodeMhxLine(const QByteArray& raw, RecordReader reader);

// A data record carries firmware (types 1 to 3); a file without one is no firmware.
[[nodiscard]] inline bool isDataRecord(const MhxLine& line)
{
    return line.kind == LineKind::Record && line.type >= 1 && line.type <= 3;
}

// Reads a record file line by line and says how far it got.
class CMhxFile
{
public:
    bool open(const QString& path);
    void close() { m_file.close(); }
    [[nodiscard]] bool atEnd() const { return m_file.pos() >= m_file.size(); }
    [[nodiscard]] qint64 position() const { return m_file.pos(); }
    [[nodiscard]] qint64 length() const { return m_file.size(); }
    [[nodiscard]] QByteArray nextLine();

private:
    QFile m_file;
};

} // namespace firmware
