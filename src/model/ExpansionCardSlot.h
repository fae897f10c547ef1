#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One expansion card slot of a controller, as the system pages show it.
class CExpansionCardSlot
{
public:
    [[nodiscard]] static QString GetTypeName(std::uint8_t cardClass);
    [[nodiscard]] bool IsConfigurable(bool serviceMode) const;

    std::int32_t firstValue = 0;
    std::uint8_t cardClass = 7; // 0 intelligent, 1 and 4 communication, 2 analogue, 7 none
    std::uint8_t cardCode = 0;
    std::array<std::uint8_t, 4> properties{};
    int slotNumber = -1;
};
