#pragma once

// The Vantorix Vazu family (family 6) and its Halvaro edition (family 9).

#include "model/FamilyDevice.h"

class CVantorixMini : public CQorDevice
{
public:
    CVantorixMini();
    bool ReadConfiguration() override;
    void ResetToDefaults() override;
    bool ReadBlockDescriptor(std::uint16_t block, std::uint8_t& perBank, std::uint8_t& banks,
                             std::uint8_t& stride) override
    {
        return readDescriptorFromDevice(block, perBank, banks, stride);
    }
    void Poll() override;
};
