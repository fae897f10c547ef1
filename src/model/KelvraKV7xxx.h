/*
 * Adapts the KV6 light to the KV7 by overriding the configuration readout, block descriptors,
 * colour names, type count and colour map; the other lookups are inherited.
 */
#pragma once

#include "model/KelvraKV6xxx.h"

class CKelvraKV7xxx : public CKelvraKV6xxx
{
public:
    CKelvraKV7xxx();
    bool ReadConfiguration() override;
    /* Passes the request on and returns its result unchanged. */
    bool ReadBlockDescriptor(std::uint16_t block, std::uint8_t& perBank, std::uint8_t& banks,
                             std::uint8_t& stride) override
    {
        return readDescriptorFromDevice(block, perBank, banks, stride);
    }
    [[nodiscard]] QString GetColourTypeName(unsigned colourType) const override;

protected:
    [[nodiscard]] unsigned colourTypeCount() const override;
    [[nodiscard]] std::span<const std::array<std::uint8_t, 9>> colourMap() const override;
};
