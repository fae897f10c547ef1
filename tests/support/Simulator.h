#pragma once

// A simulated device for a test: `qorsim` as a separate process on a real
// socket or pseudo-terminal, with its trace of every request.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace test {

class Simulator
{
public:
    Simulator() = default;
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Starts `qorsim --device <device> --tcp 0 --trace <file> <extra...>` and
    // waits for its ready line. False (with the reason in error()) when it did not start.
    bool start(const QString& device, const QStringList& extra = {});
    void stop();
    // Ends the process at once, as a dropped device would.
    void kill();

    [[nodiscard]] int tcpPort() const { return m_tcpPort; }
    [[nodiscard]] const QString& traceFile() const { return m_traceFile; }
    [[nodiscard]] int searchPort() const { return m_searchPort; }
    [[nodiscard]] const QString& error() const { return m_error; }

    // The trace so far, one line a request ("R 905", "W 906 9191", "B 18051 0a0b").
    [[nodiscard]] QStringList trace() const;
    // Forgets the trace so far: later calls of traceSinceMark() see only what follows.
    void mark();
    [[nodiscard]] QStringList traceSinceMark() const;
    // Only the writes and block writes of the trace since the mark.
    [[nodiscard]] QStringList writesSinceMark() const;

private:
    std::unique_ptr<QProcess> m_process;
    QString m_traceFile;
    int m_tcpPort = 0;
    int m_searchPort = 0;
    int m_mark = 0;
    QString m_error;
};

} // namespace test
