#include "support/ChildProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace test {

ChildProcess::ChildProcess(QObject* parent) : QProcess(parent)
{
    // Runs in the new process before the program starts; only calls that are
    // safe between fork and exec. A test that died before the signal was
    // asked for has already gone: the program then does not start.
    setChildProcessModifier([test = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != test)
            ::_exit(127);
    });
}

QByteArray echoThrough(const QString& port, const QByteArray& data)
{
    ChildProcess socat;
    socat.start(QStringLiteral("socat"), {QStringLiteral("-"), port + QStringLiteral(",raw,echo=0")});
    if (!socat.waitForStarted())
        return {};
    socat.write(data);
    QByteArray back;
    while (back.size() < data.size() && socat.waitForReadyRead(30000))
        back += socat.readAllStandardOutput();
    socat.closeWriteChannel();
    socat.kill();
    socat.waitForFinished();
    return back;
}

} // namespace test
