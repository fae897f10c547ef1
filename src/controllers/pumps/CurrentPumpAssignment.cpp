/*
 * Keeps, for each group, a bit mask of the current pumps in it, beside the masks as last read and,
 * for each pump, the moves and removals still to be saved. An edit changes the working mask at
 * once and is also noted as a pending change. Saving reads the masks afresh, replays the pending
 * changes on them and writes the result, so the masks on screen are never written as they stand.
 * The pumps' own settings take a separate path with their own change marks. The rest fills the two
 * pump lists and asks other pump pages to refresh.
 */
#include "controllers/pumps/CurrentPumpAssignment.h"

#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/CGridListCtrlEx.h"

#include <QString>

#include <algorithm>

using devlink::BusCode;

namespace {

model::Parameter number(std::uint16_t n)
{
    return model::Parameter::device(n);
}

QString percent(int v)
{
    return QString::number(v) + QStringLiteral("%");
}

} // namespace

void CCurrentPumpAssignment::setCounts(int pumps, int groups)
{
    // The counts bound every loop and range check below, so clamping them here keeps the indexes
    // inside the fixed-size arrays.
    m_pumps = std::clamp(pumps, 0, kMaxPumps);
    m_groups = std::clamp(groups, 0, kMaxGroups);
}

// Covers the pump records only; a changed group membership shows in masksDiffer().
bool CCurrentPumpAssignment::anyPumpChanged() const
{
    return std::any_of(m_changed.begin(), m_changed.end(), [](bool c) { return c; });
}

// Makes the current records the new baseline. Pending moves and removals stay until readMasks() or
// writeMasks() succeeds.
void CCurrentPumpAssignment::clearChanges()
{
    m_changed.fill(false);
    m_recordsRead = m_records;
}

// Compares results, not steps: a pump assigned to a group and then removed again leaves no
// difference, though its removal is still noted.
bool CCurrentPumpAssignment::masksDiffer() const
{
    return !std::equal(m_masks.begin(), m_masks.begin() + m_groups, m_read.begin());
}

std::uint16_t CCurrentPumpAssignment::mask(int group) const
{
    return group >= 0 && group < m_groups ? m_masks[static_cast<std::size_t>(group)] : 0;
}

std::uint16_t CCurrentPumpAssignment::maskAsRead(int group) const
{
    return group >= 0 && group < m_groups ? m_read[static_cast<std::size_t>(group)] : 0;
}

// Takes a zero-based pump and returns a one-based group, 0 for none. If several groups hold the
// pump, the lowest wins: with masks 0b0100 and 0b0110, pump 2 gives 1 and pump 1 gives 2.
int CCurrentPumpAssignment::groupOf(int pump, bool asRead) const
{
    for (int g = 0; g < m_groups; ++g) {
        const std::uint16_t m = asRead ? maskAsRead(g) : mask(g);
        if ((m >> pump) & 1U)
            return g + 1;
    }
    return 0;
}

// Both indexes are zero-based, and one out of range is ignored. With exclusive set, the pump also
// leaves all other groups: moving pump 2 into group 1 turns masks 0b0101 and 0b0010 into 0b0001
// and 0b0110.
void CCurrentPumpAssignment::assign(int pump, int group, bool exclusive)
{
    if (pump < 0 || pump >= m_pumps || group < 0 || group >= m_groups)
        return;
    const auto bit = static_cast<std::uint16_t>(1U << pump);
    for (int g = 0; g < m_groups; ++g) {
        auto& m = m_masks[static_cast<std::size_t>(g)];
        if (g == group)
            m |= bit;
        else if (exclusive)
            m &= static_cast<std::uint16_t>(~bit);
    }
    m_movedInto[static_cast<std::size_t>(pump)] = group;
    m_exclusive[static_cast<std::size_t>(pump)] = exclusive;
    // Assigning a pump cancels an earlier removal from the same group.
    m_removedFrom[static_cast<std::size_t>(pump)] &= ~(1U << group);
}

void CCurrentPumpAssignment::remove(int pump, int group)
{
    if (pump < 0 || pump >= m_pumps || group < 0 || group >= m_groups)
        return;
    m_masks[static_cast<std::size_t>(group)] &= static_cast<std::uint16_t>(~(1U << pump));
    m_removedFrom[static_cast<std::size_t>(pump)] |= 1U << group;
    // Without this, writeMasks() would clear the bit for the removal and then set it again for the
    // old move.
    if (m_movedInto[static_cast<std::size_t>(pump)] == group)
        m_movedInto[static_cast<std::size_t>(pump)] = -1;
}

