#pragma once

// Tiny device stand-ins for transport tests: a pseudo-terminal published as a
// COM port, and a loopback TCP server. Both collect what the program sent and
// hand every complete frame (up to EOT FF FF) to a responder, whose reply is
// written back at once. They run on the test's thread, driven by the waits
// of the code under test.

#include <QByteArray>
#include <QList>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace test {

using Responder = std::function<QByteArray(const QByteArray& frame)>;

// Splits the bytes the program sent into frames that end with EOT FF FF.
class FrameSplitter
{
public:
    // Appends bytes; returns the frames completed by them.
    QList<QByteArray> feed(const QByteArray& bytes);
    QByteArray all;

private:
    QByteArray m_pending;
};

class PtyPeer
{
public:
    // Publishes the terminal as COM `number` in the port directory.
    explicit PtyPeer(int number);
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    void respond(Responder r) { m_responder = std::move(r); }
    // Writes bytes to the program as the device would.
    void send(const QByteArray& bytes);
    // Closes the device side: the program's port sees a hang-up.
    void hangUp();
    [[nodiscard]] const QByteArray& received() const { return m_split.all; }
    [[nodiscard]] const QList<QByteArray>& frames() const { return m_frames; }
    [[nodiscard]] QString slavePath() const { return m_slavePath; }
    // Reads whatever the program wrote so far.
    void pump();

private:
    int m_master = -1;
    int m_slave = -1;
    int m_number;
    QString m_slavePath;
    std::unique_ptr<QSocketNotifier> m_notifier;
    FrameSplitter m_split;
    QList<QByteArray> m_frames;
    Responder m_responder;
};

class TcpPeer
{
public:
    TcpPeer();
    void respond(Responder r) { m_responder = std::move(r); }
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] int connections() const { return m_connections; }
    [[nodiscard]] const QByteArray& received() const { return m_split.all; }
    [[nodiscard]] const QList<QByteArray>& frames() const { return m_frames; }
    void send(const QByteArray& bytes);
    void dropClient();

private:
    QTcpServer m_server;
    QTcpSocket* m_client = nullptr;
    int m_connections = 0;
    FrameSplitter m_split;
    QList<QByteArray> m_frames;
    Responder m_responder;
};

// The bytes of a hex text such as "01 51 70".
[[nodiscard]] QByteArray hex(const char* text);

} // namespace test
