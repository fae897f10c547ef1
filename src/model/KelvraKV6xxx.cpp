/*
 * Resolves a light's channel to a colour type, and a type to its name and colour, through fixed
 * tables. Variant and channel pick a cell in a map, and the cell's value is a row in one colour
 * table that both families share. These lookups ask virtual methods for the type count and the
 * map, so the KV7 class overrides those and the name lookup and inherits the rest. Each
 * constructor loads its family data, and each class reads its configuration by its own plan.
 */
#include "model/KelvraKV6xxx.h"

#include "model/FamilyPlans.h"
#include "model/KelvraKV7xxx.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr model::FamilyData kKV6{
    100, 999, 9, 9, 24, 0, 122, "Kelvra_KV6_V122_rom.mhx", "Firmware\\Kelvra KV6", "TQ3MA110N/R"};
constexpr model::FamilyData kKV7{
    100, 999, 9, 9, 24, 0, 119, "Kelvra_KV7_V119_rom.mhx", "Firmware\\Kelvra KV7", "TQ3MA110N/R"};
constexpr std::uint8_t X = 255; // no LED on this channel

struct ColourType
{
    const char* name; // empty: the KV6 does not know it
    const char* kv7Name;
    model::Colorref colour;
};

// The row number is the colour type, so moving a row changes what both maps mean. The rows only
// the KV7 knows stand last, which lets a plain count cut them off for the KV6. The macro only
// marks the texts; the name lookups translate them and must use the same context names.
const ColourType kColours[] = {
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Blau"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Blau"),
     model::rgb(32, 110, 234)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Royalblau"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Royalblau"),
     model::rgb(6, 37, 160)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Kaltweiß"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Kaltweiß"),
     model::rgb(242, 251, 252)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Rot"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Rot"),
     model::rgb(255, 41, 17)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Tiefgrün"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Tiefgrün"),
     model::rgb(0, 206, 75)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Hyperrot"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Hyperrot"),
     model::rgb(206, 20, 0)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Gelb"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Gelb"),
     model::rgb(242, 216, 21)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Natürlichweiß"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Natürlichweiß"),
     model::rgb(250, 250, 240)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Hyperviolett"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Hyperviolett"),
     model::rgb(83, 6, 160)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Kühlweiß"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Kühlweiß"),
     model::rgb(242, 251, 255)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Blau-weiß"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Blau-weiß"),
     model::rgb(33, 134, 211)},
    {QT_TRANSLATE_NOOP("CKelvraKV6xxx", "Ultraviolett"), QT_TRANSLATE_NOOP("CKelvraKV7xxx", "UVA 385nm"),
     model::rgb(116, 6, 160)},
    {"", QT_TRANSLATE_NOOP("CKelvraKV7xxx", "UVA 405nm"), model::rgb(140, 6, 180)},
    {"", QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Tiefblau"), model::rgb(3, 17, 180)},
    {"", QT_TRANSLATE_NOOP("CKelvraKV7xxx", "Tageslichtweiß"), model::rgb(250, 250, 240)},
};
// Neither count may exceed the rows of kColours, as the lookups check a type against nothing else
// before indexing.
constexpr unsigned kKV6Types = 12;
constexpr unsigned kKV7Types = 15;

// Indexed by variant, then channel. Channels may share a type: variant 3 gives type 7 to channels
// 6 and 7.
constexpr std::array<std::array<std::uint8_t, 9>, 6> kKV6Map = {{
    {0, 1, 2, 3, 4, 5, 6, 7, 8},
    {0, 1, 2, 3, 4, 5, 6, 7, X},
    {0, 7, 2, 3, 4, 5, 6, 1, X},
    {0, 1, 2, 10, 4, 5, 7, 7, 8},
    {0, 1, 2, 10, 4, 5, 7, 11, 8},
    {0, 7, 2, 3, 4, 5, 6, 1, 11},
}};
constexpr std::array<std::array<std::uint8_t, 9>, 4> kKV7Map = {{
    {9, 7, 2, 3, 4, 5, 6, 1, 0},
    {0, 1, 2, 10, 4, 5, 9, 11, 8},
    {0, 7, 2, 3, 4, 5, 6, 1, 11},
    {0, 1, 13, 2, 9, 14, 8, 11, 12},
}};

} // namespace

CKelvraKV6xxx::CKelvraKV6xxx()
{
    model::applyFamilyData(*this, kKV6);
    appendDefaultChannels(kKV6.defaultChannels);
    CQorDevice::ResetToDefaults();
}

bool CKelvraKV6xxx::ReadConfiguration()
{
    return model::runReadout(*this, model::kelvraKV6Plan());
}

unsigned CKelvraKV6xxx::colourTypeCount() const
{
    return kKV6Types;
}

std::span<const std::array<std::uint8_t, 9>> CKelvraKV6xxx::colourMap() const
{
    return kKV6Map;
}

QString CKelvraKV6xxx::GetColourTypeName(unsigned type) const
{
    if (type >= colourTypeCount())
        return {};
    return QCoreApplication::translate("CKelvraKV6xxx", kColours[type].name);
}

// On false, type keeps the caller's value. On a KV6, variant 3 with channel 3 gives type 10, while
// variant 1 with channel 8 meets X and fails.
bool CKelvraKV6xxx::GetChannelColourType(int channel, unsigned& type) const
{
    const int variant = GetKVVariant();
    const auto map = colourMap();
    if (channel < 0 || channel >= 9 || variant < 0 || variant >= static_cast<int>(map.size()))
        return false;
    const std::uint8_t t = map[variant][channel];
    if (t == X)
        return false;
    type = t;
    return true;
}

model::Colorref CKelvraKV6xxx::GetColourTypeRgb(unsigned type) const
{
    return type < colourTypeCount() ? kColours[type].colour : 255;
}

CKelvraKV7xxx::CKelvraKV7xxx()
{
    // The KV6 constructor has already run and appended the channels by kKV6's count, which kKV7
    // repeats, so only the family data is replaced here.
    model::applyFamilyData(*this, kKV7);
}

bool CKelvraKV7xxx::ReadConfiguration()
{
    const bool ok = model::runReadout(*this, model::kelvraKV7Plan());
    // Runs even after a failed readout and leaves the returned result unchanged.
    model::boundCounts(*this);
    return ok;
}

unsigned CKelvraKV7xxx::colourTypeCount() const
{
    return kKV7Types;
}

std::span<const std::array<std::uint8_t, 9>> CKelvraKV7xxx::colourMap() const
{
    return kKV7Map;
}

QString CKelvraKV7xxx::GetColourTypeName(unsigned type) const
{
    if (type >= colourTypeCount())
        return {};
    return QCoreApplication::translate("CKelvraKV7xxx", kColours[type].kv7Name);
}
