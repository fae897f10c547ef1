#include "platform/Archive.h"

#include "platform/Windows1252.h"

namespace platform {

void ArchiveWriter::writeU16(std::uint16_t v)
{
    writeU8(static_cast<std::uint8_t>(v & 0xFF));
    writeU8(static_cast<std::uint8_t>(v >> 8));
}

void ArchiveWriter::writeU32(std::uint32_t v)
{
    writeU16(static_cast<std::uint16_t>(v & 0xFFFF));
    writeU16(static_cast<std::uint16_t>(v >> 16));
}

void ArchiveWriter::writeString(const QString& text)
{
    const auto length = static_cast<std::uint32_t>(text.size());
    writeU8(0xFF);
    writeU16(0xFFFE);
    if (length < 0xFF) {
        writeU8(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
        writeU8(0xFF);
        writeU16(static_cast<std::uint16_t>(length));
    } else {
        writeU8(0xFF);
        writeU16(0xFFFF);
        writeU32(length);
    }
    for (const QChar c : text)
        writeU16(c.unicode());
}

bool ArchiveReader::take(qsizetype n)
{
    if (m_failed || n < 0 || n > remaining()) {
        m_failed = true;
        m_pos = m_data.size();
        return false;
    }
    return true;
}

std::uint8_t ArchiveReader::readU8()
{
    if (!take(1))
        return 0;
    return static_cast<std::uint8_t>(m_data.at(m_pos++));
}

std::uint16_t ArchiveReader::readU16()
{
    if (!take(2))
        return 0;
    const std::uint16_t lo = readU8();
    const std::uint16_t hi = readU8();
    return static_cast<std::uint16_t>(lo | (hi << 8));
}

std::uint32_t ArchiveReader::readU32()
{
    if (!take(4))
        return 0;
    const std::uint32_t lo = readU16();
    const std::uint32_t hi = readU16();
    return lo | (hi << 16);
}

std::uint64_t ArchiveReader::readLength(bool& wide)
{
    wide = false;
    const std::uint8_t b = readU8();
    if (b < 0xFF)
        return b;
    std::uint16_t w = readU16();
    if (w == 0xFFFE) {
        wide = true;
        const std::uint8_t b2 = readU8();
        if (b2 < 0xFF)
            return b2;
        w = readU16();
    }
    if (w < 0xFFFF)
        return w;
    return readU32();
}

QString ArchiveReader::readString()
{
    bool wide = false;
    const std::uint64_t length = readLength(wide);
    if (m_failed)
        return {};
    const std::uint64_t bytes = wide ? length * 2 : length;
    // A length that the rest of the data cannot hold is damage, not a reason
    // to allocate gigabytes.
    if (bytes > static_cast<std::uint64_t>(remaining())) {
        take(remaining() + 1);
        return {};
    }
    const auto n = static_cast<qsizetype>(bytes);
    const QByteArray raw = m_data.mid(m_pos, n);
    m_pos += n;
    if (!wide)
        return fromWindows1252(raw);
    QString text;
    text.reserve(static_cast<qsizetype>(length));
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2) {
        const auto lo = static_cast<std::uint8_t>(raw.at(i));
        const auto hi = static_cast<std::uint8_t>(raw.at(i + 1));
        text.append(QChar(static_cast<char16_t>(lo | (hi << 8))));
    }
    return text;
}

} // namespace platform
