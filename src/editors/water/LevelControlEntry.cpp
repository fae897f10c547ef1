/*
 * Translates the settings word of one level control between the device's bit order and the order
 * kept in flags, and supplies the German texts for its mode and water-change phase. Both
 * conversions walk the same move table in opposite directions, so a bit field moved there moves
 * for reading and writing alike.
 */
#include "editors/water/LevelControlEntry.h"

#include <QCoreApplication>

namespace {

// Device bits to entry bits: 0 -> 15, 1 -> 14, 2-6 -> 9-13, 7-11 -> 4-8, 12 -> 3, 13-15 -> 0-2.
struct Move
{
    int from, to, width;
};
constexpr Move kMoves[] = {{0, 15, 1}, {1, 14, 1}, {2, 9, 5}, {7, 4, 5}, {12, 3, 1}, {13, 0, 3}};

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CLevelControlEntry)
};

} // namespace

void CLevelControlEntry::SetPackedFlags(std::uint16_t device)
{
    std::uint16_t entry = 0;
    // Each move cuts width bits out at from and puts them in at to: device 0x0004 gives (0x0004 >>
    // 2) & 0x1F = 1, shifted by 9 to 0x0200, which waterChangeTimer() reads as timer 2.
    for (const Move& m : kMoves)
        entry |= static_cast<std::uint16_t>(((device >> m.from) & ((1U << m.width) - 1)) << m.to);
    flags = entry;
}

std::uint16_t CLevelControlEntry::packedFlags() const
{
    std::uint16_t device = 0;
    for (const Move& m : kMoves)
        device |= static_cast<std::uint16_t>(((flags >> m.to) & ((1U << m.width) - 1)) << m.from);
    return device;
}

QString CLevelControlEntry::modeText(int mode)
{
    switch (mode) {
    case 0:
        return Texts::tr("Nicht aktiv");
    case 1:
        return Texts::tr("Füllstandsregelung");
    case 2:
        return Texts::tr("Min-Max-Regelung");
    case 3:
        return Texts::tr("Wasserwechsel");
    case 4:
        return Texts::tr("Leckageerkennung");
    case 5:
        return Texts::tr("Wasserw. & Füllstandsreg.");
    case 6:
        return Texts::tr("Füllstands. mit 2 Sens.");
    case 7:
        return Texts::tr("Rücklaufpumpe");
    default:
        return {};
    }
}

QString CLevelControlEntry::GetModeText() const
{
    return modeText(mode());
}

QString CLevelControlEntry::GetActionText(std::uint16_t state)
{
    // Bit 0 is dropped before the phase is compared: state 0x0005 gives 2, the fresh-water text.
    // Phases 3 to 15 give an empty string.
    switch ((state >> 1) & 0x0F) {
    case 0:
        return Texts::tr("keine Aktivität");
    case 1:
        return Texts::tr("Wasser ablassen");
    case 2:
        return Texts::tr("Frischwasser zuführen");
    default:
        return {};
    }
}
