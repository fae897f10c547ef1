#pragma once

// The Raror 3 dosing pump (family 10); the Raror 2 differs only in its plan.

#include "model/FamilyDevice.h"

class CQorDoser3 : public CQorDevice
{
public:
    CQorDoser3();
    bool ReadConfiguration() override;
    void ResetToDefaults() override;
    bool ReadBlockDescriptor(std::uint16_t block, std::uint8_t& perBank, std::uint8_t& banks,
                             std::uint8_t& stride) override
    {
        return readDescriptorFromDevice(block, perBank, banks, stride);
    }
    void Poll() override;
};

// The Raror 2 and Raror Maxi (family 4): the Raror 3's poll and reset, its own plan.
class CQorDoser2 : public CQorDoser3
{
public:
    CQorDoser2();
    bool ReadConfiguration() override;
};
