#pragma once

// The descriptions the user gives a device's elements, which the device does
// not store: sixteen lists, one text file each, in a folder named after the
// device's serial number.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace model {

enum class DescriptionKind : std::uint8_t
{
    Illumination,
    Timers,
    Levels,
    DigitalInputs,
    Reminders,
    OneToTen,
    ProgLogic,
    CurrentPumps,
    SwitchOutputs,
    VorTech,
    Sensors,
    Maintenance,
    FeedPauses,
    Feeders,
    DosingPumps,
    CurrentPumpGroups,
    Count
};
inline constexpr int kDescriptionKinds = static_cast<int>(DescriptionKind::Count);

[[nodiscard]] QString descriptionFileName(DescriptionKind kind);

using DescriptionLists = std::array<QStringList, kDescriptionKinds>;

// How many entries each counted list gets on loading; -1 for the level list,
// which takes every line of its file.
using DescriptionCounts = std::array<int, kDescriptionKinds>;

struct DescriptionProblems
{
    QStringList setAside;   // damaged files, renamed so that saving does not overwrite them
    QStringList unreadable; // files that exist but could not be read
    QStringList unwritten;  // files that could not be saved
    [[nodiscard]] bool empty() const
    {
        return setAside.isEmpty() && unreadable.isEmpty() && unwritten.isEmpty();
    }
};

// Fills the lists from the files in `folder`.
DescriptionProblems loadDescriptions(const QString& folder, const DescriptionCounts& counts,
                                     DescriptionLists& lists);
// Writes every list whole, each file by safe replacement.
DescriptionProblems saveDescriptions(const QString& folder, const DescriptionLists& lists);

} // namespace model
