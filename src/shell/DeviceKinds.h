#pragma once

// The device kinds a new connection can be made for, with their pictures.
// The device chooser and the start dialog offer them as picture buttons; each
// records its own family and type code in the new connection.

#include <QString>

#include <cstdint>
#include <span>

struct DeviceKind
{
    const char* buttonText; // on the button (the start dialog's), nullptr = label only
    const char* label;      // under the button
    const char* picture;    // resource path of the drawing
    std::uint8_t family;
    std::uint8_t typeCode; // 255 = any type of the family
};

// The chooser's nine kinds, in its order.
[[nodiscard]] std::span<const DeviceKind> ChooserDeviceKinds();
// The start dialog's nine kinds, in its order.
[[nodiscard]] std::span<const DeviceKind> StartDeviceKinds();
