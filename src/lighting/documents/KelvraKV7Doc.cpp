/*
 * Describes the pages of the KV7 family as one constant table, used both to build a document and
 * to answer navigationRows() without one.
 */
#include "lighting/documents/KelvraKV7Doc.h"

#include "shell/NavigationTexts.h"

namespace {

using namespace nav::text;
using nav::Count;
using nav::Items;
using nav::Need;

// Channel items show the channel's number and LED colour.
constexpr int kChannelParts = 5;

// Each key occurs once. Apart from the bus test's 80, the keys differ from those of the KV6 table,
// where the energy options are 4 and not 14, so a key has to be read together with its family.
constexpr nav::Row kRows[] = {
    {.text = general, .group = nullptr, .key = 10},
    {.text = multichannelSetup, .group = lighting, .key = 71, .firmwareAbove = 108},
    {.text = lumenweave, .group = lighting, .key = 13},
    {.text = lighting,
     .group = lighting,
     .key = 12,
     .items = Items::ColouredChannels,
     .count = Count::IlluminationChannels,
     .channelParts = kChannelParts},
    {.text = lightScenes, .group = lighting, .key = 70, .firmwareAbove = 108},
    {.text = simulation, .group = lighting, .key = 15},
    {.text = thunderstorm, .group = lighting, .key = 16},
    {.text = acclimation, .group = lighting, .key = 18},
    {.text = seasonalLighting, .group = lighting, .key = 19},
    {.text = maintenance, .group = nullptr, .key = 17},
    {.text = communication, .group = systemPage, .key = 11},
    {.text = energyOptions, .group = systemPage, .key = 14},
    {.text = qorApi, .group = systemPage, .key = 72, .firmwareAbove = 112},
    {.text = busTest, .group = nullptr, .key = 80, .need = Need::ServiceMode},
};

} // namespace

CKelvraKV7Doc::CKelvraKV7Doc(QObject* parent) : CPageTreeDoc(model::Family::KelvraKV7, kRows, parent) {}

// The span refers to the constant table, not to a copy, and stays valid for the whole run.
std::span<const nav::Row> CKelvraKV7Doc::navigationRows()
{
    return kRows;
}
