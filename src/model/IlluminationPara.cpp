/*
 * Moves a light channel between memory and device and edits its curve of time and value points,
 * alone or in step with the other channels of a multichannel group. A table tells per family where
 * a channel's parameters lie, relative to a base taken from the block descriptors of the read-out,
 * and Read and Write follow it. Both work in three parts, settings, points and options; the
 * settings go first because they carry the number of points. Colours also go into a table shared
 * between channel objects, which serves where the device stores none.
 */
#include "model/IlluminationPara.h"

#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "model/SpectrumNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

using devlink::BusCode;
using model::Family;
using model::Parameter;

namespace {

// Tells Read and Write where a channel's colour is kept. The RGB565 forms drop the low bits of
// each component, so a colour read back can differ slightly from the one written.
enum class ColourStore
{
    None,
    Colorref32, // channel + 17900, a plain COLORREF
    Rgb565AtBase,
    Rgb565PerChannel, // 2 x channel + 1382
    KelvraType,       // from the light's colour map
};

enum class EfficiencyStore
{
    None,
    AtBase,
    PerChannel, // 2 x channel + 1383
    AtLive,     // the KV7's lamp data, with the light source beside it
};

// One family's parameters of a channel, relative to its base B (0 = none).
struct ChannelLayout
{
    std::initializer_list<Family> families;
    std::uint16_t optionsRead{}; // part 4 (and part 1 where optionsInSettings)
    bool optionsWord{};          // the high byte carries the light source
    bool optionsInSettings{};    // part 1 starts with the options word
    std::uint16_t modeWord{};
    ColourStore colour{};
    // Compared as firmware >= since, like the other Since fields.
    int colourSince{};
    EfficiencyStore efficiency{};
    std::uint16_t efficiencyAt{}; // AtBase only
    int efficiencySince{};
    // Concerns Read alone; Write sends the colour first for every family.
    bool efficiencyFirst{};
    bool description{}; // channel + 18032, a text
    std::uint16_t pointTime{};
    std::uint16_t pointValue{};
    int valueScaleSince{}; // values are tenths from this firmware; -1 never
    std::uint16_t timeShift{};
    // False where the word is read but not written back, as on the Vazu.
    bool writeTimeShift{};
    std::uint16_t burnIn{};
};

constexpr std::uint16_t kColourRow = 17900;
constexpr std::uint16_t kDescriptionRow = 18032;
constexpr std::uint16_t kVazuColourRow = 1382;
constexpr std::uint16_t kVazuEfficiencyRow = 1383;
constexpr std::uint16_t kKelvraLightSource = 10352;
constexpr std::uint16_t kKelvraEfficiency = 10353;
// The distance between the descriptors 58 and 1158 of the Vazu's two illumination blocks.
constexpr std::uint16_t kVazuSecondBlock = 1100;
constexpr std::uint16_t kVantorix4Colour = 4004; // RGB565, beside the mode word
constexpr int kVazuSecondBlockFrom = 16;
constexpr int kAlways = 0;
// Works as long as firmware numbers stay below 100000.
constexpr int kNever = 100000;

// The entries are filled by position, so a new member in the middle of ChannelLayout has to be
// added to all five. The first number, the options parameter, equals the family's Illumination
// descriptor in the read-out plans: 202, 4000, 58 or 10.
const ChannelLayout kLayouts[] = {
    {{Family::Vantorix3},
     202,
     false,
     false,
     204,
     ColourStore::Colorref32,
     608,
     EfficiencyStore::None,
     0,
     kNever,
     false,
     true,
     205,
     206,
     kNever,
     229,
     true,
     203},
    {{Family::Vantorix4},
     4000,
     true,
     true,
     4002,
     ColourStore::Rgb565AtBase,
     kAlways,
     EfficiencyStore::AtBase,
     4005,
     730,
     false,
     true,
     4006,
     4007,
     kNever,
     4003,
     true,
     4001},
    {{Family::Vazu, Family::Halvaro},
     58,
     true,
     true,
     60,
     ColourStore::Rgb565PerChannel,
     118,
     EfficiencyStore::PerChannel,
     0,
     118,
     true,
     false,
     61,
     62,
     102,
     85,
     false,
     59},
    {{Family::KelvraKV6},
     10,
     false,
     false,
     11,
     ColourStore::KelvraType,
     kAlways,
     EfficiencyStore::None,
     0,
     kNever,
     false,
     false,
     12,
     13,
     kAlways,
     0,
     false,
     0},
    {{Family::KelvraKV7},
     10,
     false,
     false,
     11,
     ColourStore::KelvraType,
     kAlways,
     EfficiencyStore::AtLive,
     0,
     112,
     true,
     false,
     12,
     13,
     kAlways,
     0,
     false,
     0},
};

// Gives null for a family without an entry, such as the Rarors, so callers must test the result.
const ChannelLayout* layoutFor(Family f)
{
    for (const ChannelLayout& l : kLayouts) {
        if (std::find(l.families.begin(), l.families.end(), f) != l.families.end())
            return &l;
    }
    return nullptr;
}

std::uint16_t at(std::uint16_t base, int k)
{
    return static_cast<std::uint16_t>(base + k);
}

// Drops the fraction towards zero; parameter values arrive as double.
std::int64_t whole(double v)
{
    return static_cast<std::int64_t>(v);
}

} // namespace

