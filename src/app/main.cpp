/*
 * Answers the help and version options itself and leaves every other start to RunNerevo, whose
 * result becomes the exit code.
 */
#include "app/Startup.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "Usage: nerevo [CONNECTION]\n"
    "Configures, watches and maintains Qor aquarium controllers, lights and dosing pumps.\n"
    "\n"
    "  CONNECTION  the name of a saved connection, which is connected at start\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Settings are kept in $XDG_CONFIG_HOME/Qor/Nerevo.conf (~/.config/Qor/Nerevo.conf),\n"
    "connections, logs and measurements in $XDG_DATA_HOME/Nerevo (~/.local/share/Nerevo).\n";

} // namespace

int main(int argc, char** argv)
{
    // Answered before any window system is needed.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Options count only when they stand alone: with a second argument, even --version goes on to
    // RunNerevo.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("nerevo " NEREVO_VERSION);
        return 0;
    }
    // The arguments go on unchanged, program name included; RunNerevo drops that name itself.
    return RunNerevo(argc, argv);
}
