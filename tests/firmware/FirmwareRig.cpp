#include "FirmwareRig.h"

#include <QFile>

#include <thread>

namespace test {

void JumpingClock::sleepFor(platform::Millis d)
{
    // A moment of real time lets the other side's answers arrive.
    std::this_thread::sleep_for(std::chrono::microseconds(20));
    m_skipped += d;
}

namespace {
QByteArray recordBytes(std::uint32_t address, int addressBytes, const QByteArray& data)
{
    QByteArray body;
    body.append(static_cast<char>(addressBytes + data.size() + 1));
    for (int i = addressBytes - 1; i >= 0; --i)
        body.append(static_cast<char>((address >> (8 * i)) & 0xFF));
    body.append(data);
    unsigned sum = 0;
    for (char c : body)
        sum += static_cast<std::uint8_t>(c);
    body.append(static_cast<char>(~sum & 0xFF));
    return body;
}
} // namespace

QByteArray sRecord(int type, std::uint32_t address, int addressBytes, const QByteArray& data)
{
    QByteArray line = "S" + QByteArray::number(type);
    line.append(recordBytes(address, addressBytes, data).toHex().toUpper());
    return line;
}

QString recordHex(int type, std::uint32_t address, int addressBytes, const QByteArray& data)
{
    QByteArray bytes(1, static_cast<char>(type));
    bytes.append(recordBytes(address, addressBytes, data));
    return QString::fromLatin1(bytes.toHex());
}

FirmwareFile::FirmwareFile(const QString& name) : m_name(name) {}

QString FirmwareFile::path() const
{
    return m_dir.filePath(m_name);
}

QString FirmwareFile::write() const
{
    QFile file(path());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        for (const QByteArray& line : m_lines)
            file.write(line + "\r\n");
    }
    return path();
}

} // namespace test
