#pragma once

// The binary archive form of the program's stored objects (the connection
// list and others): little-endian integers and length-prefixed strings.
//
// A string is written as UTF-16: byte 0xFF, u16 0xFFFE, then the length in
// code units (a u8 below 255; else 0xFF and a u16 below 0xFFFE; else 0xFF,
// u16 0xFFFF and a u32), then the code units. Without the 0xFFFE marker the
// same length steps announce 8-bit Windows-1252 text, which older files hold.
//
// The reader never reads past its data: a short or damaged archive sets the
// failed flag, every later read returns zero, and a string can never claim
// more bytes than are left.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace platform {

class ArchiveWriter
{
public:
    void writeU8(std::uint8_t v) { m_data.append(static_cast<char>(v)); }
    void writeU16(std::uint16_t v);
    void writeU32(std::uint32_t v);
    void writeI32(std::int32_t v) { writeU32(static_cast<std::uint32_t>(v)); }
    void writeBool(bool v) { writeU8(v ? 1 : 0); }
    void writeString(const QString& text);

    [[nodiscard]] const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
};

class ArchiveReader
{
public:
    explicit ArchiveReader(QByteArray data) : m_data(std::move(data)) {}

    std::uint8_t readU8();
    std::uint16_t readU16();
    std::uint32_t readU32();
    std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
    bool readBool() { return readU8() != 0; }
    QString readString();

    // True once a read ran past the end or met an impossible length.
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] bool atEnd() const { return m_pos >= m_data.size(); }
    [[nodiscard]] qsizetype position() const { return m_pos; }
    [[nodiscard]] qsizetype remaining() const { return m_data.size() - m_pos; }

private:
    bool take(qsizetype n);
    std::uint64_t readLength(bool& wide);

    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

} // namespace platform
