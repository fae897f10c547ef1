#pragma once
// Starts qorsim for a test and talks to it over its socket, its pseudo-terminal
// and its search port.
#include "support/ChildProcess.h"

#include <memory>
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>

namespace test {

class SimulatorProcess
{
public:
    // Starts qorsim with the arguments and waits for its ready line.
    explicit SimulatorProcess(const QStringList& arguments);
    ~SimulatorProcess();

    bool ready() const { return !m_readyLine.isEmpty(); }
    QString readyLine() const { return m_readyLine; }
    // The number that follows a word of the ready line ("tcp", "search"), or -1.
    int readyValue(const QString& word) const;
    // Stops it the friendly way, so that it cleans up after itself.
    int stop();

private:
    test::ChildProcess m_process;
    QString m_readyLine;
};

// A TCP connection to the simulator.
class DeviceLink
{
public:
    explicit DeviceLink(int port);
    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray& bytes);
    // The next answer, up to and including its end byte; empty when none comes
    // or the link closes.
    QByteArray answer();
    // The next `count` bytes; fewer when the link closes or stays silent.
    QByteArray bytes(int count);
    // True once the simulator has closed the connection.
    bool waitClosed();

private:
    QTcpSocket m_socket;
    QByteArray m_pending;
};

// Frames as the program sends them.
QByteArray readFrame(int address, quint32 parameter);
QByteArray writeFrame(int address, quint32 parameter, quint32 value);
QByteArray pollFrame(int address);

} // namespace test
