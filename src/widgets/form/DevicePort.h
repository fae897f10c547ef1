#pragma once

// The form binding's view of a connected device.

#include "widgets/form/ParameterPort.h"

class CQorDevice;

namespace form {

class CDevicePort final : public IParameterPort
{
public:
    explicit CDevicePort(CQorDevice* device = nullptr) : m_device(device) {}
    void setDevice(CQorDevice* device) { m_device = device; }
    // Reads that fail are not reported by the device: the caller tells the user.
    void setQuiet(bool quiet) { m_quiet = quiet; }

    [[nodiscard]] model::Read<double> read(Parameter parameter, Sign sign) override;
    [[nodiscard]] devlink::BusCode write(Parameter parameter, double value) override;
    [[nodiscard]] model::Read<QString> readText(Parameter parameter) override;
    [[nodiscard]] devlink::BusCode writeText(Parameter parameter, const QString& text) override;
    // The device shows message 381 for failures of the link; a refusal and a
    // parameter the device does not have reach the page unreported.
    // Quiet reads report nothing.
    [[nodiscard]] bool reportsFailure(devlink::BusCode code) const override;

private:
    CQorDevice* m_device;
    bool m_quiet = false;
};

} // namespace form
