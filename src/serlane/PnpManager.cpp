#include "serlane/PnpManager.h"

#include "serlane/PortNameSetting.h"

namespace serlane {

CPnpManager::CPnpManager(IUsbHost& host, CPortDirectory& objects, IDriverClock& clock, Log log)
    : m_host(host), m_objects(objects), m_clock(clock), m_log(std::move(log))
{
    m_power.setDispatch([this](const RequestPtr& request) {
        if (m_device)
            m_device->dispatch(request);
        else
            request->complete(Status::NoSuchDevice);
    });
}

CPnpManager::~CPnpManager()
{
    shutdown();
}

Status CPnpManager::start()
{
    return m_host.start(
        {[this](const std::shared_ptr<IUsbBus>& bus) { m_queue.post([this, bus] { arrived(bus); }); },
         [this](IUsbBus* bus) { m_queue.post([this, bus] { removed(bus); }); }});
}

void CPnpManager::shutdown()
{
    m_queue.post([this] {
        if (m_shutDown)
            return;
        m_shutDown = true;
        m_objects.closeAll();
        if (m_device) {
            send(CRequest::pnp(PnpMinor::QueryRemoveDevice));
            removeDevice(false);
        }
    });
    m_queue.drain();
    m_host.stop();
    m_queue.drain();
}

Status CPnpManager::send(const RequestPtr& request)
{
    m_device->dispatch(request);
    return request->waitForCompletion();
}

void CPnpManager::arrived(const std::shared_ptr<IUsbBus>& bus)
{
    if (m_shutDown)
        return;
    if (m_device) {
        m_log("a second device is not served");
        return;
    }
    CPortDevice::Environment environment{*bus, m_objects, m_power, m_clock, &CPortNameSetting::read};
    std::unique_ptr<CPortDevice> device;
    const Status added = CPortDevice::add(environment, device);
    if (added != Status::Success) {
        // A setting the user has to make is named with its file.
        std::string name;
        const Status nameRead = CPortNameSetting::read(name);
        m_log("device not added: " + (nameRead != Status::Success ? CPortNameSetting::problem(nameRead)
                                                                  : std::string(statusName(added))));
        return;
    }
    m_device = std::move(device);
    m_bus = bus;
    DeviceCapabilities capabilities;
    auto query = CRequest::pnp(PnpMinor::QueryCapabilities);
    query->capabilities = &capabilities;
    send(query);
    const Status started = send(CRequest::pnp(PnpMinor::StartDevice));
    if (started != Status::Success)
        m_log(std::string("device not started: ") + std::string(statusName(started)));
}

void CPnpManager::removed(IUsbBus* bus)
{
    if (!m_device || bus != m_bus.get())
        return;
    removeDevice(true);
}

void CPnpManager::removeDevice(bool surprise)
{
    if (surprise)
        send(CRequest::pnp(PnpMinor::SurpriseRemoval));
    send(CRequest::pnp(PnpMinor::RemoveDevice));
    m_device.reset();
    m_bus.reset();
}

} // namespace serlane
