#include "link/NetworkModuleSearch.h"

#include "link/SelectIPAddress.h"
#include "platform/Progress.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "platform/Wait.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace devlink {

using namespace std::chrono_literals;

namespace {

constexpr std::uint16_t kSearchPort = 30718;
constexpr int kPasses = 5;

QHostAddress g_targetAddress;
std::uint16_t g_targetPort = 0;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(NetworkModuleSearch)
};

std::pair<QHostAddress, std::uint16_t> searchTarget()
{
    if (!g_targetAddress.isNull())
        return {g_targetAddress, g_targetPort};
    const QString settingsSection = QStringLiteral("Settings");
    const QHostAddress address(platform::setting(settingsSection, QStringLiteral("ModuleSearchAddress"),
                                                 QStringLiteral("255.255.255.255"))
                                   .toString());
    bool ok = false;
    const uint port =
        platform::setting(settingsSection, QStringLiteral("ModuleSearchPort"), kSearchPort).toUInt(&ok);
    return {address.isNull() ? QHostAddress(QHostAddress::Broadcast) : address,
            ok && port > 0 && port <= 0xFFFF ? static_cast<std::uint16_t>(port) : kSearchPort};
}

} // namespace

QByteArray ModuleSearchDatagram()
{
    QByteArray d(18, '\0');
    d[3] = static_cast<char>(0xF8);
    return d;
}

void SetModuleSearchTarget(const QHostAddress& address, std::uint16_t port)
{
    g_targetAddress = address;
    g_targetPort = port;
}

QString SearchNetworkModules()
{
    QString result = QStringLiteral("0.0.0.0");
    QStringList found;
    {
        platform::ProgressScope shown(440, Texts::tr("Durchsuche Netzwerk nach Vantorix..."), kPasses);
        platform::deliverPending();
        platform::deliverPending();

        QUdpSocket socket;
        if (socket.bind(QHostAddress::AnyIPv4, 0)) {
            const auto [address, port] = searchTarget();
            socket.writeDatagram(ModuleSearchDatagram(), address, port);
        }
        for (int pass = 0; pass < kPasses; ++pass) {
            shown.setPosition(pass);
            platform::pause(1000ms);
        }
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = socket.receiveDatagram(256);
            if (d.isValid())
                found.append(QHostAddress(d.senderAddress().toIPv4Address()).toString());
        }
    }
    if (found.isEmpty())
        platform::tell(439, Texts::tr("Keine Qor Geräte im Netzwerk gefunden!"), platform::Icon::Error);
    else
        CSelectIPAddress(found, result).DoModal();
    return result;
}

} // namespace devlink
