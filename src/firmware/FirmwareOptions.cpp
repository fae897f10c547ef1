/*
 * Reads the options afresh on each call, with the struct's own initializer as the fallback for the
 * exchange count.
 */
#include "firmware/FirmwareOptions.h"

#include "platform/Settings.h"

#include <algorithm>

namespace firmware {

FirmwareOptions FirmwareOptions::load()
{
    const QString section = QStringLiteral("Firmware");
    FirmwareOptions options;
    options.eraseTokenVantorix3 =
        platform::setting(section, QStringLiteral("EraseTokenVantorix3")).toString();
    options.eraseTokenVantorix4 =
        platform::setting(section, QStringLiteral("EraseTokenVantorix4")).toString();
    // A missing entry keeps 100000; text that is no number becomes 0 and is raised to 1.
    options.linkTestExchanges = std::max(
        1,
        platform::setting(section, QStringLiteral("LinkTestExchanges"), options.linkTestExchanges).toInt());
    return options;
}

} // namespace firmware
