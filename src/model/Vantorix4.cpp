#include "model/Vantorix4.h"

#include "model/ControllerModel.h"
#include "model/FamilyPlans.h"

namespace {
constexpr model::FamilyData kData{
    700, 999, 32, 32, 24, 8, 743, "Vantorix4_V743_rom.mhx", "Firmware\\Vantorix 4", "TQ3MA140M/N/R"};
} // namespace

CVantorix4::CVantorix4()
{
    model::applyFamilyData(*this, kData);
    appendDefaultChannels(kData.defaultChannels);
    CQorDevice::ResetToDefaults();
}

void CVantorix4::ResetToDefaults()
{
    modelRow = nullptr;
    CQorDevice::ResetToDefaults();
}

bool CVantorix4::ReadConfiguration()
{
    return model::readControllerConfiguration(*this, model::vantorix4Models(), kData.minimumFirmware,
                                              model::vantorix4Plan());
}

void CVantorix4::Poll()
{
    model::refreshNextElement(*this, {CResource::Kind::Sensor, CResource::Kind::DosingPump});
    model::countMailCheck(*this);
    CQorDevice::Poll();
}