// The top bit tells the unit. 2.5 mW per W becomes 250 | 0x8000 = 0x80FA; steps are 0.01 and the
// limit is 327.67. In the other unit the value is cut to a whole number and has to stay below
// 0x8000, or Decode would take it for mW per W.
std::uint16_t LampEfficiency::Encode() const
{
    if (mwPerW)
        return static_cast<std::uint16_t>((model::nearest(value * 100) & 0x7FFF) | 0x8000);
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(value));
}

// 0x80FA gives 250 / 100 = 2.5 in mW per W, while 0x00FA gives 250 in the other unit.
LampEfficiency LampEfficiency::Decode(std::uint16_t word)
{
    if (word & 0x8000)
        return {true, (word & 0x7FFF) / 100.0};
    return {false, static_cast<double>(word)};
}

// --- words --------------------------------------------------------------------

std::uint16_t CIlluminationPara::modeWord() const
{
    // Five bits from bit 4 hold the point count, so at most 31 points fit. A dimmable channel with
    // 6 points and no other flag gives 8 + 6 * 16 = 104, or 0x68.
    return static_cast<std::uint16_t>((copyCurve ? 1 : 0) | (modeBit1 ? 2 : 0) |
                                      (tempLightReduction ? 4 : 0) | (dimmable ? 8 : 0) |
                                      (pointCount & 0x1F) << 4 | (multichannel ? 0x200 : 0));
}

void CIlluminationPara::setModeWord(std::uint16_t word, int maxPoints)
{
    copyCurve = word & 1;
    modeBit1 = word & 2;
    tempLightReduction = word & 4;
    dimmable = word & 8;
    // A count above the device's capacity is cut, so that later loops stay within the channel's
    // point slots: 0x68 with room for 4 points gives 4, not 6. A negative maximum counts as 0.
    pointCount = static_cast<std::uint8_t>(std::min((word >> 4) & 0x1F, std::max(maxPoints, 0)));
    multichannel = word & 0x200;
}

std::uint16_t CIlluminationPara::timeShiftWord() const
{
    // cloudShift 2 and curveShift 90 give 4096 + 90 = 4186. A curveShift of 2048 or more would run
    // into the bits of cloudShift.
    return static_cast<std::uint16_t>(cloudShift << 11 | curveShift);
}

void CIlluminationPara::setTimeShiftWord(std::uint16_t word)
{
    cloudShift = static_cast<std::uint8_t>(word >> 11);
    curveShift = static_cast<std::uint16_t>(word & 0x7FF);
}

// True when the device keeps point values as tenths: the Vazu from firmware 102, both Kelvras at
// any firmware, the Vantorix models not at all. Read and Write make the same comparison
// themselves.
bool CIlluminationPara::storesTenths() const
{
    const ChannelLayout* l = device ? layoutFor(device->family()) : nullptr;
    return l && device->firmware >= l->valueScaleSince;
}

