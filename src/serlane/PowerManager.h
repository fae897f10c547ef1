#pragma once

// Stands in for the system's power manager: it makes power requests on a
// driver's behalf, sends them to the top of the device's stack, and records
// the power state that the driver reports.

#include "serlane/PowerState.h"
#include "serlane/Request.h"

#include <atomic>
#include <functional>

namespace serlane {

class CPowerManager
{
public:
    using Dispatch = std::function<void(const RequestPtr&)>;
    using Done = std::function<void(Status)>;

    // Where requests go: the driver's dispatch routine.
    void setDispatch(Dispatch dispatch);

    // Makes a device power request of the given minor function and sends
    // it; `done` gets the final status. `stored` sees the request before it
    // is sent.
    Status requestDevicePower(PowerMinor minor, DevicePowerState state, Done done,
                              bool onBehalfOfSystem = false);
    Status requestWaitWake(SystemPowerState state, Done done,
                           const std::function<void(const RequestPtr&)>& stored);

    void setPowerState(DevicePowerState state) { m_reported.store(state); }
    [[nodiscard]] DevicePowerState reportedState() const { return m_reported.load(); }
    // Fails the next request, as when the system is out of resources.
    void failNextRequest() { m_failNext.store(true); }

private:
    Dispatch m_dispatch;
    std::atomic<DevicePowerState> m_reported{DevicePowerState::Unspecified};
    std::atomic<bool> m_failNext{false};
};

} // namespace serlane
