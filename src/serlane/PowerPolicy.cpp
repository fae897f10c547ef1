#include "serlane/PowerPolicy.h"

namespace serlane {

namespace {

bool deeper(SystemPowerState a, SystemPowerState b)
{
    return static_cast<int>(a) > static_cast<int>(b);
}

bool lowerPower(DevicePowerState a, DevicePowerState b)
{
    return static_cast<int>(a) > static_cast<int>(b);
}

} // namespace

CPowerPolicy::CPowerPolicy(PortExtension& ext, CPowerManager& manager, CReceiver& receiver)
    : m_ext(ext), m_manager(manager), m_receiver(receiver)
{}

void CPowerPolicy::forward(const RequestPtr& request, const Done& done)
{
    const Status status = m_ext.bus->lowerPower(*request);
    if (!done || done(request, status) == Next::Complete)
        request->complete(status);
}

void CPowerPolicy::dispatch(const RequestPtr& request)
{
    const DeviceState state = m_ext.deviceState.load();
    if (state == DeviceState::Removed) {
        request->complete(Status::DeletePending);
        return;
    }
    if (state == DeviceState::Added) {
        if (request->powerMinor == PowerMinor::WaitWake)
            m_ext.bus->lowerWaitWake(request, [request](Status status) { request->complete(status); });
        else if (request->powerMinor == PowerMinor::Other)
            request->complete(m_ext.bus->lowerOther(*request));
        else
            forward(request, {});
        return;
    }
    m_ext.ioCount.acquire();
    switch (request->powerMinor) {
    case PowerMinor::WaitWake:
        request->markPending();
        m_ext.bus->lowerWaitWake(request, [this, request](Status status) { wakeIrpDone(request, status); });
        m_ext.ioCount.release();
        break;
    case PowerMinor::SetPower:
        request->markPending();
        if (request->powerType == PowerType::System)
            forward(request, [this](const RequestPtr& r, Status s) { return systemIrpDone(r, s); });
        else
            deviceSet(request);
        break;
    case PowerMinor::QueryPower:
        request->markPending();
        if (request->powerType == PowerType::System)
            systemQuery(request);
        else
            deviceQuery(request);
        break;
    case PowerMinor::Other:
        request->complete(m_ext.bus->lowerOther(*request));
        m_ext.ioCount.release();
        break;
    }
}

void CPowerPolicy::systemQuery(const RequestPtr& request)
{
    const SystemPowerState wanted = request->systemState;
    if (m_ext.remoteWakeup && deeper(wanted, m_ext.capabilities.systemWake)) {
        // The device could not wake the system from there.
        request->complete(Status::InvalidDeviceState);
        m_ext.ioCount.release();
        return;
    }
    if (m_ext.remoteWakeup && deeper(wanted, m_ext.systemPower.load()))
        wakeArm();
    forward(request, [this](const RequestPtr& r, Status s) { return systemIrpDone(r, s); });
}

CPowerPolicy::Next CPowerPolicy::systemIrpDone(const RequestPtr& request, Status status)
{
    if (!succeeded(status)) {
        m_ext.ioCount.release();
        return Next::Complete;
    }
    if (request->powerMinor == PowerMinor::SetPower)
        m_ext.systemPower.store(request->systemState);
    requestDeviceIrp(request);
    return Next::Keep;
}

void CPowerPolicy::requestDeviceIrp(const RequestPtr& systemRequest)
{
    const auto index = static_cast<std::size_t>(systemRequest->systemState);
    const DevicePowerState wanted = index < m_ext.capabilities.deviceState.size()
                                        ? m_ext.capabilities.deviceState[index]
                                        : DevicePowerState::D3;
    const Status status = m_manager.requestDevicePower(
        systemRequest->powerMinor, wanted,
        [this, systemRequest](Status deviceStatus) {
            systemRequest->complete(deviceStatus);
            m_ext.ioCount.release();
        },
        true);
    if (status != Status::Pending) {
        systemRequest->complete(status);
        m_ext.ioCount.release();
    }
}

void CPowerPolicy::deviceQuery(const RequestPtr& request)
{
    const DevicePowerState wanted = request->deviceState;
    Status status = Status::Success;
    if (m_ext.remoteWakeup && lowerPower(wanted, m_ext.capabilities.deviceWake)) {
        status = Status::InvalidDeviceState;
    } else if (!lowerPower(m_ext.devicePower.load(), wanted)) {
        // The same or less power: let requests in progress finish first.
        status = scheduleHoldIo(request);
        if (status == Status::Pending)
            return;
    }
    m_ext.ioCount.release();
    if (succeeded(status))
        forward(request, {});
    else
        request->complete(status);
}

void CPowerPolicy::deviceSet(const RequestPtr& request)
{
    const DevicePowerState wanted = request->deviceState;
    const DevicePowerState now = m_ext.devicePower.load();
    if (lowerPower(now, wanted)) {
        forward(request, [this](const RequestPtr& r, Status s) { return powerUpDone(r, s); });
        return;
    }
    if (now == DevicePowerState::D0 && lowerPower(wanted, now)) {
        const Status status = scheduleHoldIo(request);
        if (status == Status::Pending)
            return;
        request->complete(status);
        m_ext.ioCount.release();
        return;
    }
    forward(request, [this](const RequestPtr& r, Status s) { return powerDownDone(r, s); });
}

CPowerPolicy::Next CPowerPolicy::powerUpDone(const RequestPtr& request, Status status)
{
    if (!succeeded(status)) {
        m_ext.ioCount.release();
        return Next::Complete;
    }
    m_ext.devicePower.store(request->deviceState);
    m_manager.setPowerState(request->deviceState);
    if (request->deviceState == DevicePowerState::D0)
        m_ext.fetchHeld.store(false);
    request->complete(Status::Success);
    m_ext.ioCount.release();
    return Next::Keep;
}

CPowerPolicy::Next CPowerPolicy::powerDownDone(const RequestPtr& request, Status status)
{
    const bool poweredDown = succeeded(status) && request->powerMinor == PowerMinor::SetPower;
    if (poweredDown) {
        m_ext.devicePower.store(request->deviceState);
        m_manager.setPowerState(request->deviceState);
    }
    // Fetching stays held only while the device is below full power.
    m_ext.fetchHeld.store(m_ext.devicePower.load() != DevicePowerState::D0);
    m_ext.ioCount.release();
    return Next::Complete;
}

Status CPowerPolicy::scheduleHoldIo(const RequestPtr& request)
{
    request->markPending();
    m_delayed.post([this, request] { holdIoWorker(request); });
    return Status::Pending;
}

void CPowerPolicy::holdIoWorker(const RequestPtr& request)
{
    // The units this chain holds: the device request's own, and the system
    // request's when it was made on its behalf.
    const int held = request->onBehalfOfSystem ? 2 : 1;
    m_ext.fetchHeld.store(true);
    for (int i = 0; i < held; ++i)
        m_ext.ioCount.release();
    {
        // A silent device must not hold the power-down up.
        const CReceiver::Drain drain(m_receiver);
        m_ext.ioCount.stopEvent.wait();
    }
    for (int i = 0; i < held; ++i)
        m_ext.ioCount.acquire();
    forward(request, [this](const RequestPtr& r, Status s) { return powerDownDone(r, s); });
}

Status CPowerPolicy::wakeArm()
{
    if (m_ext.waitWakeArmed.exchange(1) == 1)
        return Status::DeviceBusy;
    m_ext.waitWakeCancelled.store(0);
    const Status status = m_manager.requestWaitWake(
        m_ext.capabilities.systemWake, [this](Status result) { wakeCallback(result); },
        [this](const RequestPtr& request) {
            const std::lock_guard lock(m_ext.wakeLock);
            m_ext.waitWakeIrp = request;
        });
    if (status != Status::Pending) {
        m_ext.waitWakeArmed.store(0);
        return status;
    }
    return Status::Success;
}

RequestPtr CPowerPolicy::takeWaitWake()
{
    const std::lock_guard lock(m_ext.wakeLock);
    RequestPtr taken = std::move(m_ext.waitWakeIrp);
    m_ext.waitWakeIrp.reset();
    return taken;
}

void CPowerPolicy::wakeDisarm()
{
    RequestPtr request = takeWaitWake();
    if (!request)
        return;
    request->cancel();
    // Of this routine and the completion, the one that comes second completes.
    if (m_ext.waitWakeCancelled.exchange(1) == 1)
        request->complete(Status::Cancelled);
}

void CPowerPolicy::wakeIrpDone(const RequestPtr& request, Status status)
{
    if (takeWaitWake()) {
        request->complete(status);
        return;
    }
    // A disarm is cancelling it.
    if (m_ext.waitWakeCancelled.exchange(1) == 1)
        request->complete(status);
}

void CPowerPolicy::wakeCallback(Status status)
{
    m_ext.waitWakeArmed.store(0);
    if (status != Status::Success || m_ext.devicePower.load() == DevicePowerState::D0)
        return;
    m_ext.ioCount.acquire();
    const Status requested = m_manager.requestDevicePower(PowerMinor::SetPower, DevicePowerState::D0,
                                                          [this](Status) { m_ext.ioCount.release(); });
    if (requested != Status::Pending)
        m_ext.ioCount.release();
    if (m_ext.remoteWakeup)
        wakeArm();
}

} // namespace serlane
