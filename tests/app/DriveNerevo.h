#pragma once

// Runs tests/app/drive-nerevo.sh, which drives the real program with X input
// events, and plays the test's part in it: once the program has connected,
// disconnected and reconnected, the device starts answering late, so that the
// last clicks of the drive come while the program waits for it.

#include "support/Simulator.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace test {

struct DriveResult
{
    bool finished = false;
    int exitCode = -1;
    QString errors;
};

// `program` is started with the connection's name; `timeoutMs` bounds the whole drive.
DriveResult driveNerevo(const QProcessEnvironment& env, const QString& program, Simulator& sim,
                        int timeoutMs);

} // namespace test
