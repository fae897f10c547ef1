/*
 * Gives the display name of a slot's card class and tells from the card code whether the slot can
 * be configured. Class and code are separate numbers: the name depends on the first,
 * IsConfigurable on the second.
 */
#include "model/ExpansionCardSlot.h"

#include <QCoreApplication>

#include <algorithm>

QString CExpansionCardSlot::GetTypeName(std::uint8_t cardClass)
{
    switch (cardClass) {
    case 0:
        return QCoreApplication::translate("CExpansionCardSlot", "Intelligente Karte");
    case 1:
    case 4:
        return QCoreApplication::translate("CExpansionCardSlot", "Kommunikationskarte");
    case 2:
        return QCoreApplication::translate("CExpansionCardSlot", "Analoge Karte");
    case 7:
        return QCoreApplication::translate("CExpansionCardSlot", "Keine");
    // An unlisted class gives an empty string, unlike 7, which has a name for the empty slot.
    default:
        return {};
    }
}

bool CExpansionCardSlot::IsConfigurable(bool serviceMode) const
{
    static constexpr std::uint8_t configurable[] = {2, 3, 14, 15, 16, 17, 20, 21, 22, 24, 25, 27, 28, 48};
    // Code 8 can be configured in service mode alone; for the other codes the mode makes no
    // difference.
    if (cardCode == 8)
        return serviceMode;
    return std::find(std::begin(configurable), std::end(configurable), cardCode) != std::end(configurable);
}
