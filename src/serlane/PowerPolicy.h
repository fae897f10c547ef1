#pragma once

// The driver owns its device's power policy: system power requests become
// device power requests, a power-down waits until no request is in
// progress, and a device that declares remote wakeup keeps a wait-wake
// request outstanding so that it can wake the system.

#include "serlane/PortExtension.h"
#include "serlane/PowerManager.h"
#include "serlane/Receiver.h"
#include "serlane/WorkQueue.h"

namespace serlane {

class CPowerPolicy
{
public:
    CPowerPolicy(PortExtension& ext, CPowerManager& manager, CReceiver& receiver);

    void dispatch(const RequestPtr& request);

    Status wakeArm();
    void wakeDisarm();

    // Runs queued hold jobs; for an orderly end.
    void drain() { m_delayed.drain(); }

private:
    enum class Next
    {
        Complete,
        Keep
    };
    using Done = std::function<Next(const RequestPtr&, Status)>;

    void forward(const RequestPtr& request, const Done& done);
    void systemQuery(const RequestPtr& request);
    Next systemIrpDone(const RequestPtr& request, Status status);
    void requestDeviceIrp(const RequestPtr& systemRequest);
    void deviceQuery(const RequestPtr& request);
    void deviceSet(const RequestPtr& request);
    Next powerUpDone(const RequestPtr& request, Status status);
    Next powerDownDone(const RequestPtr& request, Status status);
    Status scheduleHoldIo(const RequestPtr& request);
    void holdIoWorker(const RequestPtr& request);
    void wakeIrpDone(const RequestPtr& request, Status status);
    void wakeCallback(Status status);
    RequestPtr takeWaitWake();

    PortExtension& m_ext;
    CPowerManager& m_manager;
    CReceiver& m_receiver;
    CWorkQueue m_delayed;
};

} // namespace serlane
