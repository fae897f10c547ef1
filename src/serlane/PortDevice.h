#pragma once

// The driver for one USB device with a bulk-out and a bulk-in pipe, seen by
// applications as a serial port. This class holds the device record, takes
// every request, and handles plug and play, cleanup and system control; the
// USB side, the data path, serial control and power have classes of their own.

#include "serlane/DriverClock.h"
#include "serlane/ObjectDirectory.h"
#include "serlane/PortExtension.h"
#include "serlane/PowerManager.h"
#include "serlane/PowerPolicy.h"
#include "serlane/Receiver.h"
#include "serlane/SerialControl.h"
#include "serlane/UsbPipes.h"

#include <functional>
#include <memory>

namespace serlane {

class CPortDevice
{
public:
    // Every device gets this one name, so only one is served at a time.
    static constexpr const char* deviceName = "Tovacom";

    struct Environment
    {
        IUsbBus& bus;
        IObjectDirectory& objects;
        CPowerManager& power;
        IDriverClock& clock;
        // Reads the device's "PortName" setting.
        std::function<Status(std::string&)> readPortName;
    };

    // Adds the device: on failure nothing of it is left behind.
    static Status add(const Environment& environment, std::unique_ptr<CPortDevice>& device);
    // Deletes the device object when removal has been completed.
    ~CPortDevice();
    CPortDevice(const CPortDevice&) = delete;
    CPortDevice& operator=(const CPortDevice&) = delete;

    // Takes any request; it is completed now or later, exactly once.
    void dispatch(const RequestPtr& request);

    [[nodiscard]] PortExtension& extension() { return m_ext; }
    [[nodiscard]] const std::string& portName() const { return m_ext.portName; }
    [[nodiscard]] bool isRemoved() const { return m_ext.deviceState.load() == DeviceState::Removed; }

private:
    explicit CPortDevice(const Environment& environment);

    void pnp(const RequestPtr& request);
    void startDevice(const RequestPtr& request);
    void queryStopOrRemove(const RequestPtr& request, DeviceState pending);
    void cancelStopOrRemove(const RequestPtr& request, DeviceState pending);
    void stopDevice(const RequestPtr& request);
    void removeDevice(const RequestPtr& request);
    void surpriseRemoval(const RequestPtr& request);
    void queryCapabilities(const RequestPtr& request);
    void setState(DeviceState state);
    void cleanup(const RequestPtr& request);
    void systemControl(const RequestPtr& request);

    Environment m_env;
    PortExtension m_ext;
    CUsbPipes m_pipes;
    CReceiver m_receiver;
    CSerialControl m_control;
    CPowerPolicy m_power;
    bool m_objectExists = false;
};

} // namespace serlane
