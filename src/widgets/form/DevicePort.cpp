#include "widgets/form/DevicePort.h"

#include "model/QorDevice.h"

namespace form {

using devlink::BusCode;

model::Read<double> CDevicePort::read(Parameter parameter, Sign sign)
{
    if (m_device == nullptr)
        return model::Read<double>::failure(BusCode::NoLink);
    return sign == Sign::Signed ? m_device->readSigned(parameter) : m_device->readValue(parameter);
}

BusCode CDevicePort::write(Parameter parameter, double value)
{
    return m_device == nullptr ? BusCode::NoLink : m_device->write(parameter, value);
}

model::Read<QString> CDevicePort::readText(Parameter parameter)
{
    if (m_device == nullptr)
        return model::Read<QString>::failure(BusCode::NoLink);
    return m_device->readText(parameter);
}

BusCode CDevicePort::writeText(Parameter parameter, const QString& text)
{
    return m_device == nullptr ? BusCode::NoLink : m_device->writeText(parameter, text);
}

bool CDevicePort::reportsFailure(BusCode code) const
{
    return code != BusCode::Refused && code != BusCode::NotAvailable && code != BusCode::TooLong;
}

} // namespace form
