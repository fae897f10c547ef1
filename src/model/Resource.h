#pragma once

// Base of a device's parameter sets (a sensor, a pump, a channel, a reminder).
// A set belongs to its device and knows its number among the sets of its kind;
// the device's poll refreshes the sets on its live-refresh list through Update.

#include <cstdint>

class CQorDevice;

class CResource
{
public:
    enum class Kind
    {
        Other,
        Sensor,
        DosingPump,
        DoserPump,
        Illumination,
        Reminder
    };

    CResource() = default;
    virtual ~CResource() = default;
    CResource(const CResource&) = default;
    CResource& operator=(const CResource&) = default;

    // The live refresh; sets without live values have nothing to read.
    virtual bool Update() { return true; }
    // The class of the set, for the polls that refresh only some kinds.
    [[nodiscard]] virtual Kind kind() const { return Kind::Other; }

    std::uint8_t index = 0;
    CQorDevice* device = nullptr;
};