int CIlluminationPara::maxPoints() const
{
    return device ? device->capacity.maxLightPoints : 0;
}

// Keeps loops inside the device's point slots even if pointCount was changed after setModeWord
// capped it.
int CIlluminationPara::pointLimit() const
{
    return std::min(static_cast<int>(pointCount), maxPoints());
}

// --- reading and writing ----------------------------------------------------------

namespace {

// The channel's base B; nothing when its block does not hold it.
std::optional<std::uint16_t> channelBase(const CQorDevice& d, int c)
{
    const Family f = d.family();
    // Channel 17 is element 1 of the second block. With 1100 added to its offset the layout's
    // numbers fit there too: the mode word is at offset + 1100 + 60.
    if ((f == Family::Vazu || f == Family::Halvaro) && c >= kVazuSecondBlockFrom) {
        const auto off = d.elementOffset(model::Block::Illumination2, c - kVazuSecondBlockFrom);
        if (!off)
            return std::nullopt;
        return static_cast<std::uint16_t>(*off + kVazuSecondBlock);
    }
    return d.elementOffset(model::Block::Illumination, c);
}

} // namespace

namespace {

// The bit that modeWord() takes from modeBit1.
constexpr std::uint16_t kDisplayBit = 0x0002;

// The number of the channel's mode word; nothing without a layout or block.
std::optional<std::uint16_t> modeWordNumber(const CQorDevice& d, int c)
{
    const ChannelLayout* l = layoutFor(d.family());
    if (l == nullptr)
        return std::nullopt;
    const auto base = channelBase(d, c);
    if (!base)
        return std::nullopt;
    return at(*base, l->modeWord);
}

} // namespace

// Asks the device afresh and leaves modeBit1 as it is. NotAvailable stands for no device, no
// layout or no block; a failed read passes its own code on.
model::Read<bool> CIlluminationPara::ReadDisplayFlag() const
{
    using R = model::Read<bool>;
    if (!device)
        return R::failure(BusCode::NotAvailable);
    const auto number = modeWordNumber(*device, index);
    if (!number)
        return R::failure(BusCode::NotAvailable);
    const auto word = device->readValue(Parameter::device(*number));
    if (!word)
        return R::failure(word.code);
    return R::success((static_cast<std::uint32_t>(word.value) & kDisplayBit) != 0);
}

BusCode CIlluminationPara::WriteDisplayFlag(bool shown)
{
    if (!device)
        return BusCode::NotAvailable;
    const auto number = modeWordNumber(*device, index);
    if (!number)
        return BusCode::NotAvailable;
    // Changes one bit of the word just read, so the other settings keep the device's state and
    // unsaved edits in this object are not sent along.
    const auto word = device->readValue(Parameter::device(*number));
    if (!word)
        return word.code;
    auto value = static_cast<std::uint16_t>(static_cast<std::uint32_t>(word.value) & 0xFFFF);
    value = shown ? static_cast<std::uint16_t>(value | kDisplayBit)
                  : static_cast<std::uint16_t>(value & ~kDisplayBit);
    const BusCode code = device->write(Parameter::device(*number), value);
    // modeBit1 follows a good write so that the next modeWord() does not send the old bit again;
    // after a failure it stays as it was.
    if (code == BusCode::Ok)
        modeBit1 = shown;
    return code;
}

bool CIlluminationPara::IsAddressable() const
{
    return device != nullptr && layoutFor(device->family()) != nullptr && channelBase(*device, index);
}

