#pragma once

// Stands in for the system's plug-and-play manager: when a device arrives it
// adds and starts the driver's device, when it leaves it reports a surprise
// removal and the removal, and at the end it removes the device in order.
// All requests go out one at a time, from one thread.

#include "serlane/DriverClock.h"
#include "serlane/PortDevice.h"
#include "serlane/PortDirectory.h"
#include "serlane/PowerManager.h"
#include "serlane/UsbHost.h"
#include "serlane/WorkQueue.h"

#include <functional>
#include <memory>

namespace serlane {

class CPnpManager
{
public:
    using Log = std::function<void(const std::string&)>;

    CPnpManager(IUsbHost& host, CPortDirectory& objects, IDriverClock& clock, Log log);
    ~CPnpManager();
    CPnpManager(const CPnpManager&) = delete;
    CPnpManager& operator=(const CPnpManager&) = delete;

    Status start();
    // Closes the open port and removes the device in order.
    void shutdown();

    [[nodiscard]] CPowerManager& power() { return m_power; }

private:
    void arrived(const std::shared_ptr<IUsbBus>& bus);
    void removed(IUsbBus* bus);
    Status send(const RequestPtr& request);
    void removeDevice(bool surprise);

    IUsbHost& m_host;
    CPortDirectory& m_objects;
    IDriverClock& m_clock;
    Log m_log;
    CPowerManager m_power;
    std::shared_ptr<IUsbBus> m_bus;
    std::unique_ptr<CPortDevice> m_device;
    bool m_shutDown = false;
    CWorkQueue m_queue;
};

} // namespace serlane
