#include "model/VantorixMini.h"

#include "model/ControllerModel.h"
#include "model/FamilyPlans.h"

namespace {
constexpr model::FamilyData kData{
    100, 999, 16,
    0, // the read-out makes the channels
    12,  8,   120, "Vantorix_Mini_Light_V120.mhx", "Firmware\\Vantorix Mini_Light", "TQ3MA130K/L/M"};
// The Halvaro edition's own firmware and light layout.
constexpr int kHalvaroFirmware = 106;
constexpr const char* kHalvaroFile = "Halvaro-ZLC_V106.mhx";
constexpr const char* kHalvaroFolder = "Firmware\\Halvaro ZLC";
constexpr int kHalvaroChannels = 4;
constexpr int kHalvaroLightPoints = 8;
constexpr int kNoLowestFirmware = 0; // the connect checks the supported range
} // namespace

CVantorixMini::CVantorixMini()
{
    model::applyFamilyData(*this, kData);
    CVantorixMini::ResetToDefaults();
}

void CVantorixMini::ResetToDefaults()
{
    modelRow = nullptr;
    resetSensors(2);
    CQorDevice::ResetToDefaults();
}

bool CVantorixMini::ReadConfiguration()
{
    if (family() == model::Family::Halvaro) {
        shippedFirmware = kHalvaroFirmware;
        firmwareFile = QString::fromLatin1(kHalvaroFile);
        firmwareFolder = QString::fromLatin1(kHalvaroFolder);
        capacity.illuminationChannels = kHalvaroChannels;
        capacity.maxLightPoints = kHalvaroLightPoints;
    }
    return model::readControllerConfiguration(*this, model::vazuModels(), kNoLowestFirmware,
                                              model::vazuPlan());
}

void CVantorixMini::Poll()
{
    model::refreshNextElement(*this, {CResource::Kind::Sensor, CResource::Kind::DosingPump});
    model::countMailCheck(*this);
    CQorDevice::Poll();
}
