#include "platform/PortDirectory.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStandardPaths>

#include <map>

namespace platform {

namespace {

constexpr int kMaxPort = 255;

bool portDirectoryFromEnvironment()
{
    return !qEnvironmentVariableIsEmpty("QOR_PORTS_DIR");
}

QString linkName(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

QString readDescription(const QDir& dir, int number)
{
    QFile f(dir.filePath(linkName(number) + QStringLiteral(".description")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray firstLine = f.readLine(4096);
    return QString::fromUtf8(firstLine).trimmed();
}

// The machine's own terminals, while no port directory is set.
std::optional<QString> mappedDevice(int number)
{
    struct Range
    {
        int first;
        const char* prefix;
    };
    static const Range ranges[] = {{1, "/dev/ttyS"}, {33, "/dev/ttyUSB"}, {65, "/dev/ttyACM"}};
    for (const Range& r : ranges) {
        if (number >= r.first && number < r.first + 32)
            return QString::fromLatin1(r.prefix) + QString::number(number - r.first);
    }
    return std::nullopt;
}

std::optional<int> mappedNumber(const QString& devicePath)
{
    for (int n = 1; n <= 96; ++n) {
        if (mappedDevice(n) == devicePath)
            return n;
    }
    return std::nullopt;
}

std::optional<PortEntry> directoryEntry(const QDir& dir, int number)
{
    const QFileInfo link(dir.filePath(linkName(number)));
    if (!link.exists()) // follows the link: a dead link does not exist
        return std::nullopt;
    PortEntry e;
    e.number = number;
    e.devicePath = link.isSymLink() ? link.canonicalFilePath() : link.absoluteFilePath();
    e.description = readDescription(dir, number);
    return e;
}

} // namespace

QString portDirectory()
{
    if (portDirectoryFromEnvironment())
        return QString::fromLocal8Bit(qgetenv("QOR_PORTS_DIR"));
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return QDir(runtime).filePath(QStringLiteral("qor-ports"));
}

std::optional<int> parseComName(const QString& name)
{
    if (name.size() <= 3 || name.left(3).compare(QLatin1String("COM"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    int value = 0;
    for (qsizetype i = 3; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > 1'000'000)
            return std::nullopt;
    }
    return value;
}

std::optional<QString> comPortPath(int number)
{
    const QDir dir(portDirectory());
    if (auto e = directoryEntry(dir, number))
        return e->devicePath;
    if (portDirectoryFromEnvironment())
        return std::nullopt;
    return mappedDevice(number);
}

std::optional<QString> comPortDevice(int number)
{
    const QDir dir(portDirectory());
    if (auto e = directoryEntry(dir, number))
        return e->devicePath;
    if (portDirectoryFromEnvironment())
        return std::nullopt;
    auto mapped = mappedDevice(number);
    if (mapped && QFileInfo::exists(*mapped))
        return mapped;
    return std::nullopt;
}

std::vector<PortEntry> listComPorts()
{
    std::map<int, PortEntry> found;
    const QDir dir(portDirectory());
    const QStringList names = dir.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const auto number = parseComName(name);
        if (!number || *number > kMaxPort)
            continue;
        if (auto e = directoryEntry(dir, *number))
            found.emplace(*number, *e);
    }
    if (!portDirectoryFromEnvironment()) {
        // Qt lists only the terminals that have hardware behind them.
        const auto ports = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo& info : ports) {
            const auto number = mappedNumber(info.systemLocation());
            if (!number || found.contains(*number))
                continue;
            found.emplace(*number, PortEntry{*number, info.systemLocation(), info.description()});
        }
    }
    std::vector<PortEntry> result;
    result.reserve(found.size());
    for (auto& [number, entry] : found)
        result.push_back(std::move(entry));
    return result;
}

bool publishComPort(int number, const QString& devicePath, const QString& description)
{
    const QDir dir(portDirectory());
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    withdrawComPort(number);
    if (!QFile::link(devicePath, dir.filePath(linkName(number))))
        return false;
    if (!description.isEmpty()) {
        if (!replaceFile(dir.filePath(linkName(number) + QStringLiteral(".description")),
                         description.toUtf8() + '\n'))
            return false;
    }
    return true;
}

void withdrawComPort(int number)
{
    const QDir dir(portDirectory());
    QFile::remove(dir.filePath(linkName(number)));
    QFile::remove(dir.filePath(linkName(number) + QStringLiteral(".description")));
}

} // namespace platform