// Fetches the requested parts, skipping those already read unless force is set. Each part sets its
// flag after its last value, so a first read that broke off is repeated by the next call; some
// fields may be new by then. The points part loops up to pointCount, so the settings must have
// been read before it or in the same call.
bool CIlluminationPara::Read(bool force, std::uint8_t parts)
{
    if (!device)
        return false;
    CQorDevice& d = *device;
    const ChannelLayout* l = layoutFor(d.family());
    if (!l)
        return false;
    const auto base = channelBase(d, index);
    if (!base)
        return false;
    const std::uint16_t B = *base;
    const int c = index;
    const int M = maxPoints();
    const auto value = [&](std::uint16_t number) { return d.readValue(Parameter::device(number)); };
    const auto readOptions = [&]() {
        const auto r = value(at(B, l->optionsRead));
        if (!r)
            return false;
        // An options word of 0x0503 gives options 3 and lightSource 5. Without optionsWord the
        // light source keeps its value.
        options = static_cast<std::uint8_t>(whole(r.value) & 0xFF);
        if (l->optionsWord)
            lightSource = static_cast<std::uint8_t>((whole(r.value) >> 8) & 0xFF);
        return true;
    };
    const auto readEfficiency = [&]() {
        // Nothing to read counts as success, so older firmware does not make the whole Read fail.
        if (l->efficiency == EfficiencyStore::None || d.firmware < l->efficiencySince)
            return true;
        if (l->efficiency == EfficiencyStore::AtLive) {
            // The KV7 plan asks for this block from firmware 109 on and the layout uses it from
            // 112, so the descriptor comes earlier than its use.
            const auto L = d.elementOffset(model::Block::IlluminationLive, c);
            if (!L)
                return false;
            const auto e = value(at(*L, kKelvraEfficiency));
            if (!e)
                return false;
            efficiency = LampEfficiency::Decode(static_cast<std::uint16_t>(whole(e.value)));
            const auto s = value(at(*L, kKelvraLightSource));
            if (!s)
                return false;
            lightSource = static_cast<std::uint8_t>(whole(s.value) & 0xFF);
            return true;
        }
        // On the Vazu a channel's colour and efficiency lie side by side: channel 3 has them at
        // 1382 + 6 = 1388 and 1383 + 6 = 1389.
        const std::uint16_t number = l->efficiency == EfficiencyStore::AtBase
                                         ? at(B, l->efficiencyAt)
                                         : static_cast<std::uint16_t>(2 * c + kVazuEfficiencyRow);
        const auto e = value(number);
        if (!e)
            return false;
        efficiency = LampEfficiency::Decode(static_cast<std::uint16_t>(whole(e.value)));
        return true;
    };
    const auto readColour = [&]() {
        switch (l->colour) {
        case ColourStore::KelvraType: {
            unsigned type = 0;
            // A channel without a colour type gets 255, which is pure red as a COLORREF.
            colour = d.GetChannelColourType(c, type) ? d.GetColourTypeRgb(type) : 255;
            return true;
        }
        case ColourStore::Colorref32:
        case ColourStore::Rgb565AtBase:
        case ColourStore::Rgb565PerChannel:
            break;
        case ColourStore::None:
            return true;
        }
        // For firmware that stores no colour, the Vazu takes the entry of the shared table, which
        // Write fills; the Vantorix 3 keeps the colour it has.
        if (d.firmware < l->colourSince) {
            if (l->colour == ColourStore::Rgb565PerChannel && c < 32)
                colour = model::ChannelColourTable()[c];
            return true;
        }
        const std::uint16_t number = l->colour == ColourStore::Colorref32     ? at(kColourRow, c)
                                     : l->colour == ColourStore::Rgb565AtBase ? at(B, kVantorix4Colour)
                                                                              : at(kVazuColourRow, 2 * c);
        const auto r = value(number);
        if (!r)
            return false;
        colour = l->colour == ColourStore::Colorref32
                     ? static_cast<model::Colorref>(whole(r.value))
                     : model::rgb565ToColorref(static_cast<std::uint16_t>(whole(r.value)));
        return true;
    };

    if ((parts & Settings) && (force || !settingsRead)) {
        if (l->optionsInSettings && !readOptions())
            return false;
        const auto mode = value(at(B, l->modeWord));
        if (!mode)
            return false;
        setModeWord(static_cast<std::uint16_t>(whole(mode.value)), M);
        if (l->efficiencyFirst) {
            if (!readEfficiency() || !readColour())
                return false;
        } else if (!readColour() || !readEfficiency()) {
            return false;
        }
        if (l->description) {
            const auto text = d.readText(Parameter::device(at(kDescriptionRow, c)));
            if (!text)
                return false;
            description = text.value;
        }
        settingsRead = true;
    }
    if ((parts & Points) && (force || !pointsRead)) {
        times.clear();
        values.clear();
        const bool tenths = d.firmware >= l->valueScaleSince;
        // Times and values alternate, two numbers per point: on a Vantorix 4 the third point has
        // its time at base + 4010 and its value at base + 4011.
        for (int i = 0; i < pointLimit(); ++i) {
            const auto t = value(at(B, l->pointTime + 2 * i));
            if (!t)
                return false;
            times.push_back(static_cast<std::uint16_t>(whole(t.value)));
            const auto v = value(at(B, l->pointValue + 2 * i));
            if (!v)
                return false;
            // A stored 755 becomes 75.5 where the device keeps tenths.
            values.push_back(tenths ? v.value / 10.0 : v.value);
        }
        pointsRead = true;
    }
    if ((parts & Options) && (force || !optionsRead)) {
        if (!readOptions())
            return false;
        // The copy source shares the value slot of the last possible point, M - 1. On a channel
        // with a full curve of its own this is therefore that point's value.
        const auto source = value(at(B, l->pointValue + 2 * (M - 1)));
        if (!source)
            return false;
        copySource = static_cast<int>(whole(source.value));
        // A number of 0 means that the family has no such parameter, as on both Kelvras.
        if (l->timeShift) {
            const auto shift = value(at(B, l->timeShift));
            if (!shift)
                return false;
            setTimeShiftWord(static_cast<std::uint16_t>(whole(shift.value)));
        }
        if (l->burnIn) {
            const auto burn = value(at(B, l->burnIn));
            if (!burn)
                return false;
            burnInHours = static_cast<std::uint8_t>(whole(burn.value) & 0xFF);
        }
        optionsRead = true;
    }
    return true;
}

