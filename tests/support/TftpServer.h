#pragma once

// The system's TFTP server on a loopback port of its own, serving a folder.

#include "support/ChildProcess.h"

#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QUdpSocket>

#include <cstdint>

#include <unistd.h>

namespace test {

// The server gets its bound socket as standard input, the way a super-server
// hands it over, so it is ready before it has even started.
class TftpServer
{
public:
    explicit TftpServer(const QString& root)
    {
        m_socket.bind(QHostAddress::LocalHost, 0);
        port = m_socket.localPort();
        const int fd = static_cast<int>(m_socket.socketDescriptor());
        m_process.setProgram(QStringLiteral("/usr/sbin/in.tftpd"));
        m_process.setArguments({QStringLiteral("-c"), QStringLiteral("-s"), root, QStringLiteral("-u"),
                                QString::fromLocal8Bit(qgetenv("USER").isEmpty() ? "root" : qgetenv("USER")),
                                QStringLiteral("-t"), QStringLiteral("60")});
        m_process.setChildProcessModifier([fd] { ::dup2(fd, 0); });
        m_process.start();
        m_process.waitForStarted();
    }
    ~TftpServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    std::uint16_t port = 0;

private:
    QUdpSocket m_socket;
    ChildProcess m_process;
};

} // namespace test
