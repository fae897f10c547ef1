#pragma once

// Which way a device takes new firmware, by family and link.

#include "model/Family.h"

namespace firmware {

enum class UpdateRoad
{
    None,               // nothing to do for this family
    RefusedOverNetwork, // message 768: connect it by USB or RS232
    UsbWizard,          // the flash programmer on the boot loader's USB port
    Vantorix3BootLoader,
    Vantorix4BootLoader
};

struct RoadFacts
{
    model::Family family = model::Family::None;
    bool tcp = false;
    int firmware = 0;
    int networkModule = 0; // parameter 10626 as read when the device connected
};

// The Vantorix 4 takes firmware over the network from 7.40 on, when its
// network module reports 7142 or more.
inline constexpr int kNetworkUpdateFirmware = 740;
inline constexpr int kNetworkUpdateModule = 7142;

[[nodiscard]] UpdateRoad chooseUpdateRoad(const RoadFacts& facts);

} // namespace firmware
