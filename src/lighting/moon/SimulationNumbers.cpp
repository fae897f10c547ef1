/*
 * Maps a controller family to the setting numbers of its clouds, rain days and moon, and answers
 * nothing for a family without an entry.
 */
#include "lighting/moon/SimulationNumbers.h"

std::optional<SimulationNumbers> simulationNumbers(model::Family family)
{
    using model::Family;
    switch (family) {
    case Family::KelvraKV6:
    case Family::KelvraKV7:
        // Filled by position: 944 is masterOffset here, but moonStart for Vantorix3.
        return SimulationNumbers{940, 941, 942, 943, 944, 950, 951, 938, 939, std::nullopt, 0};
    case Family::Vantorix3:
        return SimulationNumbers{940, 941, 942, 943, std::nullopt, 944, 945, 938, 939, 1940, 641};
    case Family::Vazu:
        return SimulationNumbers{723, 724, 725, 726, std::nullopt, 703, 704, 721, 722, 690, 108};
    case Family::Vantorix4:
        return SimulationNumbers{1966, 1967, 1968, 1969, std::nullopt, 1970, 1971, 1964, 1965, 1972, 718};
    default:
        return std::nullopt;
    }
}