// Stops at the first refused write and leaves its code in lastWriteCode; what was written before
// it stays in the device. The mode word goes out ahead of the points it counts.
bool CIlluminationPara::Write(std::uint8_t parts)
{
    if (!device)
        return false;
    CQorDevice& d = *device;
    const ChannelLayout* l = layoutFor(d.family());
    if (!l) {
        // A family without a layout keeps its colour in the shared table alone, and that counts as
        // success.
        if (index < 32)
            model::ChannelColourTable()[index] = colour;
        return true;
    }
    const auto base = channelBase(d, index);
    if (!base)
        return false;
    const std::uint16_t B = *base;
    const int c = index;
    const int M = maxPoints();
    lastWriteCode = BusCode::Ok;
    const auto put = [&](std::uint16_t number, double v) {
        lastWriteCode = d.write(Parameter::device(number), v);
        return lastWriteCode == BusCode::Ok;
    };

    if (parts & Settings) {
        if (!put(at(B, l->modeWord), modeWord()))
            return false;
        // A colour the firmware cannot store is skipped without failing; it still reaches the
        // shared table at the end.
        const bool colourDue = d.firmware >= l->colourSince;
        const auto putColour = [&]() {
            switch (l->colour) {
            case ColourStore::Colorref32:
                return !colourDue || put(at(kColourRow, c), static_cast<double>(colour));
            case ColourStore::Rgb565AtBase:
                return put(at(B, kVantorix4Colour), model::colorrefToRgb565(colour));
            case ColourStore::Rgb565PerChannel:
                return !colourDue || put(at(kVazuColourRow, 2 * c), model::colorrefToRgb565(colour));
            default:
                return true;
            }
        };
        const auto putEfficiency = [&]() {
            if (d.firmware < l->efficiencySince)
                return true;
            switch (l->efficiency) {
            case EfficiencyStore::AtBase:
                return put(at(B, l->efficiencyAt), efficiency.Encode());
            case EfficiencyStore::PerChannel:
                return put(at(kVazuEfficiencyRow, 2 * c), efficiency.Encode());
            default:
                return true; // the KV7's lamp data are read only
            }
        };
        // The Vazu takes its colour before its efficiency, as the others do.
        if (!putColour() || !putEfficiency())
            return false;
        if (l->description) {
            lastWriteCode =
                d.writeText(Parameter::device(at(kDescriptionRow, c)), description, model::Access{true});
            if (lastWriteCode != BusCode::Ok)
                return false;
        }
    }
    if (parts & Points) {
        // 75.5 goes out as 755 where the device keeps tenths.
        const double scale = d.firmware >= l->valueScaleSince ? 10.0 : 1.0;
        // The vectors can be shorter than pointCount, for instance when the settings were read but
        // the points were not.
        const int n =
            std::min({pointLimit(), static_cast<int>(times.size()), static_cast<int>(values.size())});
        for (int i = 0; i < n; ++i) {
            if (!put(at(B, l->pointTime + 2 * i), times[i]) ||
                !put(at(B, l->pointValue + 2 * i), static_cast<double>(model::nearest(values[i] * scale))))
                return false;
        }
    }
    if (parts & Options) {
        // Reverses readOptions: light source 5 and options 3 give 5 * 256 + 3 = 1283.
        const double optionsValue = l->optionsWord ? lightSource * 256 + options : options;
        if (!put(at(B, l->optionsRead), optionsValue))
            return false;
        if (l->timeShift && l->writeTimeShift && !put(at(B, l->timeShift), timeShiftWord()))
            return false;
        if (l->burnIn && !put(at(B, l->burnIn), burnInHours))
            return false;
        // Written after the points and only while copying, because the slot also holds the value
        // of the last point. Otherwise a full curve would lose that value.
        if (copyCurve && !put(at(B, l->pointValue + 2 * (M - 1)), copySource))
            return false;
    }
    // Not reached after a failed write, which leaves the table as it was.
    if (index < 32)
        model::ChannelColourTable()[index] = colour;
    return true;
}

