#include "model/Vantorix.h"

#include "model/ControllerModel.h"
#include "model/FamilyPlans.h"

namespace {
// The Vantorix 3 is updated through its own boot loader: no flasher chip.
constexpr model::FamilyData kData{600, 999, 32, 32, 12, 8, 650, "Vantorix3_V650.mhx", "Firmware\\Vantorix 3",
                                  ""};
} // namespace

CVantorix::CVantorix()
{
    model::applyFamilyData(*this, kData);
    appendDefaultChannels(kData.defaultChannels);
    CVantorix::ResetToDefaults();
}

void CVantorix::ResetToDefaults()
{
    qsbAddress = 0;
    modelRow = nullptr;
    resetSensors(kSensors);
    CQorDevice::ResetToDefaults();
}

bool CVantorix::ReadConfiguration()
{
    return model::readControllerConfiguration(*this, model::vantorix3Models(), kData.minimumFirmware,
                                              model::vantorix3Plan());
}

void CVantorix::Poll()
{
    model::refreshNextElement(*this, {CResource::Kind::Sensor, CResource::Kind::DosingPump});
    model::countMailCheck(*this);
    CQorDevice::Poll();
}
