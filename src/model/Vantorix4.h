#pragma once

// The Vantorix 4 controllers (family 8).

#include "model/FamilyDevice.h"

class CVantorix4 : public CQorDevice
{
public:
    CVantorix4();
    bool ReadConfiguration() override;
    void ResetToDefaults() override;
    bool ReadBlockDescriptor(std::uint16_t block, std::uint8_t& perBank, std::uint8_t& banks,
                             std::uint8_t& stride) override
    {
        return readDescriptorFromDevice(block, perBank, banks, stride);
    }
    void Poll() override;
};
