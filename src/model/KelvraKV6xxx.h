#pragma once

// The Kelvra KV6 LED lights (family 1) and, deriving from them, the KV7
// lights (family 7), which describe their blocks and have more colours.

#include "model/FamilyDevice.h"

#include <span>

class CKelvraKV6xxx : public CQorDevice
{
public:
    CKelvraKV6xxx();
    bool ReadConfiguration() override;
    void Poll() override { CQorDevice::Poll(); }
    [[nodiscard]] QString GetColourTypeName(unsigned colourType) const override;
    bool GetChannelColourType(int channel, unsigned& colourType) const override;
    [[nodiscard]] model::Colorref GetColourTypeRgb(unsigned colourType) const override;

protected:
    // The colour types this light knows (types above give no name and red).
    [[nodiscard]] virtual unsigned colourTypeCount() const;
    [[nodiscard]] virtual std::span<const std::array<std::uint8_t, 9>> colourMap() const;
};
