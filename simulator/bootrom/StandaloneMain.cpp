// qorsim's entry while the boot ROM is its only device.
#include "BootRomDevice.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int at = int(args.indexOf(QStringLiteral("--device")));
    if (at >= 0 && at + 1 < args.size() && bootrom::isBootRomDevice(args[at + 1]))
        return bootrom::run(args);
    std::fprintf(stderr, "qorsim: unknown device\n");
    return 2;
}
