/*
 * Supplies the navigation table of the Vantorix 3 and hands it to the shared page tree document.
 * The rows carry captions, page keys, parent groups and firmware or equipment conditions, and the
 * common base class receives them together with the family. The same table can be had without a
 * document through the static navigationRows. The code keeps no state of its own, so the constant
 * rows are the single place where this family's pages are defined.
 */
#include "controllers/documents/VantorixDoc.h"

#include "shell/NavigationTexts.h"

namespace {

using namespace nav::text;
using nav::Count;
using nav::Items;
using nav::Need;
namespace accessory = nav::accessory;

// Illumination channels show their number and description.
constexpr int kChannelParts = 3;

// Several pages replace one another at a firmware bound, and both rows must keep the same number.
// Up to 610 the extras group has flowPumps with key 39, from 611 on pumpGroup with key 58;
// measurementData moves from key 35 to key 65 above 642, so 642 itself still gets 35. The
// maintenance pair shares key 42 and only changes its caption above 635. The keys differ largely
// from those of the Vantorix 4 table even under the same caption, for example timer with 37 here
// and 288 there, so a row can't be copied across without checking its key.
constexpr nav::Row kRows[] = {
    {.text = general, .group = nullptr, .key = 20},
    {.text = multichannelSetup, .group = lighting, .key = 64, .firmwareAbove = 639},
    {.text = lumenweave, .group = lighting, .key = 25},
    {.text = channel,
     .group = lighting,
     .key = 23,
     .items = Items::Channels,
     .count = Count::IlluminationChannels,
     .channelParts = kChannelParts},
    {.text = thunderstorm, .group = lighting, .key = 27},
    {.text = simulation, .group = lighting, .key = 26},
    {.text = illuminationOverview, .group = lighting, .key = 22},
    {.text = tempLightReduction, .group = lighting, .key = 24},
    {.text = lightbar, .group = lighting, .key = 30},
    {.text = specialLamp, .group = lighting, .key = 31, .need = Need::ExpertMode},
    {.text = variableIllumination, .group = lighting, .key = 32},
    {.text = acclimation, .group = lighting, .key = 59, .firmwareAbove = 614},
    {.text = seasonalLighting, .group = lighting, .key = 61, .firmwareAbove = 626},
    {.text = timer, .group = sequences, .key = 37, .items = Items::Numbered, .count = Count::Timers},
    {.text = reminder, .group = sequences, .key = 38},
    // The overview is shown also without pumps; the pumps hang below it.
    {.text = dosingOverview, .group = nullptr, .key = 56, .firmwareAbove = 607},
    {.text = dosingPump,
     .group = dosingOverview,
     .key = 57,
     .items = Items::Numbered,
     .count = Count::DosingPumps,
     .firmwareAbove = 607},
    {.text = pumpGroup,
     .group = extras,
     .key = 58,
     .items = Items::Numbered,
     .count = Count::CurrentPumpGroups,
     .firmwareAbove = 610},
    {.text = flowPumps, .group = extras, .key = 39, .firmwareAtMost = 610},
    {.text = feedPause, .group = extras, .key = 40},
    {.text = eheim, .group = extras, .key = 41},
    {.text = maintenance,
     .group = extras,
     .key = 42,
     .items = Items::Numbered,
     .count = Count::Maintenance,
     .firmwareAtMost = 635},
    {.text = maintenancePowerFailure,
     .group = extras,
     .key = 42,
     .items = Items::Numbered,
     .count = Count::Maintenance,
     .firmwareAbove = 635},
    {.text = stirrers, .group = extras, .key = 60, .firmwareAbove = 623},
    {.text = vortechOverview,
     .group = nullptr,
     .key = 52,
     .need = Need::Accessory,
     .accessory1 = accessory::kVorTech},
    {.text = vortechPump,
     .group = vortechOverview,
     .key = 53,
     .items = Items::Numbered,
     .count = Count::VorTechPumps,
     .need = Need::Accessory,
     .accessory1 = accessory::kVorTech},
    {.text = touch,
     .group = nullptr,
     .key = 55,
     .need = Need::Accessory,
     .accessory1 = accessory::kTouchDisplay},
    {.text = sensorOverview, .group = control, .key = 29},
    {.text = sensor, .group = control, .key = 28, .items = Items::Sensors, .count = Count::Sensors},
    {.text = level, .group = control, .key = 33},
    {.text = flowSensor, .group = control, .key = 34},
    {.text = measurementData, .group = control, .key = 65, .firmwareAbove = 642},
    {.text = measurementData, .group = control, .key = 35, .firmwareAtMost = 642},
    {.text = khMeterix,
     .group = control,
     .key = 63,
     .firmwareAbove = 631,
     .need = Need::Accessory,
     .accessory1 = accessory::kKhMeterix,
     .accessory2 = accessory::kKhMeterixTorsel},
    {.text = ionMeterix,
     .group = control,
     .key = 66,
     .firmwareAbove = 643,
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
    {.text = display, .group = nullptr, .key = 43},
    {.text = remote, .group = nullptr, .key = 44},
    {.text = systemPage, .group = nullptr, .key = 51},
    {.text = switchOutputs, .group = systemPage, .key = 47},
    {.text = oneToTen, .group = systemPage, .key = 48},
    {.text = digitalInput, .group = systemPage, .key = 46},
    {.text = progLogic, .group = nullptr, .key = 45},
    {.text = smsModule, .group = nullptr, .key = 54, .need = Need::SmsModule},
    {.text = emailVantorix, .group = nullptr, .key = 49},
    {.text = emailPc, .group = nullptr, .key = 50},
};

} // namespace

// The class name carries no generation number, but the family passed on is Vantorix3; the Vantorix
// 4 has its own document class and table.
CVantorixDoc::CVantorixDoc(QObject* parent) : CPageTreeDoc(model::Family::Vantorix3, kRows, parent) {}

// Static, so that the table can be examined without a connected device or a document.
std::span<const nav::Row> CVantorixDoc::navigationRows()
{
    // Refers to the constant rows without copying them, so the result remains valid after any
    // document is gone.
    return kRows;
}
