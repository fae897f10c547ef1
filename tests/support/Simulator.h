#pragma once

// A simulated device for a test: `qorsim` as a separate process on a real
// socket or pseudo-terminal, with its trace of every request.

#include "link/Connection.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace test {

class Simulator
{
public:
    Simulator() = default;
    // Starts at once; see start().
    explicit Simulator(const QString& device, const QStringList& extra = {}, int com = -1);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Starts `qorsim --device <device> --tcp 0 --trace <file> <extra...>` and
    // waits for its ready line. With `com` >= 0 the device also answers on a
    // pseudo-terminal published as COM<com>. False (with the reason in error())
    // when it did not start.
    bool start(const QString& device, const QStringList& extra = {}, int com = -1);
    void stop();
    // Ends the process at once, as a dropped device would.
    void kill();
    // Stops the process without closing its link, as a device that hangs
    // would, and lets it go on.
    void pause();
    void resume();

    // Adds a fault (as --fault takes it) to the running device, counting from
    // now on; true once the device holds it.
    bool addFault(const QString& fault);
    // Moves the device's clock on by `seconds` at once (a device run with
    // --aquarium, whose clock runs); true once the device has done so.
    bool advanceClock(int seconds);
    // The minute of the day the device's clock stood at after the last
    // advanceClock(), or -1.
    [[nodiscard]] int clockMinute() const { return m_clockMinute; }

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] int tcpPort() const { return m_tcpPort; }
    [[nodiscard]] const QString& traceFile() const { return m_traceFile; }
    [[nodiscard]] int searchPort() const { return m_searchPort; }
    [[nodiscard]] const QString& error() const { return m_error; }

    // A connection record that reaches the device over TCP on loopback.
    [[nodiscard]] devlink::CConnection tcpConnection(int timeoutMs = 3000) const;
    // A connection record that reaches it over COM<n> (0: find the port).
    [[nodiscard]] static devlink::CConnection serialConnection(int comPort, int timeoutMs = 3000);

    // The trace so far, one line a request ("R 905", "W 906 9191", "B 18051 0a0b").
    [[nodiscard]] QStringList trace() const;
    // The trace lines from the first one equal to `first`, `count` of them.
    [[nodiscard]] QStringList traceFrom(const QString& first, int count) const;
    // Forgets the trace so far: later calls of traceSinceMark() see only what follows.
    void mark();
    [[nodiscard]] QStringList traceSinceMark() const;
    // Only the writes and block writes of the trace since the mark (with their
    // bus address where the trace names it).
    [[nodiscard]] QStringList writesSinceMark() const;

private:
    // Sends one command line on the simulator's input; its answer line, empty when none came.
    QByteArray command(const QByteArray& line);

    std::unique_ptr<QProcess> m_process;
    QString m_traceFile;
    int m_tcpPort = 0;
    int m_searchPort = 0;
    int m_mark = 0;
    bool m_ready = false;
    QString m_error;
    int m_clockMinute = -1;
};

// Trace lines for reads of these parameters, in order.
[[nodiscard]] QStringList reads(std::initializer_list<int> numbers);

} // namespace test
