/*
 * Starts the drive script and talks to it over its standard streams: it reads a process id, then
 * "connected", makes the simulator late and answers with a newline. One deadline covers all of
 * these waits.
 */
#include "app/DriveNerevo.h"

#include "support/ChildProcess.h"

#include <QDeadlineTimer>

#include <csignal>

namespace test {

namespace {

// Returns an empty array if the script ends or the deadline passes before a whole line has come.
QByteArray nextLine(QProcess& drive, const QDeadlineTimer& deadline)
{
    while (!drive.canReadLine() && drive.state() != QProcess::NotRunning &&
           drive.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
    }
    return drive.canReadLine() ? drive.readLine().trimmed() : QByteArray();
}

} // namespace

DriveResult driveNerevo(const QProcessEnvironment& env, const QString& program, Simulator& sim, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    ChildProcess drive;
    drive.setProcessEnvironment(env);
    drive.setProcessChannelMode(QProcess::SeparateChannels);
    drive.setReadChannel(QProcess::StandardOutput);
    drive.start(QStringLiteral(NEREVO_SOURCE_DIR "/tests/app/drive-nerevo.sh"),
                {program, sim.traceFile(), QStringLiteral("Aquarium")});
    DriveResult result;
    const qint64 pid = nextLine(drive, deadline).toLongLong();
    if (pid > 0 && nextLine(drive, deadline) == "connected") {
        // Every answer from here on comes 60 ms late.
        if (sim.addFault(QStringLiteral("late=1@60")))
            drive.write("\n");
    }
    result.finished = drive.waitForFinished(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    if (!result.finished) {
        // An empty or unreadable line gives pid 0, which must not reach kill(): it would signal
        // the caller's own process group.
        if (pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        drive.kill();
        drive.waitForFinished(5000);
    }
    // An end by a signal has no exit code and is given as -1.
    result.exitCode = drive.exitStatus() == QProcess::NormalExit ? drive.exitCode() : -1;
    result.errors = QString::fromLocal8Bit(drive.readAllStandardError());
    return result;
}

} // namespace test
