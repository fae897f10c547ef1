#pragma once

// What a form needs of a device: read and write one numbered parameter.
//
// `CDevicePort` offers this over a `CQorDevice`; the form binding itself knows
// nothing of families or transports. Parameters and answers are the device
// model's own types: a family number or a generic id with an index offset,
// and a value that comes together with its code.

#include "link/BusCode.h"
#include "model/Parameter.h"
#include "model/Read.h"

#include <QString>

namespace form {

using model::Parameter;

enum class Sign
{
    Unsigned,
    Signed
};

[[nodiscard]] constexpr Parameter device(int number, int offset = 0)
{
    return Parameter::device(static_cast<std::uint16_t>(number), offset);
}

[[nodiscard]] constexpr Parameter generic(int id, int offset = 0)
{
    return Parameter::genericId(static_cast<std::uint16_t>(id), offset);
}

class IParameterPort
{
public:
    virtual ~IParameterPort() = default;
    [[nodiscard]] virtual model::Read<double> read(Parameter parameter, Sign sign) = 0;
    [[nodiscard]] virtual devlink::BusCode write(Parameter parameter, double value) = 0;
    [[nodiscard]] virtual model::Read<QString> readText(Parameter parameter) = 0;
    [[nodiscard]] virtual devlink::BusCode writeText(Parameter parameter, const QString& text) = 0;
    // True when a failure with this code was already shown to the user by the device.
    [[nodiscard]] virtual bool reportsFailure(devlink::BusCode code) const = 0;
};

} // namespace form
