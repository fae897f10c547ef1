/*
 * Runs the qorsim simulator as a child process for the lifetime of one object and builds the
 * connection records with which tests reach it. The constructor blocks until the simulator has
 * printed a line, takes the TCP port from it and sets the ready flag last, so a test checks that
 * flag before it uses the port. The trace functions read the simulator's file afresh on each call.
 */
#include "SimDevice.h"

#include "support/TestEnvironment.h"

#include <QFile>

namespace test {

SimDevice::SimDevice(const QString& device, const QStringList& extra, int com)
{
    m_tracePath = m_dir.filePath(QStringLiteral("trace.txt"));
    QStringList arguments = {QStringLiteral("--device"), device,
                             QStringLiteral("--tcp"),    QStringLiteral("0"),
                             QStringLiteral("--trace"),  m_tracePath};
    if (com >= 0)
        arguments << QStringLiteral("--com") << QString::number(com);
    arguments += extra;
    m_process.start(TestEnvironment::program(QStringLiteral("qorsim")), arguments);
    if (!m_process.waitForStarted())
        return;
    QByteArray output;
    // The line may arrive in pieces, so output is gathered up to a newline. The 10 s limit holds
    // for each wait, not for the sum.
    while (!output.contains('\n') && m_process.waitForReadyRead(10000))
        output += m_process.readAllStandardOutput();
    const QList<QByteArray> words = output.trimmed().split(' ');
    if (words.value(0) != "ready")
        return;
    // Key and value pairs follow the first word: "ready tcp 4711" gives port 4711. A key without a
    // value is dropped.
    for (qsizetype i = 1; i + 1 < words.size(); i += 2) {
        if (words.at(i) == "tcp")
            m_tcpPort = static_cast<quint16>(words.at(i + 1).toUInt());
    }
    m_ready = true;
}

SimDevice::~SimDevice()
{
    // SIGTERM lets the simulator withdraw its published port.
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished();
}

devlink::CConnection SimDevice::tcpConnection(int timeoutMs) const
{
    devlink::CConnection c;
    c.interfaceKind = static_cast<int>(devlink::Interface::Tcp);
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.tcpPort = m_tcpPort;
    c.timeoutMs = timeoutMs;
    return c;
}

devlink::CConnection SimDevice::serialConnection(int comPort, int timeoutMs)
{
    devlink::CConnection c;
    c.interfaceKind = static_cast<int>(devlink::Interface::Serial);
    c.comPort = comPort;
    c.timeoutMs = timeoutMs;
    return c;
}

QStringList SimDevice::trace() const
{
    QFile f(m_tracePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    // A final newline leaves an empty last element, as does an empty file.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList SimDevice::traceFrom(const QString& first, int count) const
{
    const QStringList all = trace();
    const qsizetype at = all.indexOf(first);
    // mid() clips at the end, so a short trace gives fewer than `count` lines.
    return at < 0 ? QStringList() : all.mid(at, count);
}

QStringList reads(std::initializer_list<int> numbers)
{
    QStringList lines;
    for (const int n : numbers)
        lines.append(QStringLiteral("R %1").arg(n));
    return lines;
}

} // namespace test
