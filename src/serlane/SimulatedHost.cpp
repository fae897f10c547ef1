/*
 * Creates, reports and withdraws one simulated device at a time. plug and unplug change the device
 * and copy the listener under the mutex, then call the listener after letting it go, so a callback
 * may ask for the device or stop the host without a deadlock. A plug made before start is reported
 * to nobody.
 */
#include "serlane/SimulatedHost.h"

namespace serlane {

CSimulatedHost::CSimulatedHost(CSimulatedBus::Options options, bool pluggedAtStart, std::string relayPath)
    : m_options(std::move(options)), m_relayPath(std::move(relayPath)), m_pluggedAtStart(pluggedAtStart)
{}

Status CSimulatedHost::start(Listener listener)
{
    {
        const std::lock_guard lock(m_mutex);
        m_listener = std::move(listener);
    }
    if (m_pluggedAtStart)
        plug();
    return Status::Success;
}

void CSimulatedHost::stop()
{
    const std::lock_guard lock(m_mutex);
    m_listener = {};
}

void CSimulatedHost::plug()
{
    std::shared_ptr<CSimulatedBus> device;
    Listener listener;
    {
        const std::lock_guard lock(m_mutex);
        if (m_device)
            return;
        m_device = std::make_shared<CSimulatedBus>(m_options, m_relayPath);
        device = m_device;
        listener = m_listener;
    }
    if (listener.arrived)
        listener.arrived(device);
}

void CSimulatedHost::unplug()
{
    std::shared_ptr<CSimulatedBus> device;
    Listener listener;
    {
        const std::lock_guard lock(m_mutex);
        device = std::move(m_device);
        m_device.reset();
        listener = m_listener;
    }
    if (!device)
        return;
    // The device leaves the bus before the listener hears of it; the local pointer keeps it alive
    // through both calls.
    device->disconnect();
    if (listener.removed)
        listener.removed(device.get());
}

std::shared_ptr<CSimulatedBus> CSimulatedHost::device() const
{
    const std::lock_guard lock(m_mutex);
    return m_device;
}

} // namespace serlane
