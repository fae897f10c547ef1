/*
 * Reads and writes the settings of one dosing pump, and refreshes its live values. Controller
 * pumps take their parameter numbers from a layout row per family; Raror pumps use generic ids at
 * the pump's block offset. Words A and B are unpacked after reading and packed again before
 * writing, so the members hold the program's bit order. Word B also sets the scale of the two
 * values and therefore has to be read before them. The read methods return at the first failure
 * that counts, leaving the members read so far at their new values.
 */
#include "model/DosingPumpPara.h"

#include "link/util/MyString.h"
#include "model/GenericParameterTable.h"
#include "model/PumpWords.h"
#include "model/QorDevice.h"

#include <QCoreApplication>

#include <algorithm>

using devlink::BusCode;
using model::Family;
using model::Parameter;

namespace {

// Pump numbers of the controllers, relative to the pump's offset in its block.
struct ControllerPumpLayout
{
    Family family;
    std::uint16_t wordA;
    std::uint16_t wordB;      // 0: at wordBFixed + n
    std::uint16_t wordBFixed; // a row of its own, one per pump
    // Lowest firmware that has word B. Below it Read keeps the default and Write does not send the
    // word.
    int wordBSince;
    model::Block valueBlock; // the block whose offset the two values use
    std::uint16_t value1;
    std::uint16_t value2;
    // Whether a negative value 2 is raised to 0; Read does that to value 1 for either family.
    bool clampValue2;
    std::uint16_t names;       // pumps 0 to 15
    std::uint16_t namesFrom16; // pumps 16 and up
};

// Names are numbered base + index. Pump 15 is at 18199 for both families; pump 16 is at 18184 + 16
// = 18200 on the Vantorix 3 but at 18204 + 16 = 18220 on the Vantorix 4.
constexpr ControllerPumpLayout kControllerPumps[] = {
    {Family::Vantorix3, 642, 0, 3836, 631, model::Block::DosingPumpValues, 988, 989, false, 18184, 18184},
    {Family::Vantorix4, 480, 505, 0, 709, model::Block::DosingPumps, 501, 502, true, 18184, 18204},
};

// Null for a family without a row. Read and Write take that as nothing to do, the display flag
// methods as NotAvailable.
const ControllerPumpLayout* layoutFor(Family f)
{
    for (const ControllerPumpLayout& l : kControllerPumps) {
        if (l.family == f)
            return &l;
    }
    return nullptr;
}

// Firmware from which a Raror 2 has word B and the mode byte. A Raror 3 has both whatever its
// firmware.
constexpr int kDoserWordBSince = 125;
constexpr int kDoserModeSince = 109;

std::uint16_t to16(double v)
{
    // Goes through a 64-bit integer because converting a negative or too large double straight to
    // 16 bits is undefined. The mask then keeps the low 16 bits: -1 becomes 0xFFFF.
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(v) & 0xFFFF);
}

} // namespace

bool CDosingPumpPara::Read()
{
    // Set first, so that older firmware, which skips the word below, does not leave the content of
    // an earlier read to scale the values.
    wordB = model::kWordBDefault;
    if (!device)
        return false;
    CQorDevice& d = *device;
    const ControllerPumpLayout* l = layoutFor(d.family());
    if (!l)
        return true;
    const auto off = d.elementOffset(model::Block::DosingPumps, index);
    if (!off)
        return false;
    const auto a = d.readValue(Parameter::device(static_cast<std::uint16_t>(*off + l->wordA)));
    if (!a)
        return false;
    wordA = model::unpackPumpWordA(to16(a.value));
    // A fixed row is indexed by the pump itself, not by its block offset: pump 2 of a Vantorix 3
    // has word B at 3836 + 2 = 3838. The Vantorix 4 has it at the offset + 505.
    if (d.firmware >= l->wordBSince) {
        const std::uint16_t number = l->wordB ? static_cast<std::uint16_t>(*off + l->wordB)
                                              : static_cast<std::uint16_t>(l->wordBFixed + index);
        const auto b = d.readValue(Parameter::device(number));
        if (!b)
            return false;
        wordB = model::unpackPumpWordB(to16(b.value));
    }
    // The values may sit in another block than the words, as on the Vantorix 3, so the offset
    // found above cannot be reused.
    const auto valueOff = d.elementOffset(l->valueBlock, index);
    if (!valueOff)
        return false;
    // With fine resolution the device counts in tenths: a raw 125 is 12.5, otherwise 125.
    const double divisor = model::fineResolution(wordB) ? 10.0 : 1.0;
    const auto v2 = d.readSigned(Parameter::device(static_cast<std::uint16_t>(*valueOff + l->value2)));
    if (!v2)
        return false;
    value2 = v2.value / divisor;
    if (l->clampValue2)
        value2 = std::max(value2, 0.0);
    const auto v1 = d.readSigned(Parameter::device(static_cast<std::uint16_t>(*valueOff + l->value1)));
    if (!v1)
        return false;
    value1 = std::max(v1.value / divisor, 0.0);
    const std::uint16_t nameNumber =
        static_cast<std::uint16_t>(index < 16 ? l->names + index : l->namesFrom16 + index);
    const auto n = d.readText(Parameter::device(nameNumber));
    if (!n)
        return false;
    name = n.value;
    return true;
}