// --- names --------------------------------------------------------------------------

QString CIlluminationPara::GetDisplayName(std::uint16_t parts) const
{
    // The part bits choose pieces of the name here: settings the channel number, points the
    // description, options the light source or colour.
    QString text;
    // The first piece stands bare and later ones go in brackets, so index 2 with a description
    // gives the number 3 followed by the description in brackets.
    const auto add = [&text](const QString& part) {
        if (part.isEmpty())
            return;
        text += text.isEmpty() ? part : QStringLiteral(" (") + part + QLatin1Char(')');
    };
    if (parts & Settings)
        text = QCoreApplication::translate("CIlluminationPara", "Beleuchtung") + QLatin1Char(' ') +
               QString::number(index + 1);
    if (parts & Points) {
        // Serves the test alone, so that a description made of blanks adds no empty brackets.
        QString trimmed = description;
        while (!trimmed.isEmpty() && trimmed.back().isSpace())
            trimmed.chop(1);
        if (!trimmed.isEmpty())
            add(description);
    }
    if ((parts & Options) && device) {
        const Family f = device->family();
        const bool ownSource = ((f == Family::Vazu || f == Family::Vantorix4) && device->firmware >= 118) ||
                               (f == Family::KelvraKV7 && device->firmware >= 112);
        // The colour's name steps in where the light source is not used or its name is empty.
        QString name = ownSource ? model::spectrumName(lightSource) : QString();
        if (name.isEmpty())
            name = device->GetChannelColourName(index);
        add(name);
    }
    return text;
}

// --- points ---------------------------------------------------------------------------

void CIlluminationPara::SortPoints()
{
    // Entries past the shortest of the three are left alone, so a curve that is not fully loaded
    // does not lead outside the vectors.
    const int n = std::min(
        {static_cast<int>(pointCount), static_cast<int>(times.size()), static_cast<int>(values.size())});
    // On a dimmable channel each point is a time with its own value, so both are swapped together.
    // Points with equal times keep their order.
    if (dimmable) {
        for (int pass = 0; pass < n; ++pass) {
            for (int j = 1; j < n; ++j) {
                if (times[j - 1] > times[j]) {
                    std::swap(times[j - 1], times[j]);
                    std::swap(values[j - 1], values[j]);
                }
            }
        }
        return;
    }
    // Otherwise two times in a row form a pair that must stay together. An odd count, as between
    // two AddPoint calls, is left unsorted until the pair is complete.
    if (pointCount % 2 != 0)
        return;
    for (int pass = 0; pass < n; ++pass) {
        // Pairs are ordered by their first time: 600, 700, 100, 200 becomes 100, 200, 600, 700.
        for (int j = 2; j + 1 < n; j += 2) {
            if (times[j - 2] > times[j]) {
                std::swap(times[j - 2], times[j]);
                std::swap(times[j - 1], times[j + 1]);
            }
        }
    }
}

