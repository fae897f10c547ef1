/*
 * Runs the simulator as a child process and exchanges framed requests with it over TCP. The
 * process comes first, since its ready line yields the port for the link. Received bytes collect
 * in m_pending, and answer() and bytes() both take from its front, so whatever one leaves over
 * goes to the next call. A single wait lasts at most kWaitMs, after which a silent simulator gives
 * an empty or short result.
 */
#include "SimulatorProcess.h"

#include "support/TestEnvironment.h"

namespace test {

namespace {
constexpr int kWaitMs = 10000; // only a broken simulator makes a test wait this long

// Adds modulo 256 and lifts a result below 0x20 by 0x20: 0x05 becomes 0x25, so a checksum never
// equals the end byte 0x04.
quint8 sum(const QByteArray& bytes)
{
    quint8 s = 0;
    for (char c : bytes)
        s = static_cast<quint8>(s + static_cast<quint8>(c));
    return s < 0x20 ? static_cast<quint8>(s + 0x20) : s;
}

QByteArray frame(int address, const QByteArray& body)
{
    QByteArray f;
    f.append('\x01');
    f.append(static_cast<char>(address + 0x50));
    f.append('\x70');
    f.append(static_cast<char>(sum(f)));
    f.append('\x02');
    f.append(body);
    f.append('\x03');
    // Covers the header and its checksum too: a read of parameter 0 at address 1 has 0xC2 there
    // and 0xCE here.
    f.append(static_cast<char>(sum(f)));
    f.append("\x04\xFF\xFF", 3);
    return f;
}

// Lowest nibble first, each tagged with the type: 906 (0x38A) under 0x40 gives 4A 48 43. Zero
// still yields one digit.
QByteArray nibbles(quint32 n, char type)
{
    QByteArray out;
    do {
        out.append(static_cast<char>(type | (n & 0x0F)));
        n >>= 4;
    } while (n != 0);
    return out;
}
} // namespace

SimulatorProcess::SimulatorProcess(const QStringList& arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(TestEnvironment::program(QStringLiteral("qorsim")), arguments);
    while (m_process.waitForReadyRead(kWaitMs)) {
        if (m_process.canReadLine()) {
            m_readyLine = QString::fromLatin1(m_process.readLine()).trimmed();
            break;
        }
    }
    if (!m_readyLine.startsWith(QLatin1String("ready")))
        m_readyLine.clear();
}

SimulatorProcess::~SimulatorProcess()
{
    stop();
}

int SimulatorProcess::readyValue(const QString& word) const
{
    const QStringList words = m_readyLine.split(QLatin1Char(' '));
    const auto at = words.indexOf(word);
    return at >= 0 && at + 1 < words.size() ? words.at(at + 1).toInt() : -1;
}

int SimulatorProcess::stop()
{
    // Lets the destructor follow a test's own stop() without signalling a process that has ended.
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitCode();
    m_process.terminate();
    if (!m_process.waitForFinished(kWaitMs))
        m_process.kill();
    m_process.waitForFinished(kWaitMs);
    return m_process.exitCode();
}

DeviceLink::DeviceLink(int port)
{
    m_socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    m_socket.waitForConnected(kWaitMs);
}

void DeviceLink::send(const QByteArray& bytes)
{
    m_socket.write(bytes);
    m_socket.flush();
}

QByteArray DeviceLink::answer()
{
    for (;;) {
        const auto end = m_pending.indexOf('\x04');
        if (end >= 0) {
            QByteArray out = m_pending.left(end + 1);
            m_pending.remove(0, end + 1);
            return out;
        }
        // Waiting reports only new data, so bytes the socket already holds must be read without
        // it.
        if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(kWaitMs))
            return {};
        m_pending.append(m_socket.readAll());
    }
}

QByteArray DeviceLink::bytes(int count)
{
    while (m_pending.size() < count) {
        if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(kWaitMs))
            break;
        m_pending.append(m_socket.readAll());
    }
    QByteArray out = m_pending.left(count);
    m_pending.remove(0, out.size());
    return out;
}

bool DeviceLink::waitClosed()
{
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        return true;
    while (m_socket.waitForReadyRead(kWaitMs))
        m_socket.readAll();
    // The loop ends on a close and on a time-out alike; only the state tells them apart.
    return m_socket.state() == QAbstractSocket::UnconnectedState;
}

QByteArray readFrame(int address, quint32 parameter)
{
    return frame(address, nibbles(parameter, 0x40) + '\x05');
}

QByteArray writeFrame(int address, quint32 parameter, quint32 value)
{
    return frame(address, nibbles(parameter, 0x40) + nibbles(value, 0x30));
}

QByteArray pollFrame(int address)
{
    QByteArray f("\x01", 1);
    f.append(static_cast<char>(address + 0x50));
    f.append('\x70');
    f.append(static_cast<char>(sum(f)));
    f.append("\x04\xFF\xFF", 3);
    return f;
}

} // namespace test
