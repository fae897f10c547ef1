/*
 * Supplies the fixed navigation table of the Vantorix 4 and hands it to the shared page tree
 * document. Each row ties a caption to a page key and, where needed, to a parent group, a repeat
 * count and the conditions for offering the page. The constructor passes the table with the family
 * to CPageTreeDoc, and navigationRows gives the same table to callers that have no document
 * object. Nothing here changes at run time, so a page is added or moved by editing the table
 * alone.
 */
#include "controllers/documents/Vantorix4Doc.h"

#include "shell/NavigationTexts.h"

namespace {

using namespace nav::text;
using nav::Count;
using nav::Items;
using nav::Need;

// Illumination channels show their number, description and LED colour.
constexpr int kChannelParts = 7;

namespace accessory = nav::accessory;

// Where a page changed with the firmware, two rows share one bound so that they don't overlap:
// measurementData uses key 310 above 706 and key 286 up to 706, so firmware 706 gets 286 and 707
// gets 310. The two maintenance rows keep key 293 and differ only in their caption around 713.
// Change both bounds of such a pair together, or a version gets both rows or neither. A row whose
// group is the caption of another row, such as systemPage or vortechOverview, hangs below that
// page.
constexpr nav::Row kRows[] = {
    {.text = general, .group = nullptr, .key = 270},
    {.text = multichannelSetup, .group = lighting, .key = 312, .firmwareAbove = 716},
    {.text = lumenweave, .group = lighting, .key = 273},
    {.text = channel,
     .group = lighting,
     .key = 272,
     .items = Items::Channels,
     .count = Count::IlluminationChannels,
     .channelParts = kChannelParts},
    {.text = lightScenes, .group = lighting, .key = 70, .firmwareAbove = 730},
    {.text = thunderstorm, .group = lighting, .key = 274},
    {.text = simulation, .group = lighting, .key = 275},
    {.text = illuminationOverview, .group = lighting, .key = 309},
    {.text = tempLightReduction, .group = lighting, .key = 276},
    {.text = lightbar, .group = lighting, .key = 277},
    {.text = variableIllumination, .group = lighting, .key = 32},
    {.text = acclimation, .group = lighting, .key = 279},
    {.text = seasonalLighting, .group = lighting, .key = 278},
    {.text = timer, .group = sequences, .key = 288, .items = Items::Numbered, .count = Count::Timers},
    {.text = reminder, .group = sequences, .key = 289},
    {.text = dosingPump,
     .group = dosingPumps,
     .key = 305,
     .items = Items::DosingPumps,
     .count = Count::DosingPumps,
     .overviewKey = 304},
    {.text = pumpGroup,
     .group = extras,
     .key = 306,
     .items = Items::Numbered,
     .count = Count::CurrentPumpGroups},
    {.text = feeding, .group = extras, .key = 291},
    {.text = maintenance,
     .group = extras,
     .key = 293,
     .items = Items::Numbered,
     .count = Count::Maintenance,
     .firmwareAtMost = 713},
    {.text = maintenancePowerFailure,
     .group = extras,
     .key = 293,
     .items = Items::Numbered,
     .count = Count::Maintenance,
     .firmwareAbove = 713},
    {.text = stirrers, .group = extras, .key = 307},
    {.text = vortechOverview,
     .group = nullptr,
     .key = 300,
     .need = Need::Accessory,
     .accessory1 = accessory::kVorTech},
    {.text = vortechPump,
     .group = vortechOverview,
     .key = 301,
     .items = Items::Numbered,
     .count = Count::VorTechPumps,
     .need = Need::Accessory,
     .accessory1 = accessory::kVorTech},
    {.text = touch,
     .group = nullptr,
     .key = 303,
     .need = Need::Accessory,
     .accessory1 = accessory::kTouchDisplay},
    {.text = sensorOverview, .group = control, .key = 282},
    {.text = sensor, .group = control, .key = 281, .items = Items::Sensors, .count = Count::Sensors},
    {.text = level, .group = control, .key = 284},
    {.text = flowSensor, .group = control, .key = 285},
    {.text = measurementData, .group = control, .key = 310, .firmwareAbove = 706},
    {.text = measurementData, .group = control, .key = 286, .firmwareAtMost = 706},
    {.text = khMeterix,
     .group = control,
     .key = 311,
     .firmwareAbove = 709,
     .need = Need::Accessory,
     .accessory1 = accessory::kKhMeterix,
     .accessory2 = accessory::kKhMeterixTorsel},
    {.text = ionMeterix,
     .group = control,
     .key = 313,
     .firmwareAbove = 723,
     .need = Need::Accessory,
     .accessory1 = accessory::kIonMeterix,
     .accessory2 = accessory::kIonMeterixTorsel},
    {.text = dynamicSetpoint,
     .group = control,
     .key = 36,
     .items = Items::Numbered,
     .count = Count::DynamicSetpoints,
     .need = Need::ExpertMode},
    {.text = busTest, .group = nullptr, .key = 80, .need = Need::ServiceMode},
    {.text = display, .group = nullptr, .key = 294},
    {.text = systemPage, .group = nullptr, .key = 280},
    {.text = communication, .group = systemPage, .key = 271},
    {.text = switchOutputs, .group = systemPage, .key = 297},
    {.text = oneToTen, .group = systemPage, .key = 298},
    {.text = digitalInput, .group = systemPage, .key = 296},
    {.text = qorApi, .group = systemPage, .key = 314, .firmwareAbove = 730},
    {.text = progLogic, .group = nullptr, .key = 295},
    {.text = smsModule, .group = nullptr, .key = 302, .need = Need::SmsModule},
    {.text = emailVantorix, .group = nullptr, .key = 299, .firmwareAbove = 705, .need = Need::VantorixEmail},
};

} // namespace

// The table has static storage, so it outlives any document that is built on it.
CVantorix4Doc::CVantorix4Doc(QObject* parent) : CPageTreeDoc(model::Family::Vantorix4, kRows, parent) {}

std::span<const nav::Row> CVantorix4Doc::navigationRows()
{
    // The span points straight at the constant table and copies nothing; it stays valid for the
    // whole run, and callers can't alter the rows through it.
    return kRows;
}