bool CIlluminationPara::AddPoint(std::uint16_t time, double value)
{
    if (pointCount >= maxPoints())
        return false;
    // Cuts off entries beyond pointCount, or pads with zeros, so that the new point lands at index
    // pointCount.
    times.resize(pointCount);
    values.resize(pointCount);
    times.push_back(time);
    values.push_back(value);
    ++pointCount;
    SortPoints();
    return true;
}

// On a dimmable channel n is the index of a point, otherwise that of a pair: n = 1 then removes
// entries 2 and 3 and lowers pointCount by 2.
bool CIlluminationPara::RemovePoint(int n)
{
    if (n < 0)
        return false;
    if (dimmable) {
        if (n >= pointCount || n >= static_cast<int>(times.size()))
            return false;
        times.erase(times.begin() + n);
        values.erase(values.begin() + n);
        --pointCount;
        return true;
    }
    if (n >= pointCount / 2 || 2 * n + 1 >= static_cast<int>(times.size()))
        return false;
    times.erase(times.begin() + 2 * n, times.begin() + 2 * n + 2);
    values.erase(values.begin() + 2 * n, values.begin() + 2 * n + 2);
    pointCount = static_cast<std::uint8_t>(pointCount - 2);
    return true;
}

// Times are minutes of the day: 1430 moved by 20 gives 1450 and wraps to 10, and 10 moved by -20
// wraps to 1430. A day is added or taken off once, so minutes has to stay within one day either
// way. The wrap can bring late points to the front, hence the sort.
void CIlluminationPara::ShiftPoints(int minutes)
{
    for (std::uint16_t& t : times) {
        int shifted = t + minutes;
        if (shifted < 0)
            shifted += 1440;
        if (shifted > 1439)
            shifted -= 1440;
        t = static_cast<std::uint16_t>(shifted);
    }
    SortPoints();
}

// The read flags tell what this object has fetched itself. They outlast the copy, so a later Read
// without force still fetches the parts that were missing.
void CIlluminationPara::Assign(const CIlluminationPara& other)
{
    const bool s = settingsRead;
    const bool p = pointsRead;
    const bool o = optionsRead;
    *this = other;
    settingsRead = s;
    pointsRead = p;
    optionsRead = o;
}

// Stretches the curve around anchorMinute: with anchor 600 and factor 0.5, minute 720 becomes 660.
// Fractions are dropped. Values are scaled on dimmable channels only, and just their low byte is
// kept.
CScaledIlluminationPara& CScaledIlluminationPara::AssignScaled(const CIlluminationPara& source)
{
    Assign(source);
    for (std::size_t i = 0; i < times.size() && i < source.times.size(); ++i) {
        const double t = (static_cast<double>(source.times[i]) - anchorMinute) * timeFactor + anchorMinute;
        times[i] = static_cast<std::uint16_t>(static_cast<std::int64_t>(static_cast<float>(t)));
        if (dimmable && i < values.size())
            values[i] = static_cast<double>(
                static_cast<std::int64_t>(static_cast<float>(source.values[i]) * valueFactor) & 0xFF);
    }
    return *this;
}

// --- the multichannel group -------------------------------------------------------------

