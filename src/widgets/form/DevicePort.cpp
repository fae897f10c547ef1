/*
 * Forwards each parameter read and write to the device and answers NoLink itself while no device
 * is set, with the quiet flag silencing reads and deciding in reportsFailure() who tells the user.
 */
#include "widgets/form/DevicePort.h"

#include "model/QorDevice.h"

namespace form {

using devlink::BusCode;

model::Read<double> CDevicePort::read(Parameter parameter, Sign sign)
{
    if (m_device == nullptr)
        return model::Read<double>::failure(BusCode::NoLink);
    auto read = [&](bool silent) {
        const model::Access access{.silent = silent};
        return sign == Sign::Signed ? m_device->readSigned(parameter, access)
                                    : m_device->readValue(parameter, access);
    };
    auto answer = read(m_quiet);
    // A link that is gone is the device's to report, quiet or not; nothing
    // reaches the wire without one.
    if (m_quiet && answer.code == BusCode::NoLink)
        answer = read(false);
    return answer;
}

BusCode CDevicePort::write(Parameter parameter, double value)
{
    return m_device == nullptr ? BusCode::NoLink : m_device->write(parameter, value);
}

model::Read<QString> CDevicePort::readText(Parameter parameter)
{
    if (m_device == nullptr)
        return model::Read<QString>::failure(BusCode::NoLink);
    return m_device->readText(parameter, model::Access{.silent = m_quiet});
}

BusCode CDevicePort::writeText(Parameter parameter, const QString& text)
{
    return m_device == nullptr ? BusCode::NoLink : m_device->writeText(parameter, text);
}

// CFormBinding::fail() asks this to decide whether its own handler must speak. With quiet off,
// NoLink gives true and the handler is skipped, while Refused gives false and the handler runs.
// With quiet on the answer is false for every code.
bool CDevicePort::reportsFailure(BusCode code) const
{
    return !m_quiet && code != BusCode::Refused && code != BusCode::NotAvailable && code != BusCode::TooLong;
}

} // namespace form