// Reads into a local array, so a failure part-way leaves the masks and pending edits as they were.
// Success discards unsaved moves and removals.
BusCode CCurrentPumpAssignment::readMasks(CQorDevice& device, const GroupNumber& at, int maskSlot)
{
    std::array<std::uint16_t, kMaxGroups> masks{};
    for (int g = 0; g < m_groups; ++g) {
        const auto n = at(g, maskSlot);
        if (!n)
            return BusCode::NotAvailable;
        const auto r = device.readValue(number(*n));
        if (!r)
            return r.code;
        masks[static_cast<std::size_t>(g)] = static_cast<std::uint16_t>(static_cast<std::int64_t>(r.value));
    }
    m_masks = m_read = masks;
    m_movedInto.fill(-1);
    m_removedFrom.fill(0);
    return BusCode::Ok;
}

// A negative onlyGroup covers all groups; otherwise just that group is read and written.
BusCode CCurrentPumpAssignment::writeMasks(CQorDevice& device, const GroupNumber& at, int maskSlot,
                                           int onlyGroup)
{
    // What the device holds now: another page may have saved since this one read.
    std::array<std::uint16_t, kMaxGroups> masks = m_read;
    for (int g = 0; g < m_groups; ++g) {
        if (onlyGroup >= 0 && g != onlyGroup)
            continue;
        const auto n = at(g, maskSlot);
        if (!n)
            return BusCode::NotAvailable;
        const auto r = device.readValue(number(*n));
        if (!r)
            return r.code;
        masks[static_cast<std::size_t>(g)] = static_cast<std::uint16_t>(static_cast<std::int64_t>(r.value));
    }
    // Replays the pending changes on the fresh masks. If this page read 0b0011, another page has
    // since added pump 3 (0b1011) and pump 2 is moved in here, the result is 0b1111; writing this
    // page's own 0b0111 would drop pump 3.
    for (int p = 0; p < m_pumps; ++p) {
        const auto bit = static_cast<std::uint16_t>(1U << p);
        for (int g = 0; g < m_groups; ++g) {
            if ((m_removedFrom[static_cast<std::size_t>(p)] >> g) & 1U)
                masks[static_cast<std::size_t>(g)] &= static_cast<std::uint16_t>(~bit);
        }
        // Moves come after removals, so a pump's latest target group ends up with its bit set.
        const int into = m_movedInto[static_cast<std::size_t>(p)];
        if (into < 0)
            continue;
        for (int g = 0; g < m_groups; ++g) {
            if (g == into)
                masks[static_cast<std::size_t>(g)] |= bit;
            else if (m_exclusive[static_cast<std::size_t>(p)])
                masks[static_cast<std::size_t>(g)] &= static_cast<std::uint16_t>(~bit);
        }
    }
    for (int g = 0; g < m_groups; ++g) {
        if (onlyGroup >= 0 && g != onlyGroup)
            continue;
        // The number can be dereferenced unchecked because the first loop returned if one was
        // absent for these same groups. A failed write returns with the pending changes kept, so a
        // retry replays them.
        const BusCode code = device.write(number(*at(g, maskSlot)), masks[static_cast<std::size_t>(g)]);
        if (code != BusCode::Ok)
            return code;
    }
    m_masks = m_read = masks;
    m_movedInto.fill(-1);
    m_removedFrom.fill(0);
    return BusCode::Ok;
}

// The five settings sit at consecutive numbers: offset 200 and base 10 give 210 to 214. The record
// is filled only once all five are read. A negative deviceTextBase skips the device's text, whose
// number counts up by pump without the element offset.
BusCode CCurrentPumpAssignment::readPump(CQorDevice& device, int n, int base, int deviceTextBase)
{
    const auto off = device.elementOffset(model::Block::CurrentPumps, n);
    if (!off)
        return BusCode::NotAvailable;
    std::array<std::uint8_t, 5> v{};
    for (int i = 0; i < 5; ++i) {
        const auto r = device.readValue(number(static_cast<std::uint16_t>(*off + base + i)));
        if (!r)
            return r.code;
        v[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::int64_t>(r.value));
    }
    CCurrentPumpPara& p = pump(n);
    p.minimum = v[0];
    p.maximum = v[1];
    p.night = v[2];
    p.thunderstorm = v[3];
    p.flags = v[4];
    const QStringList& names = device.descriptions(model::DescriptionKind::CurrentPumps);
    if (n < names.size())
        p.description = names.at(n);
    if (deviceTextBase >= 0) {
        const auto text = device.readText(number(static_cast<std::uint16_t>(deviceTextBase + n)));
        if (!text)
            return text.code;
        p.deviceDescription = text.value;
    }
    return BusCode::Ok;
}

