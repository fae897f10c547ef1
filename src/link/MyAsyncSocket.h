#pragma once

// The TCP link to a device's LAN or WLAN module, used by the bus engine as a
// time-limited byte stream. Waits go through platform::waitUntil, so the
// socket's notifications arrive while the user-interface thread waits.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QTcpSocket;

namespace devlink {

class CMyAsyncSocket
{
public:
    CMyAsyncSocket();
    ~CMyAsyncSocket();
    CMyAsyncSocket(const CMyAsyncSocket&) = delete;
    CMyAsyncSocket& operator=(const CMyAsyncSocket&) = delete;

    // Connects within 5 s. The address "0.0.0.0" searches the network for a
    // module first (SearchNetworkModules) and fails when none is chosen. The
    // address and port are kept as passed, for the engine's reconnects.
    bool Connect(const QString& address, std::uint32_t port);
    void Close();
    [[nodiscard]] bool IsConnected() const;

    // Receives up to `count` bytes, waiting at most `limitMs` (0: the receive
    // time-out) and ending early when the peer has gone. The number received.
    std::size_t ReceiveTimed(char* buffer, std::size_t count, std::uint32_t limitMs = 0);
    // Sends the bytes; the number handed to the network, 0 on a socket error.
    std::size_t SendBytes(const QByteArray& bytes);
    // Throws away everything received so far.
    void Drain();

    void SetReceiveTimeoutMs(std::uint32_t ms) { m_receiveTimeoutMs = ms; }
    [[nodiscard]] std::uint32_t ReceiveTimeoutMs() const { return m_receiveTimeoutMs; }
    [[nodiscard]] const QString& Address() const { return m_address; }
    [[nodiscard]] std::uint32_t Port() const { return m_port; }
    [[nodiscard]] std::int64_t BytesAvailable() const;
    // Up to `maximum` received bytes; never waits.
    QByteArray ReadAvailable(std::int64_t maximum);

private:
    std::unique_ptr<QTcpSocket> m_socket;
    std::uint32_t m_receiveTimeoutMs = 2000;
    QString m_address;
    std::uint32_t m_port = 0;
};

} // namespace devlink
