#pragma once

// The four slide switches that show an output's state: OFF and ON, plain in
// manual operation and hatched while the device switches on its own.

#include <QPixmap>

#include <vector>

namespace switching {

enum SwitchState
{
    kManualOff = 0,
    kManualOn = 1,
    kAutomaticOff = 2,
    kAutomaticOn = 3
};

[[nodiscard]] std::vector<QPixmap> switchStateImages();

[[nodiscard]] constexpr int switchState(bool manual, bool on)
{
    return manual ? (on ? kManualOn : kManualOff) : (on ? kAutomaticOn : kAutomaticOff);
}

} // namespace switching