// The order of the values must match readPump(). Change marks are not cleared here, so after a
// failure the next call writes the same pumps again.
BusCode CCurrentPumpAssignment::writeChangedPumps(CQorDevice& device, int base, int deviceTextBase)
{
    for (int n = 0; n < m_pumps; ++n) {
        if (!pumpChanged(n))
            continue;
        const auto off = device.elementOffset(model::Block::CurrentPumps, n);
        if (!off)
            return BusCode::NotAvailable;
        const CCurrentPumpPara& p = pump(n);
        const int values[] = {p.minimum, p.maximum, p.night, p.thunderstorm, p.flags};
        for (int i = 0; i < 5; ++i) {
            const BusCode code = device.write(number(static_cast<std::uint16_t>(*off + base + i)), values[i]);
            if (code != BusCode::Ok)
                return code;
        }
        device.SetCurrentPumpDescription(static_cast<std::uint8_t>(n), p.description);
        if (deviceTextBase >= 0) {
            const BusCode code =
                device.writeText(number(static_cast<std::uint16_t>(deviceTextBase + n)), p.deviceDescription);
            if (code != BusCode::Ok)
                return code;
        }
    }
    return BusCode::Ok;
}

void CCurrentPumpAssignment::fillGroupPumpList(widgets::CGridListCtrlEx& grid, int group,
                                               bool deviceNames) const
{
    grid.removeAllRows();
    for (int n = 0; n < m_pumps; ++n) {
        if (!inGroup(n, group))
            continue;
        const CCurrentPumpPara& p = pump(n);
        const int row = grid.appendRow(QString::number(n + 1), n);
        // A placeholder until refreshLiveRow() puts the live value in this column.
        grid.setCell(row, 1, QStringLiteral("---"));
        grid.setCell(row, 2, percent(p.minimum));
        grid.setCell(row, 3, percent(p.maximum));
        grid.setCell(row, 4, percent(p.night));
        grid.setCell(row, 5, percent(p.thunderstorm));
        grid.setCell(row, 6, GetPumpStateText(p));
        grid.setCell(row, 7, p.description);
        if (deviceNames)
            grid.setCell(row, 8, p.deviceDescription);
    }
}

// asRead affects only the owner column: the group comes from the masks as last read instead of the
// edited ones.
void CCurrentPumpAssignment::fillOtherPumpList(widgets::CGridListCtrlEx& grid, int group, bool asRead) const
{
    grid.removeAllRows();
    for (int n = 0; n < m_pumps; ++n) {
        if (inGroup(n, group))
            continue;
        const int row = grid.appendRow(QString::number(n + 1), n);
        const int owner = groupOf(n, asRead);
        grid.setCell(row, 1, owner > 0 ? QString::number(owner) : QStringLiteral("---"));
    }
}

BusCode CCurrentPumpAssignment::refreshLiveRow(CQorDevice& device, widgets::CGridListCtrlEx& grid, int row,
                                               int decimals) const
{
    // The lists skip pumps, so the row index is not the pump number; the zero-based pump is taken
    // from the row data.
    const int n = grid.rowData(row).toInt();
    const auto off = device.elementOffset(model::Block::CurrentPumpLive, n);
    if (!off)
        return BusCode::NotAvailable;
    const auto r = device.readValue(number(static_cast<std::uint16_t>(*off + 10080)));
    if (!r)
        return r.code;
    grid.setCell(row, 1, devlink::FormatNumber(r.value, decimals, false) + QStringLiteral("%"));
    return BusCode::Ok;
}

namespace {
constexpr const char* kPumpPage = "currentPumpPage";
}

void markAsPumpPage(CQorDeviceFormView& page)
{
    page.setProperty(kPumpPage, true);
}

// Pages with unsaved changes are passed over. Their later save still picks up this one's masks,
// since writeMasks() reads the device first.
void refreshOtherPumpPages(CQorDeviceFormView& writer)
{
    if (writer.document() == nullptr)
        return;
    for (CQorDeviceFormView* v : writer.document()->views()) {
        if (v != &writer && v->property(kPumpPage).toBool() && !v->isModified())
            v->RequestFullRefresh();
    }
}
