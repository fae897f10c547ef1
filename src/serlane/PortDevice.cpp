#include "serlane/PortDevice.h"

namespace serlane {

CPortDevice::CPortDevice(const Environment& environment)
    : m_env(environment), m_pipes(m_ext), m_receiver(m_ext, m_pipes, environment.clock),
      m_control(m_ext, m_receiver), m_power(m_ext, environment.power, m_receiver)
{
    m_ext.bus = &environment.bus;
    m_ext.deviceName = deviceName;
}

CPortDevice::~CPortDevice()
{
    m_receiver.stop();
    m_power.drain();
    if (m_objectExists)
        m_env.objects.deleteDevice(m_ext.deviceName);
}

Status CPortDevice::add(const Environment& environment, std::unique_ptr<CPortDevice>& device)
{
    device.reset();
    Status status = environment.objects.createDevice(deviceName);
    if (status != Status::Success)
        return status;
    std::unique_ptr<CPortDevice> created(new CPortDevice(environment));
    created->m_objectExists = true;

    std::string portName;
    status = environment.readPortName ? environment.readPortName(portName) : Status::ObjectNameNotFound;
    if (status != Status::Success)
        return status; // the destructor deletes the device object

    created->m_ext.portName = portName;
    environment.power.setPowerState(DevicePowerState::D0);

    status = environment.objects.createLink(portName, deviceName, *created);
    if (status == Status::ObjectNameCollision && environment.objects.isStaleOwnLink(portName)) {
        // Left from an earlier device of ours: replace it.
        environment.objects.deleteLink(portName);
        status = environment.objects.createLink(portName, deviceName, *created);
    }
    if (status != Status::Success)
        return status;
    environment.objects.serialCommAdd(portName);
    device = std::move(created);
    return Status::Success;
}

void CPortDevice::dispatch(const RequestPtr& request)
{
    switch (request->kind) {
    case RequestKind::Create:
        m_receiver.create(*request);
        break;
    case RequestKind::Close:
        m_receiver.close(*request);
        break;
    case RequestKind::Read:
        m_receiver.read(request);
        break;
    case RequestKind::Write:
        m_receiver.write(request);
        break;
    case RequestKind::DeviceControl:
        m_control.dispatch(request);
        break;
    case RequestKind::Cleanup:
        cleanup(request);
        break;
    case RequestKind::SystemControl:
        systemControl(request);
        break;
    case RequestKind::Pnp:
        pnp(request);
        break;
    case RequestKind::Power:
        m_power.dispatch(request);
        break;
    }
}

void CPortDevice::setState(DeviceState state)
{
    const std::lock_guard lock(m_ext.stateLock);
    m_ext.prevDeviceState.store(m_ext.deviceState.load());
    m_ext.deviceState.store(state);
}

void CPortDevice::pnp(const RequestPtr& request)
{
    if (m_ext.deviceState.load() == DeviceState::Removed) {
        request->complete(Status::DeletePending);
        return;
    }
    m_ext.ioCount.acquire();
    switch (request->pnpMinor) {
    case PnpMinor::StartDevice:
        startDevice(request);
        break;
    case PnpMinor::QueryStopDevice:
        queryStopOrRemove(request, DeviceState::StopPending);
        return;
    case PnpMinor::QueryRemoveDevice:
        queryStopOrRemove(request, DeviceState::RemovePending);
        return;
    case PnpMinor::CancelStopDevice:
        cancelStopOrRemove(request, DeviceState::StopPending);
        break;
    case PnpMinor::CancelRemoveDevice:
        cancelStopOrRemove(request, DeviceState::RemovePending);
        break;
    case PnpMinor::StopDevice:
        stopDevice(request);
        break;
    case PnpMinor::RemoveDevice:
        removeDevice(request);
        return;
    case PnpMinor::SurpriseRemoval:
        surpriseRemoval(request);
        break;
    case PnpMinor::QueryCapabilities:
        queryCapabilities(request);
        break;
    case PnpMinor::Other:
        request->complete(m_ext.bus->lowerOther(*request));
        break;
    }
    m_ext.ioCount.release();
}

void CPortDevice::startDevice(const RequestPtr& request)
{
    m_pipes.freeConfiguration();
    Status status = m_ext.bus->lowerPnp(PnpMinor::StartDevice, nullptr);
    if (status == Status::Success)
        status = m_pipes.start();
    if (status == Status::Success) {
        setState(DeviceState::Started);
        m_ext.waitWakeArmed.store(0);
        m_ext.waitWakeCancelled.store(0);
        {
            const std::lock_guard lock(m_ext.wakeLock);
            m_ext.waitWakeIrp.reset();
        }
        if (m_ext.remoteWakeup)
            m_power.wakeArm();
    }
    request->complete(status);
}

void CPortDevice::queryStopOrRemove(const RequestPtr& request, DeviceState pending)
{
    setState(pending);
    m_ext.ioCount.release();
    // No new transfer, read or wait starts outside the started state; end
    // the ones outstanding, so that the wait does not depend on the device
    // sending.
    {
        const CReceiver::Drain drain(m_receiver);
        m_ext.ioCount.stopEvent.wait();
    }
    request->complete(m_ext.bus->lowerPnp(request->pnpMinor, nullptr));
}

void CPortDevice::cancelStopOrRemove(const RequestPtr& request, DeviceState pending)
{
    const Status status = m_ext.bus->lowerPnp(request->pnpMinor, nullptr);
    if (status == Status::Success) {
        const std::lock_guard lock(m_ext.stateLock);
        // Only a cancel that matches its query restores the state before it.
        if (m_ext.deviceState.load() == pending)
            m_ext.deviceState.store(m_ext.prevDeviceState.load());
    }
    request->complete(status);
}

void CPortDevice::stopDevice(const RequestPtr& request)
{
    if (m_ext.remoteWakeup)
        m_power.wakeDisarm();
    {
        const std::lock_guard open(m_ext.openLock);
        m_receiver.stop();
        setState(DeviceState::Stopped);
    }
    const Status unconfigured = m_pipes.unconfigure();
    const Status lower = m_ext.bus->lowerPnp(PnpMinor::StopDevice, nullptr);
    m_pipes.freeConfiguration();
    request->complete(unconfigured == Status::Success ? lower : unconfigured);
}

void CPortDevice::removeDevice(const RequestPtr& request)
{
    {
        const std::lock_guard open(m_ext.openLock);
        m_receiver.stop();
        if (m_ext.deviceState.load() != DeviceState::SurpriseRemoved) {
            if (m_ext.remoteWakeup)
                m_power.wakeDisarm();
            m_pipes.abortPipes();
        }
        setState(DeviceState::Removed);
    }
    // This request's unit and the device's own.
    m_ext.ioCount.release();
    m_ext.ioCount.release();
    m_ext.ioCount.removeEvent.wait();
    const Status lower = m_ext.bus->lowerPnp(PnpMinor::RemoveDevice, nullptr);
    m_env.objects.deleteLink(m_ext.portName);
    m_env.objects.serialCommRemove(m_ext.portName);
    m_pipes.freeConfiguration();
    m_power.drain();
    m_env.objects.deleteDevice(m_ext.deviceName);
    m_objectExists = false;
    request->complete(lower);
}

void CPortDevice::surpriseRemoval(const RequestPtr& request)
{
    if (m_ext.remoteWakeup)
        m_power.wakeDisarm();
    setState(DeviceState::SurpriseRemoved);
    m_pipes.abortPipes();
    request->complete(m_ext.bus->lowerPnp(PnpMinor::SurpriseRemoval, nullptr));
}

void CPortDevice::queryCapabilities(const RequestPtr& request)
{
    DeviceCapabilities* caps = request->capabilities;
    if (caps == nullptr || caps->version == 0 || caps->size < sizeof(DeviceCapabilities)) {
        request->complete(Status::Unsuccessful);
        return;
    }
    caps->surpriseRemovalOk = true;
    const Status status = m_ext.bus->lowerPnp(PnpMinor::QueryCapabilities, caps);
    if (status == Status::Success) {
        m_ext.capabilities = *caps;
        m_ext.capabilities.surpriseRemovalOk = true;
        caps->surpriseRemovalOk = true;
    }
    request->complete(status);
}

void CPortDevice::cleanup(const RequestPtr& request)
{
    m_ext.ioCount.acquire();
    request->complete(Status::Success);
    m_ext.ioCount.release();
}

void CPortDevice::systemControl(const RequestPtr& request)
{
    if (m_ext.deviceState.load() == DeviceState::Removed) {
        request->complete(Status::DeletePending);
        return;
    }
    // No data blocks are registered, so every request goes down.
    m_ext.ioCount.acquire();
    request->complete(m_ext.bus->lowerOther(*request));
    m_ext.ioCount.release();
}

} // namespace serlane