// Sends just the two settings words; the values and the name are not written. Word A goes first,
// and if it fails word B is not sent. If word B fails, the device already has the new word A.
bool CDosingPumpPara::Write()
{
    if (!device)
        return false;
    CQorDevice& d = *device;
    const ControllerPumpLayout* l = layoutFor(d.family());
    if (!l)
        return true;
    const auto off = d.elementOffset(model::Block::DosingPumps, index);
    if (!off)
        return false;
    if (d.write(Parameter::device(static_cast<std::uint16_t>(*off + l->wordA)),
                model::packPumpWordA(wordA)) != BusCode::Ok)
        return false;
    if (d.firmware >= l->wordBSince) {
        const std::uint16_t number = l->wordB ? static_cast<std::uint16_t>(*off + l->wordB)
                                              : static_cast<std::uint16_t>(l->wordBFixed + index);
        if (d.write(Parameter::device(number), model::packPumpWordB(wordB)) != BusCode::Ok)
            return false;
    }
    return true;
}

namespace {

// The display flag of a pump is bit 13 of its settings word A as the program
// holds it, that is bit 2 of the device's word.
constexpr std::uint16_t kPumpDisplayBitHeld = 0x2000;

// Number of the pump's word A, or nothing when the family has no layout or the pump no offset.
// Both display flag methods use it, so they address the same word as Read and Write.
std::optional<std::uint16_t> wordANumber(const CQorDevice& d, int index)
{
    const ControllerPumpLayout* l = layoutFor(d.family());
    if (l == nullptr)
        return std::nullopt;
    const auto off = d.elementOffset(model::Block::DosingPumps, index);
    if (!off)
        return std::nullopt;
    return static_cast<std::uint16_t>(*off + l->wordA);
}

} // namespace

model::Read<bool> CDosingPumpPara::ReadDisplayFlag() const
{
    using R = model::Read<bool>;
    if (!device)
        return R::failure(BusCode::NotAvailable);
    const auto number = wordANumber(*device, index);
    if (!number)
        return R::failure(BusCode::NotAvailable);
    const auto word = device->readValue(Parameter::device(*number));
    if (!word)
        return R::failure(word.code);
    // The bit is taken from a fresh read; the wordA member is neither used nor changed.
    return R::success((model::unpackPumpWordA(to16(word.value)) & kPumpDisplayBitHeld) != 0);
}

BusCode CDosingPumpPara::WriteDisplayFlag(bool shown)
{
    if (!device)
        return BusCode::NotAvailable;
    const auto number = wordANumber(*device, index);
    if (!number)
        return BusCode::NotAvailable;
    // Only that bit changes: the rest of the word is what the device holds now,
    // not what another page may have edited.
    const auto word = device->readValue(Parameter::device(*number));
    if (!word)
        return word.code;
    const std::uint16_t held = model::unpackPumpWordA(to16(word.value));
    // With 0x2005 held, hiding gives 0x0005 and showing leaves it as it is. The wordA member keeps
    // its old bit, and a later Write sends that one, so call Read in between or set the bit there
    // as well.
    const auto changed =
        static_cast<std::uint16_t>(shown ? (held | kPumpDisplayBitHeld) : (held & ~kPumpDisplayBitHeld));
    return device->write(Parameter::device(*number), model::packPumpWordA(changed));
}

bool CDosingPumpPara::Update()
{
    return updateLive();
}

// Refreshes the remaining days and then the live value, for both pump classes. The settings
// members are not touched, so it can run while they are being edited.
bool CDosingPumpPara::updateLive()
{
    if (!device)
        return false;
    CQorDevice& d = *device;
    const auto live = d.elementOffset(model::Block::DosingLive, index);
    if (!live)
        return false;
    // The remaining days have no number on any family yet; the text stays empty then.
    const auto days = d.readValue(Parameter::genericId(model::generic::pumpRemainingDays, *live));
    if (days) {
        // The device counts in tenths of a day: 37 is 3.7 days, and a negative number is shown as
        // 0.
        const double remaining = std::max(days.value / 10.0, 0.0);
        remainingTime = devlink::FormatNumber(remaining, 1, false) + QLatin1Char(' ') +
                        QCoreApplication::translate("CDosingPumpPara", "Tage");
    } else if (days.code != BusCode::NotAvailable) {
        // Any failure other than a missing number ends the refresh before the live value is read.
        return false;
    }
    const auto level = d.readValue(Parameter::genericId(model::generic::pumpLiveValue, *live));
    if (!level)
        return false;
    liveValue = static_cast<std::int64_t>(level.value);
    return true;
}

