#include "serlane/PowerManager.h"

namespace serlane {

void CPowerManager::setDispatch(Dispatch dispatch)
{
    m_dispatch = std::move(dispatch);
}

Status CPowerManager::requestDevicePower(PowerMinor minor, DevicePowerState state, Done done,
                                         bool onBehalfOfSystem)
{
    if (m_failNext.exchange(false) || !m_dispatch)
        return Status::InsufficientResources;
    auto request = CRequest::devicePower(minor, state);
    request->onBehalfOfSystem = onBehalfOfSystem;
    request->onCompletion([done = std::move(done)](CRequest& finished) { done(finished.status()); });
    m_dispatch(request);
    return Status::Pending;
}

Status CPowerManager::requestWaitWake(SystemPowerState state, Done done,
                                      const std::function<void(const RequestPtr&)>& stored)
{
    if (m_failNext.exchange(false) || !m_dispatch)
        return Status::InsufficientResources;
    auto request = CRequest::systemPower(PowerMinor::WaitWake, state);
    request->onCompletion([done = std::move(done)](CRequest& finished) { done(finished.status()); });
    stored(request);
    m_dispatch(request);
    return Status::Pending;
}

} // namespace serlane
