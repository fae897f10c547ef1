#include "link/MyAsyncSocket.h"

#include "link/NetworkModuleSearch.h"
#include "platform/Wait.h"

#include <QTcpSocket>

namespace devlink {

using namespace std::chrono_literals;

namespace {
constexpr auto kConnectTimeout = 5000ms;
}

CMyAsyncSocket::CMyAsyncSocket() = default;

CMyAsyncSocket::~CMyAsyncSocket()
{
    Close();
}

bool CMyAsyncSocket::Connect(const QString& address, std::uint32_t port)
{
    m_address = address;
    m_port = port;
    Close();

    QString target = address;
    if (target == QLatin1String("0.0.0.0")) {
        target = SearchNetworkModules();
        if (target == QLatin1String("0.0.0.0"))
            return false;
    }
    if (port > 0xFFFF)
        return false;

    m_socket = std::make_unique<QTcpSocket>();
    // A frame and the poll right behind it must not wait for each other's
    // acknowledgement.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->connectToHost(target, static_cast<quint16>(port));
    QTcpSocket* s = m_socket.get();
    platform::waitUntil(
        [s] {
            const auto state = s->state();
            return state == QAbstractSocket::ConnectedState || state == QAbstractSocket::UnconnectedState;
        },
        kConnectTimeout);
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        Close();
        return false;
    }
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Drain();
    return true;
}

void CMyAsyncSocket::Close()
{
    if (!m_socket)
        return;
    m_socket->abort();
    // Deleted later: Close may run inside one of the socket's own notifications.
    m_socket.release()->deleteLater();
}

bool CMyAsyncSocket::IsConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

std::int64_t CMyAsyncSocket::BytesAvailable() const
{
    return m_socket ? m_socket->bytesAvailable() : 0;
}

QByteArray CMyAsyncSocket::ReadAvailable(std::int64_t maximum)
{
    if (!m_socket || maximum <= 0)
        return {};
    return m_socket->read(maximum);
}

std::size_t CMyAsyncSocket::ReceiveTimed(char* buffer, std::size_t count, std::uint32_t limitMs)
{
    const platform::Millis limit(limitMs != 0 ? limitMs : m_receiveTimeoutMs);
    const auto start = platform::clock().now();
    std::size_t n = 0;
    while (n < count && m_socket) {
        if (m_socket->bytesAvailable() > 0) {
            const qint64 got = m_socket->read(buffer + n, static_cast<qint64>(count - n));
            if (got <= 0)
                break;
            n += static_cast<std::size_t>(got);
            continue;
        }
        if (!IsConnected())
            break;
        const auto left = limit - platform::elapsedSince(start);
        if (left.count() <= 0)
            break;
        QTcpSocket* s = m_socket.get();
        platform::waitUntil(
            [s] { return s->bytesAvailable() > 0 || s->state() != QAbstractSocket::ConnectedState; }, left);
    }
    return n;
}

std::size_t CMyAsyncSocket::SendBytes(const QByteArray& bytes)
{
    if (!IsConnected())
        return 0;
    const qint64 n = m_socket->write(bytes);
    if (n < 0)
        return 0;
    m_socket->flush();
    return static_cast<std::size_t>(n);
}

void CMyAsyncSocket::Drain()
{
    if (!m_socket)
        return;
    // Bytes that reached the machine but not yet the socket's buffer come in first.
    platform::deliverPending();
    if (m_socket)
        m_socket->readAll();
}

} // namespace devlink
