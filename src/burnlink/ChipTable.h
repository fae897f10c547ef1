#pragma once

// What sets one chip apart from the others, by its name. Names are compared
// exactly, case included, as the boot ROMs of these chips are told apart.

#include <QString>

#include <chrono>

namespace burnlink {

struct ChipQuirks
{
    // The chip starts its boot ROM by itself: no reset prompt.
    bool noResetPrompt = false;
    // The boot ROM sends no acknowledge after the download frame.
    bool noFrameAck = false;
    // Addresses in commands are 3 bytes; the blank check sends only its end.
    bool threeByteAddress = false;
    // The flash can be erased before a control program runs (the boot ROM erases).
    bool eraseBeforeDownload = false;
};

[[nodiscard]] ChipQuirks quirksOf(const QString& chipName);

// Time limits that follow from the chip class.
struct ClassLimits
{
    std::chrono::seconds erase;
    std::chrono::seconds blankCheck;
};

[[nodiscard]] ClassLimits limitsOf(bool linearChip);

} // namespace burnlink
