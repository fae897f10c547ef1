#pragma once

// One 1-10 V interface as the program keeps it.

#include <QString>

#include <cstdint>

struct COneToTenVInterfacePara
{
    double uMin = 0; // volts
    double uMax = 0; // volts
    // Bits 0-4 function type, 5-9 index, 10-15 six bits of the device's word, carried unchanged.
    std::uint16_t function = 0;
    QString description;

    bool operator==(const COneToTenVInterfacePara&) const = default;
};
