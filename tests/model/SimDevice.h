#pragma once

// A simulated device in its own process, for tests of the device model over
// real links. The simulator writes one trace line per request it receives.

#include "link/Connection.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace test {

class SimDevice
{
public:
    // Starts `qorsim --device <device> --tcp 0` with the extra arguments.
    // With `com` >= 0 the device also answers on a pseudo-terminal published as COM<com>.
    explicit SimDevice(const QString& device, const QStringList& extra = {}, int com = -1);
    ~SimDevice();
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] quint16 tcpPort() const { return m_tcpPort; }
    // A connection record that reaches the device over TCP.
    [[nodiscard]] devlink::CConnection tcpConnection(int timeoutMs = 3000) const;
    // A connection record that reaches it over COM<n> (0: find the port).
    [[nodiscard]] static devlink::CConnection serialConnection(int comPort, int timeoutMs = 3000);

    // Every trace line so far.
    [[nodiscard]] QStringList trace() const;
    // The trace lines from the first one equal to `first`, `count` of them.
    [[nodiscard]] QStringList traceFrom(const QString& first, int count) const;
    [[nodiscard]] QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_tracePath;
    quint16 m_tcpPort = 0;
    bool m_ready = false;
};

// Trace lines for reads of these parameters, in order.
[[nodiscard]] QStringList reads(std::initializer_list<int> numbers);

} // namespace test
