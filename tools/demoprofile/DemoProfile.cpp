// Puts the demonstration's simulated devices into a profile's connection list:
//   demoprofile NAME=FAMILY:PORT ...
// The profile is the one that XDG_DATA_HOME and XDG_CONFIG_HOME name. A
// record of that name gets the simulator's port of this run; a missing one
// is added. The first run of a profile also skips the language question.

#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Qor"));
    QCoreApplication::setApplicationName(QStringLiteral("Nerevo"));
    devlink::CConnectionArray list(platform::dataFolder());
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        const qsizetype eq = argument.indexOf(QLatin1Char('='));
        const QStringList value = argument.mid(eq + 1).split(QLatin1Char(':'));
        bool familyOk = false;
        bool portOk = false;
        const int family = value.value(0).toInt(&familyOk);
        const int port = value.value(1).toInt(&portOk);
        if (eq <= 0 || !familyOk || !portOk) {
            std::fprintf(stderr, "demoprofile: expected NAME=FAMILY:PORT, got %s\n", qPrintable(argument));
            return 2;
        }
        const QString name = argument.left(eq);
        devlink::CConnection* record = list.FindByName(name);
        if (record == nullptr) {
            auto made = std::make_unique<devlink::CConnection>();
            made->name = name;
            made->deviceFamily = static_cast<std::uint8_t>(family);
            record = made.get();
            list.Add(std::move(made));
        }
        record->interfaceKind = static_cast<int>(devlink::Interface::Tcp);
        record->ipAddress = QStringLiteral("127.0.0.1");
        record->tcpPort = port;
    }
    if (!platform::setting(QStringLiteral("Settings"), QStringLiteral("Language")).isValid())
        platform::setSetting(QStringLiteral("Settings"), QStringLiteral("Language"), 0);
    if (!list.Save()) {
        std::fprintf(stderr, "demoprofile: %s\n", qPrintable(list.LastError()));
        return 1;
    }
    return 0;
}
