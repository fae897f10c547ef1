#include "platform/NetworkAdapters.h"

#include <QFile>
#include <QNetworkInterface>

namespace platform {

namespace {

bool hasIpv4Address(const QString& interfaceName)
{
    const QNetworkInterface adapter = QNetworkInterface::interfaceFromName(interfaceName);
    for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
        const QHostAddress ip = entry.ip();
        if (ip.protocol() == QAbstractSocket::IPv4Protocol && ip.toIPv4Address() != 0)
            return true;
    }
    return false;
}

} // namespace

std::vector<QHostAddress> ipv4Gateways()
{
    // Linux lists its routes here: interface, destination, gateway, flags, ...,
    // addresses as 32-bit hex in the machine's byte order (little-endian).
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
        const quint32 raw = fields[2].toUInt(&ok, 16);
        if (!ok || raw == 0)
            continue;
        const quint32 address =
            ((raw & 0xFF) << 24) | ((raw & 0xFF00) << 8) | ((raw >> 8) & 0xFF00) | (raw >> 24);
        if (hasIpv4Address(QString::fromLatin1(fields[0])))
            gateways.emplace_back(address);
    }
    return gateways;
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
