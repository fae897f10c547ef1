/*
 * Runs the simulator as a child process and reaches it in three ways: command lines and answers
 * over its standard input and output, requests over the TCP port named in its ready line, and the
 * trace file for what it was asked. start() has to succeed before commands or connections make
 * sense. The trace is read from the file anew at each call, and mark() only remembers a line
 * count. stop() leaves the file in place, so the trace can still be read afterwards.
 */
#include "support/Simulator.h"

#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <csignal>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace test {

namespace {
int counter = 0;
}

Simulator::Simulator(const QString& device, const QStringList& extra, int com)
{
    start(device, extra, com);
}

Simulator::~Simulator()
{
    // The process has to be gone before its trace file is removed, as it may still be writing
    // there.
    stop();
    if (!m_traceFile.isEmpty())
        QFile::remove(m_traceFile);
}

bool Simulator::start(const QString& device, const QStringList& extra, int com)
{
    // A second start() replaces the running simulator instead of leaving two.
    stop();
    m_ready = false;
    // Outside a test environment (the benchmarks) the trace goes to the temporary folder,
    // never into the folder the program was started from.
    const QString folder = TestEnvironment::root().isEmpty() ? QDir::tempPath() : TestEnvironment::root();
    // The process id keeps test programs that run side by side apart, and the counter the starts
    // within one program: the second start in process 4711 ends in "-4711-2.txt".
    m_traceFile = QDir(folder).filePath(QStringLiteral("trace-%1-%2-%3.txt")
                                            .arg(device)
                                            .arg(QCoreApplication::applicationPid())
                                            .arg(++counter));
    QFile::remove(m_traceFile);
    m_process = std::make_unique<ChildProcess>();
    // Only the error output goes to the test's own; standard output stays on the pipe, where the
    // ready line and the answers are read.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("--device"), device,     QStringLiteral("--tcp"), QStringLiteral("0"),
                     QStringLiteral("--trace"),  m_traceFile};
    if (com >= 0)
        args << QStringLiteral("--com") << QString::number(com);
    args += extra;
    m_process->start(TestEnvironment::program(QStringLiteral("qorsim")), args);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("qorsim did not start: ") + m_process->errorString();
        return false;
    }
    QByteArray line;
    // Output may arrive in pieces, so it is gathered until a line end is there. The 10 seconds
    // apply to each wait, not to the whole loop.
    while (!line.contains('\n')) {
        if (!m_process->waitForReadyRead(10000)) {
            m_error = QStringLiteral("qorsim printed no ready line");
            return false;
        }
        line += m_process->readAllStandardOutput();
    }
    const QString ready = QString::fromLatin1(line).trimmed();
    const auto tcp = QRegularExpression(QStringLiteral("tcp (\\d+)")).match(ready);
    const auto search = QRegularExpression(QStringLiteral("search (\\d+)")).match(ready);
    // A ready line with "tcp 40123" gives port 40123; a line without that part gives 0.
    m_tcpPort = tcp.hasMatch() ? tcp.captured(1).toInt() : 0;
    m_searchPort = search.hasMatch() ? search.captured(1).toInt() : 0;
    // The new process writes a new trace file, so a mark from an earlier run would skip its first
    // lines.
    m_mark = 0;
    m_ready = ready.startsWith(QStringLiteral("ready"));
    if (!m_ready)
        m_error = QStringLiteral("qorsim said: ") + ready;
    return m_ready;
}

QByteArray Simulator::command(const QByteArray& line)
{
    // After kill() the process object still exists but no longer runs, so the state has to be
    // checked as well as the pointer.
    if (!m_process || m_process->state() != QProcess::Running)
        return {};
    m_process->write(line + '\n');
    m_process->waitForBytesWritten(10000);
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!m_process->waitForReadyRead(10000))
            return {};
        answer += m_process->readAllStandardOutput();
    }
    return answer.trimmed();
}

bool Simulator::addFault(const QString& fault)
{
    const QByteArray answer = command("fault " + fault.toLatin1());
    if (answer != "armed") {
        m_error = answer.isEmpty() ? QStringLiteral("qorsim did not take the fault ") + fault
                                   : QString::fromLatin1(answer);
        return false;
    }
    return true;
}

bool Simulator::advanceClock(int seconds)
{
    const QByteArray answer = command("clock " + QByteArray::number(seconds));
    // Of the answer "clock 615 2", part 1 is kept, so clockMinute() returns 615. On any other
    // answer the earlier minute stays.
    if (!answer.startsWith("clock ")) {
        m_error = QStringLiteral("qorsim did not move its clock: ") + QString::fromLatin1(answer);
        return false;
    }
    // "clock MINUTE DAY"
    m_clockMinute = answer.split(' ').value(1).trimmed().toInt();
    return true;
}

void Simulator::stop()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // A paused process does not act on the terminate signal until it continues; without this,
        // stopping it would use up the 5 seconds and end in a kill.
        resume();
        m_process->terminate();
        if (!m_process->waitForFinished(5000))
            m_process->kill();
        m_process->waitForFinished(5000);
    }
    m_process.reset();
}

void Simulator::kill()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

// The system keeps a stopped process's sockets open, so its peer meets silence, not a closed
// connection. The leading :: selects the system call, since plain kill would name the member
// function.
void Simulator::pause()
{
    if (m_process && m_process->state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(m_process->processId()), SIGSTOP);
}

void Simulator::resume()
{
    if (m_process && m_process->state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(m_process->processId()), SIGCONT);
}

QStringList Simulator::trace() const
{
    QFile f(m_traceFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // Blank lines are dropped here, so the positions that mark() and traceFrom() use count
    // requests only.
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (!l.trimmed().isEmpty())
            lines.append(QString::fromLatin1(l.trimmed()));
    }
    return lines;
}

QStringList Simulator::traceFrom(const QString& first, int count) const
{
    const QStringList all = trace();
    // Compares whole lines: "R 90" does not find "R 905".
    const qsizetype at = all.indexOf(first);
    return at < 0 ? QStringList() : all.mid(at, count);
}

devlink::CConnection Simulator::tcpConnection(int timeoutMs) const
{
    devlink::CConnection c;
    c.interfaceKind = static_cast<int>(devlink::Interface::Tcp);
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.tcpPort = m_tcpPort;
    c.timeoutMs = timeoutMs;
    return c;
}

devlink::CConnection Simulator::serialConnection(int comPort, int timeoutMs)
{
    devlink::CConnection c;
    c.interfaceKind = static_cast<int>(devlink::Interface::Serial);
    c.comPort = comPort;
    c.timeoutMs = timeoutMs;
    return c;
}

QStringList reads(std::initializer_list<int> numbers)
{
    QStringList lines;
    for (const int n : numbers)
        lines.append(QStringLiteral("R %1").arg(n));
    return lines;
}

void Simulator::mark()
{
    m_mark = static_cast<int>(trace().size());
}

QStringList Simulator::traceSinceMark() const
{
    // With 12 lines at the mark, this starts at the thirteenth; without a mark it returns the
    // whole trace.
    return trace().mid(m_mark);
}

QStringList Simulator::writesSinceMark() const
{
    QStringList writes;
    for (const QString& l : traceSinceMark()) {
        // With --trace-addresses a line begins with its bus address ("@34 W 3 0").
        const QString request = l.startsWith(QLatin1Char('@')) ? l.section(QLatin1Char(' '), 1) : l;
        // The address is cut off only for this comparison; the line is returned as the trace has
        // it.
        if (request.startsWith(QLatin1Char('W')) || request.startsWith(QLatin1Char('B')))
            writes.append(l);
    }
    return writes;
}

} // namespace test
