#pragma once

// What the firmware transfers need that this program cannot know: the erase
// tokens of the controllers' boot loaders come from the device documentation
// and are supplied by the owner ("Firmware" section of the settings).

#include <QString>

namespace firmware {

struct FirmwareOptions
{
    QString eraseTokenVantorix3; // 5 characters
    QString eraseTokenVantorix4; // 20 characters
    // Exchanges of the Vantorix 4's link test before its flash is erased.
    int linkTestExchanges = 100000;

    static FirmwareOptions load();
};

} // namespace firmware
