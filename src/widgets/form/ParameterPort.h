#pragma once

// What a form needs of a device: read and write one numbered parameter.
//
// The device object offers this to pages (through a small adapter), so the form
// binding knows nothing of families or transports. A parameter is either a
// device number of the device's family or a generic id that the device maps;
// the offset travels in the upper 16 bits of the argument the device sends.

#include "link/BusCode.h"

#include <QString>

#include <cstdint>

namespace form {

enum class Sign
{
    Unsigned,
    Signed
};

struct Parameter
{
    enum class Kind
    {
        Device,
        Generic
    };
    Kind kind = Kind::Device;
    int id = -1;    // the device number, or the generic id; -1 = none
    int offset = 0; // index offset added by the device (upper 16 bits)

    [[nodiscard]] bool isSet() const { return id >= 0; }
    [[nodiscard]] Parameter at(int extraOffset) const { return {kind, id, offset + extraOffset}; }
    friend bool operator==(const Parameter&, const Parameter&) = default;
};

[[nodiscard]] constexpr Parameter device(int number, int offset = 0)
{
    return {Parameter::Kind::Device, number, offset};
}

[[nodiscard]] constexpr Parameter generic(int id, int offset = 0)
{
    return {Parameter::Kind::Generic, id, offset};
}

// A read's answer: the value together with the code, so that a failed read
// can never hand out a previous value.
template <typename T>
struct Answer
{
    devlink::BusCode code = devlink::BusCode::NotAvailable;
    T value{};

    [[nodiscard]] bool ok() const { return code == devlink::BusCode::Ok; }
    explicit operator bool() const { return ok(); }
};

class IParameterPort
{
public:
    virtual ~IParameterPort() = default;
    [[nodiscard]] virtual Answer<double> read(Parameter parameter, Sign sign) = 0;
    [[nodiscard]] virtual devlink::BusCode write(Parameter parameter, double value) = 0;
    [[nodiscard]] virtual Answer<QString> readText(Parameter parameter) = 0;
    [[nodiscard]] virtual devlink::BusCode writeText(Parameter parameter, const QString& text) = 0;
    // True when a failure with this code was already shown to the user by the device.
    [[nodiscard]] virtual bool reportsFailure(devlink::BusCode code) const = 0;
};

} // namespace form
