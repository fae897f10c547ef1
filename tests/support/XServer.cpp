/*
 * Starts Xvfb and turns the display number it prints into the DISPLAY value that environment()
 * passes on.
 */
#include "support/XServer.h"

namespace test {

XServer::XServer()
{
    m_process.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp")});
    // With -displayfd 1, Xvfb writes its number and a newline to standard output. The text may
    // arrive in parts, hence the loop; with no output the name stays ":" and ready() is false.
    QByteArray line;
    while (!line.contains('\n') && m_process.waitForReadyRead(20000))
        line += m_process.readAllStandardOutput();
    m_display = QStringLiteral(":") + QString::fromLatin1(line).trimmed();
}

XServer::~XServer()
{
    m_process.terminate();
    // Xvfb gets five seconds to clean up after itself before it is killed.
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    return env;
}

} // namespace test
