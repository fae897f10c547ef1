#include "firmware/UpdateRoad.h"

namespace firmware {

UpdateRoad chooseUpdateRoad(const RoadFacts& facts)
{
    using model::Family;
    switch (facts.family) {
    case Family::Vantorix3:
        return UpdateRoad::Vantorix3BootLoader;
    case Family::KelvraKV6:
    case Family::Raror2:
    case Family::Vazu:
    case Family::KelvraKV7:
    case Family::Vantorix4:
    case Family::Halvaro:
    case Family::Raror3:
        if (!facts.tcp)
            return UpdateRoad::UsbWizard;
        if (facts.family == Family::Vantorix4 && facts.firmware >= kNetworkUpdateFirmware &&
            facts.networkModule >= kNetworkUpdateModule)
            return UpdateRoad::Vantorix4BootLoader;
        return UpdateRoad::RefusedOverNetwork;
    case Family::Station:
    case Family::None:
        break;
    }
    return UpdateRoad::None;
}

} // namespace firmware
