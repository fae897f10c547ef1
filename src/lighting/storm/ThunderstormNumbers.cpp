/*
 * Looks up a family's thunderstorm parameter numbers, listed in the struct's member order; a
 * family not named here gets an empty optional.
 */
#include "lighting/storm/ThunderstormNumbers.h"

std::optional<ThunderstormNumbers> thunderstormNumbers(model::Family family)
{
    using model::Family;
    switch (family) {
    case Family::KelvraKV6:
    case Family::KelvraKV7:
        return ThunderstormNumbers{832, 835, 833, 834, 844, 836, 845, 846, 847};
    case Family::Vantorix3:
        // Only the flash brightness differs from the Kelvra numbers: 848 instead of 832.
        return ThunderstormNumbers{848, 835, 833, 834, 844, 836, 845, 846, 847};
    case Family::Vazu:
        return ThunderstormNumbers{720, 707, 705, 706, 716, 708, 717, 718, 719};
    case Family::Vantorix4:
        return ThunderstormNumbers{935, 922, 920, 921, 931, 923, 932, 933, 934};
    default:
        return std::nullopt;
    }
}
