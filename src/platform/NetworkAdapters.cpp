#include "platform/NetworkAdapters.h"

#include <QFile>
#include <QNetworkInterface>
#include <QStringList>

namespace platform {

namespace {

QHostAddress firstIpv4Address(const QString& interfaceName)
{
    const QNetworkInterface adapter = QNetworkInterface::interfaceFromName(interfaceName);
    for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
        const QHostAddress ip = entry.ip();
        if (ip.protocol() == QAbstractSocket::IPv4Protocol && ip.toIPv4Address() != 0)
            return ip;
    }
    return {};
}

bool hasIpv4Address(const QString& interfaceName)
{
    return !firstIpv4Address(interfaceName).isNull();
}

std::optional<std::vector<Ipv4Adapter>>& injectedAdapters()
{
    static std::optional<std::vector<Ipv4Adapter>> adapters;
    return adapters;
}

// Linux lists its routes here: interface, destination, gateway, flags, ...,
// addresses as 32-bit hex in the machine's byte order (little-endian).
quint32 routeAddress(const QByteArray& field, bool* ok)
{
    const quint32 raw = field.toUInt(ok, 16);
    return ((raw & 0xFF) << 24) | ((raw & 0xFF00) << 8) | ((raw >> 8) & 0xFF00) | (raw >> 24);
}

} // namespace

std::vector<QHostAddress> ipv4Gateways()
{
    std::vector<QHostAddress> gateways;
    QFile routes(QStringLiteral("/proc/net/route"));
    if (!routes.open(QIODevice::ReadOnly | QIODevice::Text))
        return gateways;
    routes.readLine(); // the header
    while (!routes.atEnd()) {
        const QList<QByteArray> fields = routes.readLine().simplified().split(' ');
        if (fields.size() < 3)
            continue;
        bool ok = false;
        const quint32 address = routeAddress(fields[2], &ok);
        if (!ok || address == 0)
            continue;
        if (hasIpv4Address(QString::fromLatin1(fields[0])))
            gateways.emplace_back(address);
    }
    return gateways;
}

std::vector<Ipv4Adapter> ipv4Adapters()
{
    if (injectedAdapters())
        return *injectedAdapters();
    std::vector<Ipv4Adapter> adapters;
    QFile routes(QStringLiteral("/proc/net/route"));
    if (!routes.open(QIODevice::ReadOnly | QIODevice::Text))
        return adapters;
    QStringList seen;
    routes.readLine(); // the header
    while (!routes.atEnd()) {
        const QList<QByteArray> fields = routes.readLine().simplified().split(' ');
        if (fields.size() < 3)
            continue;
        bool destinationOk = false;
        bool gatewayOk = false;
        const quint32 destination = routeAddress(fields[1], &destinationOk);
        const quint32 gateway = routeAddress(fields[2], &gatewayOk);
        const QString name = QString::fromLatin1(fields[0]);
        if (!destinationOk || !gatewayOk || destination != 0 || gateway == 0 || seen.contains(name))
            continue;
        const QHostAddress own = firstIpv4Address(name);
        if (own.isNull())
            continue;
        seen.append(name);
        adapters.push_back({own, QHostAddress(gateway)});
    }
    return adapters;
}

void setIpv4AdaptersForTesting(std::optional<std::vector<Ipv4Adapter>> adapters)
{
    injectedAdapters() = std::move(adapters);
}

QHostAddress firstOwnIpv4Address()
{
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        const auto flags = adapter.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip();
        }
    }
    return {};
}

} // namespace platform
