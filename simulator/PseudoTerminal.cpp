/*
 * Opens a pseudo-terminal, hands its master end to a CFdLink that serves the device, and publishes
 * the slave end as a symbolic link. open() runs openTerminal() first because publish() needs the
 * slave path it finds. When the link reports that it closed, onClosed() takes the same two steps
 * again, so the name stays while the terminal behind it changes.
 */
#include "PseudoTerminal.h"

#include "FdLink.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <QFile>
#include <QStandardPaths>
#include <termios.h>
#include <unistd.h>

CPseudoTerminal::CPseudoTerminal(CSimulatedDevice& device, int comNumber, int baud, QObject* parent)
    : QObject(parent), m_device(device), m_comNumber(comNumber), m_baud(baud)
{}

CPseudoTerminal::~CPseudoTerminal()
{
    unpublish();
    delete m_link;
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
}

QDir CPseudoTerminal::portDirectory()
{
    // The environment variable wins over the user's runtime directory.
    const QByteArray explicitDir = qgetenv("QOR_PORTS_DIR");
    if (!explicitDir.isEmpty())
        return QDir(QString::fromLocal8Bit(explicitDir));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("qor-ports"));
}

QString CPseudoTerminal::open()
{
    QString error = openTerminal();
    if (!error.isEmpty())
        return error;
    const QDir dir = portDirectory();
    if (!dir.mkpath(QStringLiteral(".")))
        return QStringLiteral("cannot create the port directory ") + dir.path();
    m_linkPath = dir.filePath(QStringLiteral("COM%1").arg(m_comNumber));
    m_descriptionPath = m_linkPath + QStringLiteral(".description");
    publish();
    return {};
}

QString CPseudoTerminal::openTerminal()
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return QStringLiteral("cannot open a pseudo-terminal: ") +
               QString::fromLocal8Bit(std::strerror(errno));
    m_slavePath = QString::fromLocal8Bit(::ptsname(master));
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    m_slaveFd = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    if (m_slaveFd >= 0) {
        // A raw line: no echo, no line editing, no translation of CR and LF.
        termios settings{};
        ::tcgetattr(m_slaveFd, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(m_slaveFd, TCSANOW, &settings);
    }
    // The link gets no parent here, so the destructor or onClosed() has to dispose of it.
    m_link = new CFdLink(master, m_device, m_baud);
    connect(m_link, &CFdLink::closed, this, &CPseudoTerminal::onClosed);
    return {};
}

void CPseudoTerminal::publish()
{
    // QFile::link() fails when the name exists, so a link left from an earlier terminal has to go
    // first.
    QFile::remove(m_linkPath);
    QFile::link(m_slavePath, m_linkPath);
    QFile description(m_descriptionPath);
    if (description.open(QIODevice::WriteOnly | QIODevice::Truncate))
        description.write(QStringLiteral("qorsim %1\n").arg(m_device.profile().description).toUtf8());
}

void CPseudoTerminal::unpublish()
{
    // The path is empty until open() has got as far as naming the link; before that there is
    // nothing to remove.
    if (m_linkPath.isEmpty())
        return;
    QFile::remove(m_linkPath);
    QFile::remove(m_descriptionPath);
}

void CPseudoTerminal::onClosed(bool dropped)
{
    // The signal comes from the link itself, so it is deleted later, once its own call has
    // returned.
    m_link->deleteLater();
    m_link = nullptr;
    Q_UNUSED(dropped);
    // The line was hung up (or lost): come back on a fresh terminal under the same name.
    ::close(m_slaveFd);
    m_slaveFd = -1;
    if (openTerminal().isEmpty())
        publish();
}
