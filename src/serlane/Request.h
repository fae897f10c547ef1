#pragma once

// A request to the driver or from the driver to the bus: its kind and
// parameters, its data buffer, and its end. A request is pending until it is
// completed, and it is completed exactly once, with a status and a byte count.

#include "serlane/PowerState.h"
#include "serlane/SerialIoctl.h"
#include "serlane/Status.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace serlane {

enum class RequestKind
{
    Create,
    Close,
    Read,
    Write,
    DeviceControl,
    Cleanup,
    SystemControl,
    Pnp,
    Power
};

enum class PnpMinor
{
    StartDevice,
    QueryStopDevice,
    StopDevice,
    CancelStopDevice,
    QueryRemoveDevice,
    RemoveDevice,
    CancelRemoveDevice,
    SurpriseRemoval,
    QueryCapabilities,
    Other,
};

enum class PowerMinor
{
    WaitWake,
    SetPower,
    QueryPower,
    Other
};

class CRequest
{
public:
    using Completion = std::function<void(CRequest&)>;

    explicit CRequest(RequestKind kind);
    CRequest(const CRequest&) = delete;
    CRequest& operator=(const CRequest&) = delete;

    [[nodiscard]] static std::shared_ptr<CRequest> create(RequestKind kind);
    [[nodiscard]] static std::shared_ptr<CRequest> read(std::uint32_t length);
    [[nodiscard]] static std::shared_ptr<CRequest> write(std::vector<std::uint8_t> data);
    [[nodiscard]] static std::shared_ptr<CRequest> control(SerialIoctl code, std::vector<std::uint8_t> input,
                                                           std::uint32_t outputLength);
    [[nodiscard]] static std::shared_ptr<CRequest> pnp(PnpMinor minor);
    [[nodiscard]] static std::shared_ptr<CRequest> systemPower(PowerMinor minor, SystemPowerState state);
    [[nodiscard]] static std::shared_ptr<CRequest> devicePower(PowerMinor minor, DevicePowerState state);

    const RequestKind kind;

    // Parameters. The buffer is the request's system buffer: the data of a
    // write or the input of a device control on arrival, the output when done.
    std::vector<std::uint8_t> buffer;
    std::uint32_t length = 0; // read or write length
    std::uint32_t inputLength = 0;
    std::uint32_t outputLength = 0;
    SerialIoctl ioctl = SerialIoctl::Other;
    bool hasFileObject = true;
    PnpMinor pnpMinor = PnpMinor::Other;
    DeviceCapabilities* capabilities = nullptr; // for a capabilities query
    PowerMinor powerMinor = PowerMinor::Other;
    PowerType powerType = PowerType::System;
    SystemPowerState systemState = SystemPowerState::Unspecified;
    DevicePowerState deviceState = DevicePowerState::Unspecified;
    // A device power request made on behalf of a system power request, which
    // holds a unit of the outstanding-request count until this one is done.
    bool onBehalfOfSystem = false;

    // Called once, on the completing thread, after the status is set.
    void onCompletion(Completion completion);
    // Completes the request. A second completion is a fault in the caller.
    void complete(Status status, std::size_t information = 0);
    void markPending();

    [[nodiscard]] bool isPending() const;
    [[nodiscard]] bool isCompleted() const;
    [[nodiscard]] Status status() const;
    [[nodiscard]] std::size_t information() const;
    // Blocks until completed; returns the final status.
    Status waitForCompletion();

    // A lower driver that keeps a request may install a cancel routine.
    void setCancelRoutine(std::function<void()> routine);
    // Runs the cancel routine once, if there is one; true if it ran.
    bool cancel();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_completed = false;
    bool m_pending = false;
    Status m_status = Status::Pending;
    std::size_t m_information = 0;
    Completion m_completion;
    std::function<void()> m_cancelRoutine;
};

using RequestPtr = std::shared_ptr<CRequest>;

} // namespace serlane
