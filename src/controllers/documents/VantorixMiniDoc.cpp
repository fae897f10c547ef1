/*
 * Supplies one navigation table for two related families, the Vazu and its Halvaro edition, and
 * builds the page tree document for whichever of them is connected. Rows marked with onlyFor
 * belong to one family, while unmarked rows such as lumenweave, illuminationOverview and busTest
 * serve both. The family given to the constructor travels to the base class along with the
 * complete table, so the choice of rows is not made here. Where both families have a page of the
 * same caption but with different keys, the table holds one row for each.
 */
#include "controllers/documents/VantorixMiniDoc.h"

#include "shell/NavigationTexts.h"

namespace {

using namespace nav::text;
using model::Family;
using nav::Count;
using nav::Items;
using nav::Need;

// Illumination channels show their number, description and LED colour.
constexpr int kChannelParts = 7;

// The Halvaro edition shows only its own light pages; "System" is a plain
// group here, with no page of its own.
constexpr nav::Row kRows[] = {
    {.text = general, .group = nullptr, .key = 210, .onlyFor = Family::Vazu},
    {.text = general, .group = nullptr, .key = 251, .onlyFor = Family::Halvaro},
    {.text = multichannelSetup, .group = lighting, .key = 222, .firmwareAbove = 106, .onlyFor = Family::Vazu},
    {.text = lumenweave, .group = lighting, .key = 221},
    {.text = channel,
     .group = lighting,
     .key = 211,
     .items = Items::Channels,
     .count = Count::ChannelObjects,
     .onlyFor = Family::Vazu,
     .channelParts = kChannelParts},
    {.text = channel,
     .group = lighting,
     .key = 252,
     .items = Items::Channels,
     .count = Count::ChannelObjects,
     .onlyFor = Family::Halvaro,
     .channelParts = kChannelParts},
    {.text = variableIllumination, .group = lighting, .key = 216, .onlyFor = Family::Vazu},
    {.text = thunderstorm, .group = lighting, .key = 27, .onlyFor = Family::Vazu},
    {.text = simulation, .group = lighting, .key = 215, .onlyFor = Family::Vazu},
    {.text = simulation, .group = lighting, .key = 250, .onlyFor = Family::Halvaro},
    {.text = illuminationOverview, .group = lighting, .key = 22},
    {.text = tempLightReduction,
     .group = lighting,
     .key = 220,
     .need = Need::ExpertMode,
     .onlyFor = Family::Vazu},
    {.text = acclimation, .group = lighting, .key = 59, .onlyFor = Family::Vazu},
    {.text = lightbar, .group = lighting, .key = 30, .onlyFor = Family::Vazu},
    {.text = seasonalLighting, .group = lighting, .key = 61, .onlyFor = Family::Vazu},
    {.text = timer,
     .group = sequences,
     .key = 218,
     .items = Items::Numbered,
     .count = Count::Timers,
     .onlyFor = Family::Vazu},
    {.text = reminder, .group = sequences, .key = 219, .onlyFor = Family::Vazu},
    {.text = pumpGroup,
     .group = extras,
     .key = 217,
     .items = Items::Numbered,
     .count = Count::CurrentPumpGroups,
     .onlyFor = Family::Vazu},
    {.text = feeding, .group = extras, .key = 226, .firmwareAbove = 118, .onlyFor = Family::Vazu},
    {.text = maintenance, .group = extras, .key = 42, .onlyFor = Family::Vazu},
    {.text = sensor,
     .group = control,
     .key = 212,
     .items = Items::Sensors,
     .count = Count::SensorBank,
     .need = Need::SensorsPresent,
     .onlyFor = Family::Vazu},
    {.text = measurementData,
     .group = control,
     .key = 208,
     .firmwareAbove = 112,
     .need = Need::SensorsPresent,
     .onlyFor = Family::Vazu},
    {.text = level,
     .group = control,
     .key = 225,
     .firmwareAbove = 114,
     .need = Need::NetworkModel,
     .onlyFor = Family::Vazu},
    {.text = busTest, .group = nullptr, .key = 80, .need = Need::ServiceMode},
    {.text = switchOutputs, .group = systemPage, .key = 213, .onlyFor = Family::Vazu},
    {.text = oneToTen, .group = systemPage, .key = 214, .onlyFor = Family::Vazu},
    {.text = communication,
     .group = systemPage,
     .key = 223,
     .need = Need::NetworkModel,
     .onlyFor = Family::Vazu},
};

} // namespace

// Unlike the other two documents, this one takes its family from the caller, because the table
// alone doesn't tell which edition is connected. With Halvaro the general page is key 251 and the
// channel page 252; with Vazu they are 210 and 211.
CVantorixMiniDoc::CVantorixMiniDoc(model::Family family, QObject* parent)
    : CPageTreeDoc(family, kRows, parent)
{}

std::span<const nav::Row> CVantorixMiniDoc::navigationRows()
{
    // Returns the rows of both families unfiltered; a caller that wants the pages of one family
    // has to look at onlyFor itself.
    return kRows;
}
