/*
 * Carries out the steps the controllers share: copying a family's construction data into a new
 * device, then checking model and firmware before the read-out plan runs. A refused device never
 * reaches runReadout. Whatever the plan stored, the counts are then cut to the size of the
 * containers behind them.
 */
#include "model/FamilyDevice.h"

#include "model/ControllerModel.h"
#include "platform/Prompt.h"

#include <QCoreApplication>

namespace model {

void applyFamilyData(CQorDevice& d, const FamilyData& data)
{
    d.minimumFirmware = data.minimumFirmware;
    d.maximumFirmware = data.maximumFirmware;
    d.capacity.illuminationChannels = data.illuminationChannels;
    d.capacity.maxLightPoints = data.maxLightPoints;
    d.capacity.maxSwitchingTimes = data.maxSwitchingTimes;
    d.shippedFirmware = data.shippedFirmware;
    d.firmwareFile = QString::fromLatin1(data.firmwareFile);
    d.firmwareFolder = QString::fromLatin1(data.firmwareFolder);
    d.flasherChip = QString::fromLatin1(data.flasherChip);
}

bool readControllerConfiguration(CQorDevice& d, std::span<const ControllerModelRow> models,
                                 int lowestFirmware, std::span<const Step> plan)
{
    // The row is stored before the test, so d.modelRow is null after a refusal for an unknown type
    // code.
    d.modelRow = findModel(models, d.typeCode);
    if (!d.modelRow) {
        platform::tell(132,
                       QCoreApplication::translate("CQorDevice",
                                                   "Nerevo ist nur für Vantorix II und Vantorix Plus II und "
                                                   "Vantorix 3 geeignet.\nFür Vantorix und Vantorix Plus ist "
                                                   "Nerevo I zu verwenden!"),
                       platform::Icon::Error);
        return false;
    }
    if (d.firmware < lowestFirmware) {
        platform::tell(628,
                       QCoreApplication::translate(
                           "CQorDevice", "Der angeschlossene Vantorix hat einen zu niedrigen "
                                         "Firmwarestand\nund kann mit dieser Version von Nerevo nicht "
                                         "bedient werden!"),
                       platform::Icon::Error);
        return false;
    }
    const bool ok = runReadout(d, plan);
    // Runs after a failed read-out too, since the plan may have stored counts before it stopped.
    boundCounts(d);
    return ok;
}

void boundCounts(CQorDevice& d)
{
    // With 32 channel objects, a reported count of 40 becomes 32 and a negative one 0, so loops up
    // to the count stay inside the vector.
    d.capacity.illuminationChannels =
        std::clamp(d.capacity.illuminationChannels, 0, static_cast<int>(d.channels.size()));
    d.capacity.sensors = std::clamp(d.capacity.sensors, 0, CQorDevice::kSensors);
    d.capacity.ports = std::clamp(d.capacity.ports, 0, CQorDevice::kPortSlots);
}

} // namespace model
