// Burnlink, the flash programmer.
#include "burnlink/BurnlinkApp.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // An unattended run on a machine without a display draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Burnlink"));
    QApplication::setOrganizationName(QStringLiteral("Qor"));
    QApplication::setApplicationVersion(QStringLiteral("1.20"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("media-flash")));
    QApplication::setQuitOnLastWindowClosed(true);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    burnlink::CBurnlinkApp burnlink(burnlink::CBurnlinkFolders::standard());
    return burnlink.run(arguments);
}
