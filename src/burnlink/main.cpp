// Burnlink, the flash programmer.
#include "burnlink/BurnlinkApp.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace {

// Keep the major.minor form: the version box splits this text at the dot and shows both parts as
// numbers.
constexpr const char* kVersion = "1.20";
constexpr const char* kUsage =
    "Usage: burnlink [CHIP [IMAGE [comN] [no_dialog]]]\n"
    "Writes firmware into the chips of Qor devices over a serial port.\n"
    "\n"
    "Without arguments the window opens. With them the run is unattended:\n"
    "  CHIP       the chip, as CHIPDEF.INI names it\n"
    "  IMAGE      the image file to write\n"
    "  comN       the port, COM1 to COM256 (COM1 when left out)\n"
    "  no_dialog  no progress window\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Chip definitions and control programs are looked for in $XDG_DATA_HOME/Burnlink,\n"
    "then beside the program and in the installed share/burnlink.\n";

} // namespace

int main(int argc, char** argv)
{
    // Answered before any window system is needed.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Like --help, this counts only as the sole argument; next to others it goes on to run() with
    // them.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("burnlink %s\n", kVersion);
        return 0;
    }
    // An unattended run on a machine without a display draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication picks its platform plugin while it is constructed, so QT_QPA_PLATFORM has to be
    // set before this line.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Burnlink"));
    QApplication::setOrganizationName(QStringLiteral("Qor"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    // Gives a null icon when the theme has no such entry; the version box checks for that.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("media-flash")));
    QApplication::setQuitOnLastWindowClosed(true);
    // Taken from QApplication and not from argv, because Qt has by now removed the options it
    // handles itself. The first entry is the program's name, not an argument.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // Declared after app, so it is destroyed before the QApplication.
    burnlink::CBurnlinkApp burnlink(burnlink::CBurnlinkFolders::standard());
    return burnlink.run(arguments);
}
