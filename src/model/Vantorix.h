#pragma once

// The Vantorix 3 controllers and their predecessors (family 2).

#include "model/FamilyDevice.h"

class CVantorix : public CQorDevice
{
public:
    CVantorix();
    bool ReadConfiguration() override;
    void ResetToDefaults() override;
    bool ReadBlockDescriptor(std::uint16_t block, std::uint8_t& perBank, std::uint8_t& banks,
                             std::uint8_t& stride) override
    {
        return readDescriptorFromDevice(block, perBank, banks, stride);
    }
    void Poll() override;
};
