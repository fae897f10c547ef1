#pragma once

// Device families and what a type code alone tells about a device: its family,
// its names and the features its model has. Everything here is a pure
// function of a type code or a family number.

#include <QString>

#include <cstdint>

namespace model {

// The numbers are stored in connection records and shown as device types.
enum class Family : std::uint8_t
{
    KelvraKV6 = 1,
    Vantorix3 = 2,
    Station = 3, // type code 10 only: a station on the bus, not a device we serve
    Raror2 = 4,
    Vazu = 6,
    KelvraKV7 = 7,
    Vantorix4 = 8,
    Halvaro = 9,
    Raror3 = 10,
    None = 255
};

[[nodiscard]] Family familyFromType(int typeCode);
[[nodiscard]] QString familyName(Family family);
[[nodiscard]] QString modelName(Family family, int typeCode);

[[nodiscard]] bool hasNetworkInterface(int typeCode);
[[nodiscard]] bool supportsSmsModule(int typeCode);
[[nodiscard]] bool isFullMiniModel(int typeCode);
[[nodiscard]] bool hasCapacitiveKeys(int typeCode);

// The colour-map row of a Kelvra light; -1 outside the Kelvra type codes.
[[nodiscard]] int kelvraVariant(int typeCode);
// The device's picture in the accessory trees' image list; -1 for none.
[[nodiscard]] int deviceImageIndex(int typeCode);

} // namespace model
