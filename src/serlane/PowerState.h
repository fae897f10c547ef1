#pragma once

// Power states and the device capabilities that the bus reports.

#include <array>
#include <cstdint>

namespace serlane {

enum class PowerType
{
    System,
    Device
};

// Deeper states have larger numbers.
enum class SystemPowerState : std::uint8_t
{
    Unspecified = 0,
    Working = 1,
    Sleeping1,
    Sleeping2,
    Sleeping3,
    Hibernate,
    Shutdown,
};
inline constexpr std::size_t systemPowerStateCount = 7;

// D0 is full power; larger numbers use less.
enum class DevicePowerState : std::uint8_t
{
    Unspecified = 0,
    D0 = 1,
    D1,
    D2,
    D3
};

struct DeviceCapabilities
{
    std::uint16_t version = 1;
    std::uint16_t size = sizeof(DeviceCapabilities);
    bool surpriseRemovalOk = false;
    // The device state for each system state.
    std::array<DevicePowerState, systemPowerStateCount> deviceState{
        DevicePowerState::Unspecified, DevicePowerState::D0, DevicePowerState::D3, DevicePowerState::D3,
        DevicePowerState::D3,          DevicePowerState::D3, DevicePowerState::D3};
    SystemPowerState systemWake = SystemPowerState::Unspecified;
    DevicePowerState deviceWake = DevicePowerState::Unspecified;
};

} // namespace serlane
