#pragma once

// What the current-pump group pages share: the settings of every pump, which
// group each pump belongs to, and the pump lists with their live column.
//
// Masks: bit n of a group's mask set means pump n + 1 belongs to that group.
// A page changes only the pumps the user moved; the write starts from the
// masks the device holds at that moment, so that a save of another group's
// page in between is kept.

#include "editors/water/CurrentPumpPara.h"
#include "link/BusCode.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CQorDevice;
class CQorDeviceFormView;
namespace widgets {
class CGridListCtrlEx;
}

class CCurrentPumpAssignment
{
public:
    static constexpr int kMaxPumps = 16;
    static constexpr int kMaxGroups = 16;

    // The number of a parameter of group g (its element offset plus `slot`),
    // or nothing when the device did not describe the group's block.
    using GroupNumber = std::function<std::optional<std::uint16_t>(int group, int slot)>;

    // The device's pumps and groups, bounded by what the page can hold.
    void setCounts(int pumps, int groups);
    [[nodiscard]] int pumpCount() const { return m_pumps; }
    [[nodiscard]] int groupCount() const { return m_groups; }

    [[nodiscard]] CCurrentPumpPara& pump(int n) { return m_records[static_cast<std::size_t>(n)]; }
    [[nodiscard]] const CCurrentPumpPara& pump(int n) const { return m_records[static_cast<std::size_t>(n)]; }
    [[nodiscard]] std::uint8_t& model(int n) { return m_models[static_cast<std::size_t>(n)]; }
    // Pump n is changed while its settings differ from what was last read or written.
    void markPumpChanged(int n)
    {
        const auto at = static_cast<std::size_t>(n);
        m_changed[at] = !(m_records[at] == m_recordsRead[at]);
    }
    [[nodiscard]] bool pumpChanged(int n) const { return m_changed[static_cast<std::size_t>(n)]; }
    [[nodiscard]] bool anyPumpChanged() const;
    // After a read or a write: the pumps hold what the device holds.
    void clearChanges();
    // A group's pumps differ from the masks as last read or written.
    [[nodiscard]] bool masksDiffer() const;

    // The masks with the user's moves, and as last read or written.
    [[nodiscard]] std::uint16_t mask(int group) const;
    [[nodiscard]] std::uint16_t maskAsRead(int group) const;
    [[nodiscard]] bool inGroup(int pump, int group) const { return ((mask(group) >> pump) & 1U) != 0; }
    // The 1-based number of the first group that holds the pump, or 0.
    [[nodiscard]] int groupOf(int pump, bool asRead = false) const;
    // The user puts a pump into `group` - with `exclusive`, out of every other
    // group as well - or takes it out of `group`.
    void assign(int pump, int group, bool exclusive);
    void remove(int pump, int group);

    // Reads every group's mask. Nothing changes unless all reads succeed.
    [[nodiscard]] devlink::BusCode readMasks(CQorDevice& device, const GroupNumber& at, int maskSlot);
    // Reads the device's masks again, applies the user's moves and writes every
    // group's mask (`onlyGroup` >= 0: reads and writes only that group's).
    [[nodiscard]] devlink::BusCode writeMasks(CQorDevice& device, const GroupNumber& at, int maskSlot,
                                              int onlyGroup = -1);

    // Reads pump n's five settings from `base` on (minimum, maximum, night,
    // thunderstorm, flag byte) in the layout of the device's pump block; the
    // description comes from the device's description list.
    [[nodiscard]] devlink::BusCode readPump(CQorDevice& device, int n, int base, int deviceTextBase = -1);
    // Writes the changed pumps, and hands their descriptions to the device's list.
    [[nodiscard]] devlink::BusCode writeChangedPumps(CQorDevice& device, int base, int deviceTextBase = -1);

    // The group's pumps: number, live output ("---" until the live display
    // has read it), the four powers, the feeding behaviour, the description
    // and, with device names, the device's description. Row data: the pump.
    void fillGroupPumpList(widgets::CGridListCtrlEx& grid, int group, bool deviceNames) const;
    // The pumps outside the group with the group each belongs to (by the
    // masks as last read when `asRead`).
    void fillOtherPumpList(widgets::CGridListCtrlEx& grid, int group, bool asRead = false) const;
    // Reads the live output of the pump in `row` of a group pump list into its column 1.
    [[nodiscard]] devlink::BusCode refreshLiveRow(CQorDevice& device, widgets::CGridListCtrlEx& grid, int row,
                                                  int decimals) const;

private:
    int m_pumps = 0;
    int m_groups = 0;
    std::array<CCurrentPumpPara, kMaxPumps> m_records{};
    std::array<CCurrentPumpPara, kMaxPumps> m_recordsRead{};
    std::array<std::uint8_t, kMaxPumps> m_models{};
    std::array<bool, kMaxPumps> m_changed{};
    std::array<std::uint16_t, kMaxGroups> m_masks{};
    std::array<std::uint16_t, kMaxGroups> m_read{};
    // The user's moves since the last read or write: pump n into a group (-1
    // none), exclusively or not, and out of the groups of a bit mask.
    std::array<int, kMaxPumps> m_movedInto = filled(-1);
    std::array<bool, kMaxPumps> m_exclusive{};
    std::array<std::uint32_t, kMaxPumps> m_removedFrom{};
    [[nodiscard]] static std::array<int, kMaxPumps> filled(int v)
    {
        std::array<int, kMaxPumps> a{};
        a.fill(v);
        return a;
    }
};

// After a page saved, the other current-pump pages of its document that hold
// no edits of their own read again: their masks and pumps may have changed.
void refreshOtherPumpPages(CQorDeviceFormView& writer);
// Marks a page as one of them.
void markAsPumpPage(CQorDeviceFormView& page);
