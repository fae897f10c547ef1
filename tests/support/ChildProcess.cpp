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

} // namespace test