std::vector<CIlluminationPara*> CIlluminationGroup::members() const
{
    // Built anew on each call from the multichannel flags, so an index into it can shift when a
    // flag changes. The pointers lead into the channel vector and hold until that is resized.
    std::vector<CIlluminationPara*> result;
    if (!m_device)
        return result;
    // A list set in m_channels takes the place of the device's own channels.
    std::vector<CIlluminationPara>& channels = m_channels ? *m_channels : m_device->channels;
    const int n = std::min(m_device->capacity.illuminationChannels, static_cast<int>(channels.size()));
    for (int i = 0; i < n; ++i) {
        if (channels[i].multichannel)
            result.push_back(&channels[i]);
    }
    return result;
}

// n counts the multichannel channels alone, not the device's channels; outside the list the result
// is null.
CIlluminationPara* CIlluminationGroup::GetSelectedChannel(int n) const
{
    const auto list = members();
    return n >= 0 && n < static_cast<int>(list.size()) ? list[n] : nullptr;
}

// The first member stands for the group: its pointCount bounds col and its time is returned. A
// member that lacks the value contributes 0.0. On a result of 0, time and values are left
// unchanged.
int CIlluminationGroup::GetColumn(int col, std::uint16_t& time, std::vector<double>& values) const
{
    const auto list = members();
    if (!m_device || list.empty() || col < 0 || col >= list.front()->pointCount)
        return 0;
    const CIlluminationPara& first = *list.front();
    time = col < static_cast<int>(first.times.size()) ? first.times[col] : 0;
    values.clear();
    for (const CIlluminationPara* m : list)
        values.push_back(col < static_cast<int>(m->values.size()) ? m->values[col] : 0.0);
    return static_cast<int>(values.size());
}

bool CIlluminationGroup::SetColumn(int col, std::uint16_t time, const std::vector<double>& values)
{
    const auto list = members();
    if (list.size() != values.size() || col < 0 || list.empty() || col >= list.front()->pointCount)
        return false;
    // Every member must hold the column, or nothing changes.
    for (const CIlluminationPara* m : list) {
        if (col >= static_cast<int>(m->times.size()) || col >= static_cast<int>(m->values.size()))
            return false;
    }
    for (std::size_t j = 0; j < list.size(); ++j) {
        list[j]->values[col] = values[j];
        list[j]->times[col] = time;
        // A new time can move the column, so col may name another one afterwards.
        list[j]->SortPoints();
    }
    return true;
}

bool CIlluminationGroup::AddColumn(std::uint16_t time, const std::vector<double>& values)
{
    if (!m_device)
        return false;
    const auto list = members();
    const int maxPoints = m_device->capacity.maxLightPoints;
    // Surplus values are ignored, whereas SetColumn wants exactly one per member.
    if (list.empty() || values.size() < list.size())
        return false;
    // A full member refuses the whole column, so that the members stay in step.
    for (const CIlluminationPara* m : list) {
        if (m->pointCount >= maxPoints)
            return false;
    }
    for (std::size_t j = 0; j < list.size(); ++j)
        list[j]->AddPoint(time, values[j]);
    return true;
}

// The first member's count bounds col for the group. RemovePoint checks col again per member and
// leaves a shorter one as it is.
bool CIlluminationGroup::RemoveColumn(int col)
{
    const auto list = members();
    if (col < 0 || list.empty() || col >= list.front()->pointCount)
        return false;
    for (CIlluminationPara* m : list)
        m->RemovePoint(col);
    return true;
}

// Gives the members the first one's times while they keep their own values; points they did not
// have start at 0.
void CIlluminationGroup::CopyPointsFromFirst()
{
    const auto list = members();
    if (list.empty() || !m_device)
        return;
    CIlluminationPara& first = *list.front();
    const int n = std::min({static_cast<int>(first.pointCount), m_device->capacity.maxLightPoints,
                            static_cast<int>(first.times.size())});
    for (CIlluminationPara* m : list) {
        // Set ahead of the skip below, so that the first member changes as well.
        m->dimmable = true;
        m->copyCurve = false;
        if (m == &first)
            continue;
        m->times.assign(first.times.begin(), first.times.begin() + n);
        m->pointCount = first.pointCount;
        m->values.resize(m->pointCount, 0.0);
        // If the first member holds fewer times than its pointCount, the rest becomes 0, so both
        // vectors end with pointCount entries.
        m->times.resize(m->pointCount, 0);
    }
}
