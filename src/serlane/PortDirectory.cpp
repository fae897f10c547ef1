#include "serlane/PortDirectory.h"

#include "serlane/PortDevice.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace serlane {

CPortDirectory::CPortDirectory(std::function<void(const std::string&)> announce)
    : m_announce(std::move(announce))
{}

CPortDirectory::~CPortDirectory()
{
    std::map<std::string, std::string> links;
    {
        const std::lock_guard lock(m_mutex);
        links = m_links;
    }
    for (const auto& [port, device] : links) {
        deleteLink(port);
        serialCommRemove(port);
    }
}

QString CPortDirectory::folder()
{
    const QByteArray configured = qgetenv("QOR_PORTS_DIR");
    if (!configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QDir::tempPath().toLocal8Bit();
    return QDir(QString::fromLocal8Bit(runtime)).filePath(QStringLiteral("qor-ports"));
}

QString CPortDirectory::linkPath(const std::string& portName)
{
    return QDir(folder()).filePath(QString::fromStdString(portName));
}

Status CPortDirectory::createDevice(const std::string& deviceName)
{
    const std::lock_guard lock(m_mutex);
    if (m_devices.contains(deviceName))
        return Status::ObjectNameCollision;
    auto pty = std::make_unique<CPtyPort>();
    if (!pty->isOpen())
        return Status::InsufficientResources;
    m_devices.emplace(deviceName, std::move(pty));
    return Status::Success;
}

void CPortDirectory::deleteDevice(const std::string& deviceName)
{
    std::unique_ptr<CPtyPort> pty;
    {
        const std::lock_guard lock(m_mutex);
        auto found = m_devices.find(deviceName);
        if (found == m_devices.end())
            return;
        pty = std::move(found->second);
        m_devices.erase(found);
    }
    pty.reset(); // stops serving and closes the terminal
}

Status CPortDirectory::createLink(const std::string& portName, const std::string& deviceName,
                                  CPortDevice& device)
{
    const std::lock_guard lock(m_mutex);
    auto found = m_devices.find(deviceName);
    if (found == m_devices.end())
        return Status::ObjectNameNotFound;
    QDir().mkpath(folder());
    const QByteArray path = QFile::encodeName(linkPath(portName));
    const QByteArray target = QByteArray::fromStdString(found->second->terminalPath());
    if (::symlink(target.constData(), path.constData()) != 0)
        return errno == EEXIST ? Status::ObjectNameCollision : Status::Unsuccessful;
    m_links[portName] = deviceName;
    found->second->serve([&device](const RequestPtr& request) { device.dispatch(request); });
    return Status::Success;
}

bool CPortDirectory::isStaleOwnLink(const std::string& portName)
{
    const QFileInfo link(linkPath(portName));
    if (!link.isSymLink() || link.exists())
        return false; // not a link, or its terminal is still there
    QFile text(linkPath(portName) + QStringLiteral(".description"));
    if (!text.open(QIODevice::ReadOnly))
        return false;
    return text.readAll().trimmed() == description;
}

Status CPortDirectory::deleteLink(const std::string& portName)
{
    {
        const std::lock_guard lock(m_mutex);
        m_links.erase(portName);
    }
    const QByteArray path = QFile::encodeName(linkPath(portName));
    const bool removed = ::unlink(path.constData()) == 0;
    return removed ? Status::Success : Status::ObjectNameNotFound;
}

void CPortDirectory::serialCommAdd(const std::string& portName)
{
    platform::replaceFile(linkPath(portName) + QStringLiteral(".description"),
                          QByteArray(description) + '\n');
    if (m_announce)
        m_announce("published " + portName);
}

void CPortDirectory::serialCommRemove(const std::string& portName)
{
    QFile::remove(linkPath(portName) + QStringLiteral(".description"));
    if (m_announce)
        m_announce("removed " + portName);
}

void CPortDirectory::closeAll()
{
    std::vector<CPtyPort*> ports;
    {
        const std::lock_guard lock(m_mutex);
        for (auto& [name, pty] : m_devices)
            ports.push_back(pty.get());
    }
    for (CPtyPort* pty : ports)
        pty->stop();
}

} // namespace serlane
