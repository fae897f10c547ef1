#pragma once

// Small pieces that several benchmarks share.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

namespace bench {

// Prints a figure beside its upper limit; false when the figure is over it.
inline bool report(const char* what, double value, double limit, const char* unit)
{
    const bool ok = value < limit;
    std::printf("%s: %.2f %s (under %.2f)%s\n", what, value, unit, limit, ok ? "" : " MISSED");
    return ok;
}

// The resident memory of a process (0: this one) in MB, 0 when it cannot be read.
inline double residentMb(qint64 pid = 0)
{
    QFile status(pid == 0 ? QStringLiteral("/proc/self/status") : QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

} // namespace bench
