#include "settings/network/TFTPClient.h"

#include "platform/Wait.h"

#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QUdpSocket>

namespace {

constexpr std::uint16_t kWrq = 2;
constexpr std::uint16_t kData = 3;
constexpr std::uint16_t kAck = 4;
constexpr std::uint16_t kError = 5;
constexpr int kAckLength = 4;
constexpr int kPacketLimit = 1024;
// Block numbers are 16 bits on the wire: the last block a file can use.
constexpr std::int64_t kLastBlock = 65535;

void appendU16(QByteArray& packet, std::uint32_t value)
{
    packet.append(static_cast<char>((value >> 8) & 0xFF));
    packet.append(static_cast<char>(value & 0xFF));
}

std::uint16_t u16At(const QByteArray& bytes, int at)
{
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>(bytes[at]) << 8) |
                                      static_cast<std::uint8_t>(bytes[at + 1]));
}

// Four decimal parts of 0 to 255, and an address a single device can have.
bool parseHost(const QString& text, QHostAddress& address)
{
    static const QRegularExpression dotted(
        QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const auto match = dotted.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    std::uint32_t value = 0;
    for (int i = 1; i <= 4; ++i) {
        const int part = match.captured(i).toInt();
        if (part > 255)
            return false;
        value = (value << 8) | static_cast<std::uint32_t>(part);
    }
    address = QHostAddress(value);
    return !address.isNull() && address != QHostAddress(QHostAddress::AnyIPv4) && !address.isBroadcast() &&
           !address.isMulticast();
}

} // namespace

CTFTPClient::CTFTPClient() = default;

CTFTPClient::~CTFTPClient()
{
    close();
}

void CTFTPClient::close()
{
    if (m_file.isOpen())
        m_file.close();
    m_socket.reset();
    m_state = State::Idle;
    m_portFixed = false;
}

bool CTFTPClient::fromDevice(const QHostAddress& address, std::uint16_t port) const
{
    const QHostAddress v4(address.toIPv4Address());
    return v4 == m_host && (!m_portFixed || port == m_peerPort);
}

bool CTFTPClient::send(const QByteArray& packet)
{
    const std::uint16_t port = m_portFixed ? m_peerPort : m_serverPort;
    return m_socket->writeDatagram(packet, m_host, port) == packet.size();
}

bool CTFTPClient::IsValidHost(const QString& host)
{
    QHostAddress address;
    return parseHost(host, address);
}

CTFTPClient::Result CTFTPClient::StartWrite(const QString& localPath, const QByteArray& remoteName,
                                            const QString& host)
{
    close();
    if (!parseHost(host, m_host)) {
        m_error = QStringLiteral("Bad host address.");
        return Result::Failed;
    }
    m_socket = std::make_unique<QUdpSocket>();
    if (!m_socket->bind(QHostAddress(QHostAddress::AnyIPv4), 0)) {
        m_socket.reset();
        m_error = QStringLiteral("Could not create socket.");
        return Result::Failed;
    }
    m_file.setFileName(localPath);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("Can't open file.");
        return Result::Failed;
    }
    if (m_file.size() >= kLastBlock * kBlockSize) {
        m_error = QStringLiteral("File too large.");
        return Result::Failed;
    }
    // A zero byte would end the name early on the device.
    if (remoteName.size() > kMaxRemoteName || remoteName.contains('\0')) {
        m_error = QStringLiteral("Can't create read req.");
        return Result::Failed;
    }
    QByteArray request;
    appendU16(request, kWrq);
    request.append(remoteName).append('\0').append("octet").append('\0');
    if (!send(request))
        return Result::Failed;
    if (!waitForAck(0))
        return Result::Failed;
    m_block = 1;
    m_bytesSent = 0;
    m_state = State::Sending;
    return Result::More;
}

CTFTPClient::Result CTFTPClient::SendNextBlock()
{
    if (!m_socket) {
        m_error = QStringLiteral("Not connected.");
        return Result::Failed;
    }
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("File not opened.");
        return Result::Failed;
    }
    const QByteArray data = m_file.read(kBlockSize);
    if (m_file.error() != QFileDevice::NoError) {
        m_error = QStringLiteral("File read error");
        return Result::Failed;
    }
    QByteArray packet;
    appendU16(packet, kData);
    appendU16(packet, static_cast<std::uint32_t>(m_block));
    packet.append(data);
    bool acknowledged = false;
    for (int attempt = 0; attempt < kSendsPerBlock && !acknowledged; ++attempt) {
        if (!send(packet))
            return Result::Failed;
        acknowledged = waitForAck(m_block);
    }
    if (!acknowledged) {
        m_error = QStringLiteral("No answer.");
        return Result::Failed;
    }
    ++m_block;
    m_bytesSent += data.size();
    if (data.size() < kBlockSize) {
        m_file.close();
        m_state = State::Idle;
        return Result::Finished;
    }
    return Result::More;
}

bool CTFTPClient::waitForAck(std::int64_t block)
{
    const Packet packet = receivePacket();
    if (!packet.ok)
        return false;
    const QByteArray& p = packet.bytes;
    if (p.size() < kAckLength) {
        m_error = QStringLiteral("No ACK found.");
        return false;
    }
    const std::uint16_t opcode = u16At(p, 0);
    if (opcode == kAck && p.size() == kAckLength && u16At(p, 2) == block) {
        if (!m_portFixed) {
            m_portFixed = true;
        }
        return true;
    }
    if (opcode == kError) {
        const QByteArray message = p.mid(kAckLength).split('\0').value(0);
        if (message.size() + 10 > kPacketLimit)
            m_error = QStringLiteral("Can't get error.");
        else
            m_error = QStringLiteral("#%1:%2").arg(u16At(p, 2)).arg(QString::fromLatin1(message));
        return false;
    }
    m_error = QStringLiteral("No ACK found.");
    return false;
}

CTFTPClient::Packet CTFTPClient::receivePacket()
{
    if (!m_socket) {
        m_error = QStringLiteral("Not connected.");
        return {};
    }
    const platform::TimePoint start = platform::clock().now();
    for (;;) {
        const platform::Millis left = kReceiveWait - platform::elapsedSince(start);
        bool refused = false;
        const bool arrived = left > platform::Millis{0} &&
                             platform::waitUntil(
                                 [this, &refused] {
                                     refused = m_socket->error() == QAbstractSocket::ConnectionRefusedError;
                                     return refused || m_socket->hasPendingDatagrams();
                                 },
                                 left);
        if (refused) {
            m_error = QStringLiteral("Connection Closed.");
            return {};
        }
        if (!arrived) {
            m_error = QStringLiteral("Read wait timeout.");
            return {};
        }
        const QNetworkDatagram datagram = m_socket->receiveDatagram(kPacketLimit);
        if (!datagram.isValid()) {
            m_error = QStringLiteral("recv error.");
            return {};
        }
        const auto port = static_cast<std::uint16_t>(datagram.senderPort());
        if (!fromDevice(datagram.senderAddress(), port))
            continue; // someone else: not the device's answer
        if (datagram.data().isEmpty()) {
            m_error = QStringLiteral("Connection Closed.");
            return {};
        }
        m_peerPort = port;
        return {true, datagram.data()};
    }
}
