/*
 * Plays the device end of a serial or TCP link for tests. Incoming bytes pass through a
 * FrameSplitter, which keeps the full record and cuts out finished frames; each frame is stored,
 * and then the responder's reply goes back through send(). Reading is driven by Qt notifications,
 * so a peer answers only while the test's thread runs an event loop or calls pump() itself. Set
 * the responder before the program sends, as frames already taken in are not answered later.
 */
#include "Peers.h"

#include "platform/PortDirectory.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace test {

// Bytes after the last terminator wait for the next call, so a terminator may arrive in pieces.
// Feeding 01 04 FF returns nothing; feeding FF 02 then returns 01 04 FF FF and keeps 02.
QList<QByteArray> FrameSplitter::feed(const QByteArray& bytes)
{
    all.append(bytes);
    m_pending.append(bytes);
    QList<QByteArray> frames;
    for (;;) {
        const qsizetype end = m_pending.indexOf(QByteArray("\x04\xFF\xFF", 3));
        if (end < 0)
            break;
        frames.append(m_pending.left(end + 3));
        m_pending.remove(0, end + 3);
    }
    return frames;
}

// If no terminal can be opened, m_master stays -1, nothing is published, and pump() and send() do
// nothing.
PtyPeer::PtyPeer(int number) : m_number(number)
{
    int slave = -1;
    char name[256] = {};
    if (::openpty(&m_master, &slave, name, nullptr, nullptr) != 0)
        return;
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    // The peer holds the terminal open too, so that the line stays up between
    // the program's opens (a terminal no one holds reads EIO on the master).
    m_slave = slave;
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_slavePath = QString::fromLocal8Bit(name);
    platform::publishComPort(number, m_slavePath, QStringLiteral("Test port %1").arg(number));
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { pump(); });
}

PtyPeer::~PtyPeer()
{
    // The notifier must go before its descriptor is closed, or it would watch a number that the
    // system may hand out again.
    m_notifier.reset();
    platform::withdrawComPort(m_number);
    hangUp();
}

void PtyPeer::pump()
{
    if (m_master < 0)
        return;
    char buffer[512];
    // The master is non-blocking, so the read fails once it is drained and ends the loop instead
    // of stalling the test.
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (const QByteArray& f : m_split.feed(QByteArray(buffer, n))) {
            m_frames.append(f);
            if (m_responder)
                send(m_responder(f));
        }
    }
}

void PtyPeer::send(const QByteArray& bytes)
{
    if (m_master < 0 || bytes.isEmpty())
        return;
    qsizetype done = 0;
    // A write may accept only part of the bytes, so the loop goes on from where the last one
    // stopped.
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(m_master, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
}

void PtyPeer::hangUp()
{
    m_notifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    // The -1 marks make a second call harmless, which the destructor needs after a test has hung
    // up itself.
    m_master = -1;
    m_slave = -1;
}

TcpPeer::TcpPeer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            ++m_connections;
            // The newest connection becomes the one that is answered. Frames from an earlier one
            // are still recorded but get no reply.
            m_client = s;
            s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                for (const QByteArray& f : m_split.feed(s->readAll())) {
                    m_frames.append(f);
                    if (m_responder && s == m_client)
                        send(m_responder(f));
                }
            });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

void TcpPeer::send(const QByteArray& bytes)
{
    if (m_client != nullptr && !bytes.isEmpty()) {
        m_client->write(bytes);
        m_client->flush();
    }
}

void TcpPeer::dropClient()
{
    // abort() closes at once and drops unsent data, unlike an orderly disconnect.
    if (m_client != nullptr)
        m_client->abort();
    m_client = nullptr;
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

} // namespace test
