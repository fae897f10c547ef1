/*
 * Describes the pages of the KV6 family as one constant table, which the constructor hands to the
 * shared tree document and navigationRows() gives out without a document.
 */
#include "lighting/documents/KelvraKV6Doc.h"

#include "shell/NavigationTexts.h"

namespace {

using namespace nav::text;
using nav::Count;
using nav::Items;
using nav::Need;

// Channel items show the channel's number and LED colour.
constexpr int kChannelParts = 5;

// Each key occurs once and need not follow the order of the rows, so a new page needs a free
// number, not the next one.
constexpr nav::Row kRows[] = {
    {.text = general, .group = nullptr, .key = 1},
    {.text = lumenweave, .group = lighting, .key = 3},
    {.text = lighting,
     .group = lighting,
     .key = 2,
     .items = Items::ColouredChannels,
     .count = Count::IlluminationChannels,
     .channelParts = kChannelParts},
    {.text = simulation, .group = lighting, .key = 5},
    {.text = thunderstorm, .group = lighting, .key = 6},
    {.text = acclimation, .group = lighting, .key = 8, .firmwareAbove = 117},
    {.text = seasonalLighting, .group = lighting, .key = 9, .firmwareAbove = 118},
    {.text = energyOptions, .group = nullptr, .key = 4},
    {.text = maintenance, .group = nullptr, .key = 7, .firmwareAbove = 117},
    {.text = busTest, .group = nullptr, .key = 80, .need = Need::ServiceMode},
};

} // namespace

CKelvraKV6Doc::CKelvraKV6Doc(QObject* parent) : CPageTreeDoc(model::Family::KelvraKV6, kRows, parent) {}

// The span points into the constant table, so it stays valid for the whole run.
std::span<const nav::Row> CKelvraKV6Doc::navigationRows()
{
    return kRows;
}
