#pragma once

// Sends one local file to a device's web server by TFTP: a write request in
// octet mode, then 512-byte DATA packets in lock-step, each acknowledged
// before the next. The caller drives it block by block and may do other work
// between blocks; every wait for an answer keeps the windows painting.
//
// Only the device answers: packets from any other address are ignored, and
// once the device has acknowledged the request, packets from any other port
// of it too.

#include "platform/Clock.h"

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QString>

#include <cstdint>
#include <memory>

class QUdpSocket;

class CTFTPClient
{
public:
    enum class Result
    {
        Failed = 1,
        More = 2,     // acknowledged; the next block can follow
        Finished = 3, // the whole file was acknowledged
    };
    enum class State
    {
        Idle = 1,
        Sending = 3,
    };

    static constexpr std::uint16_t kServerPort = 69;
    static constexpr int kBlockSize = 512;
    static constexpr int kMaxRemoteName = 512;
    static constexpr int kSendsPerBlock = 4;
    static constexpr platform::Millis kReceiveWait{5000};

    CTFTPClient();
    ~CTFTPClient();
    CTFTPClient(const CTFTPClient&) = delete;
    CTFTPClient& operator=(const CTFTPClient&) = delete;

    // Whether `host` is a dotted IPv4 address that a file can be sent to.
    [[nodiscard]] static bool IsValidHost(const QString& host);
    // Starts the transfer of `localPath` under `remoteName` (bytes as the device
    // takes them) to the device at dotted IPv4 `host`.
    Result StartWrite(const QString& localPath, const QByteArray& remoteName, const QString& host);
    // Sends the next block and waits for its acknowledgement.
    Result SendNextBlock();

    [[nodiscard]] const QString& lastError() const { return m_error; }
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] std::int64_t bytesSent() const { return m_bytesSent; }
    // The server's request port; 69 unless a test serves elsewhere.
    void setServerPort(std::uint16_t port) { m_serverPort = port; }

private:
    struct Packet
    {
        bool ok = false;
        QByteArray bytes;
    };

    void close();
    bool send(const QByteArray& packet);
    Packet receivePacket();
    bool waitForAck(std::int64_t block);
    [[nodiscard]] bool fromDevice(const QHostAddress& address, std::uint16_t port) const;

    QString m_error;
    QFile m_file;
    std::int64_t m_block = 0;
    std::int64_t m_bytesSent = 0;
    State m_state = State::Idle;
    std::unique_ptr<QUdpSocket> m_socket;
    QHostAddress m_host;
    std::uint16_t m_serverPort = kServerPort;
    std::uint16_t m_peerPort = 0;
    bool m_portFixed = false; // the device's transfer port is known
};
