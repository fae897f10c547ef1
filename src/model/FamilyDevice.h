#pragma once

// What the family classes share: their construction data as one record, the
// read-out through the family's plan, and the controllers' model check.

#include "model/DevicePoll.h"
#include "model/QorDevice.h"
#include "model/Readout.h"

#include <span>

namespace model {

struct FamilyData
{
    int minimumFirmware;
    int maximumFirmware;
    int illuminationChannels;
    int defaultChannels; // channels made at construction
    int maxLightPoints;
    int maxSwitchingTimes;
    int shippedFirmware;
    const char* firmwareFile;
    const char* firmwareFolder;
    const char* flasherChip;
};

// Applies the construction data to a freshly made device.
void applyFamilyData(CQorDevice& device, const FamilyData& data);
// Finds the device's model row (message 132 when missing) and checks the
// family's lowest firmware (message 628); then runs the plan.
bool readControllerConfiguration(CQorDevice& device, std::span<const ControllerModelRow> models,
                                 int lowestFirmware, std::span<const Step> plan);
// The counts never exceed the objects that hold them.
void boundCounts(CQorDevice& device);

} // namespace model

struct ControllerModelRow;