// Expects a plan sorted by minute, since an entry is compared just with the one before it; call
// SortTimes first. That sort is stable, so of several entries for one minute the first valid one
// stays.
void CDosingPumpPara::RemoveInvalidTimes()
{
    std::size_t i = 0;
    while (i < plan.size()) {
        const CPumptime& t = plan[i];
        // Minutes run from 0 to 1439. With amounts set, the minutes 60, 60, 1440 shrink to a
        // single 60. As i stays put after an erase, the next entry is compared with the last one
        // kept.
        const bool invalid = t.amount == 0 || t.minute >= 1440 || (i > 0 && t.minute == plan[i - 1].minute);
        if (invalid)
            plan.erase(plan.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    // The low byte of word A is the number of plan entries, so it has to follow the plan; the high
    // byte stays. With two entries left 0x2003 becomes 0x2002. One byte counts up to 255.
    wordA = static_cast<std::uint16_t>((wordA & 0xFF00) | (plan.size() & 0xFF));
}

void CDosingPumpPara::SortTimes()
{
    // Stable: equal minutes keep their order.
    std::stable_sort(plan.begin(), plan.end(),
                     [](const CPumptime& a, const CPumptime& b) { return a.minute < b.minute; });
}

// --- Raror pumps ----------------------------------------------------------------------

bool CQorDoser2DosingPumpPara::Read()
{
    // Same order as the controllers' Read, but through generic ids, and neither value is raised to
    // 0 when negative.
    if (!device)
        return false;
    CQorDevice& d = *device;
    const bool raror3 = d.family() == Family::Raror3;
    const auto off = d.elementOffset(model::Block::DosingPumps, index);
    if (!off)
        return false;
    const auto a = d.readValue(Parameter::genericId(model::generic::pumpWordA, *off));
    if (!a)
        return false;
    wordA = model::unpackPumpWordA(to16(a.value));
    wordB = model::kWordBDefault;
    if (raror3 || d.firmware >= kDoserWordBSince) {
        const auto b = d.readValue(Parameter::genericId(model::generic::pumpWordB, *off));
        if (!b)
            return false;
        wordB = model::unpackPumpWordB(to16(b.value));
    }
    // On older firmware the mode byte keeps what it held before, whereas word B falls back to its
    // default.
    if (raror3 || d.firmware >= kDoserModeSince) {
        const auto m = d.readValue(Parameter::genericId(model::generic::pumpModeByte, *off));
        if (!m)
            return false;
        modeByte = model::unpackPumpModeByte(static_cast<std::uint8_t>(to16(m.value) & 0xFF));
    }
    const double divisor = model::fineResolution(wordB) ? 10.0 : 1.0;
    const auto v2 = d.readSigned(Parameter::genericId(model::generic::pumpValue2, *off));
    if (!v2)
        return false;
    value2 = v2.value / divisor;
    const auto v1 = d.readSigned(Parameter::genericId(model::generic::pumpValue1, *off));
    if (!v1)
        return false;
    value1 = v1.value / divisor;
    // The name has no number on any family yet; it stays as it is then.
    const auto n = d.readText(Parameter::genericId(model::generic::pumpName, 8 * index));
    if (n)
        name = n.value;
    else if (n.code != BusCode::NotAvailable)
        return false;
    return true;
}

// The mode byte is not part of this, nor of Write, which calls it: a changed mode has to be sent
// with WriteMode.
bool CQorDoser2DosingPumpPara::WriteSettings()
{
    if (!device)
        return false;
    CQorDevice& d = *device;
    const auto off = d.elementOffset(model::Block::DosingPumps, index);
    if (!off)
        return false;
    if (d.write(Parameter::genericId(model::generic::pumpWordA, *off), model::packPumpWordA(wordA)) !=
        BusCode::Ok)
        return false;
    if (d.family() == Family::Raror3 || d.firmware >= kDoserWordBSince)
        return d.write(Parameter::genericId(model::generic::pumpWordB, *off), model::packPumpWordB(wordB)) ==
               BusCode::Ok;
    return true;
}

bool CQorDoser2DosingPumpPara::WriteMode()
{
    if (!device)
        return false;
    const auto off = device->elementOffset(model::Block::DosingPumps, index);
    // Without an offset the && stops before any write, and the result is false.
    return off && device->write(Parameter::genericId(model::generic::pumpModeByte, *off),
                                model::packPumpModeByte(modeByte)) == BusCode::Ok;
}

bool CQorDoser2DosingPumpPara::Update()
{
    // refreshNextElement reaches this on the listed element itself, while for a controller pump it
    // calls the device's own pump of that index.
    return updateLive();
}
