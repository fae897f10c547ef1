#pragma once

// What the driver asks of the USB bus for the one device it serves: descriptors,
// the configuration, asynchronous bulk transfers, pipe abort and stall
// recovery, the port, and the lower drivers' share of plug and play and power.

#include "serlane/PowerState.h"
#include "serlane/Request.h"
#include "serlane/Status.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace serlane {

using PipeHandle = std::uintptr_t;

enum class PipeType : std::uint8_t
{
    Control = 0,
    Isochronous = 1,
    Bulk = 2,
    Interrupt = 3
};

struct PipeInfo
{
    std::uint16_t maxPacketSize = 0;
    std::uint8_t endpointAddress = 0;
    std::uint8_t interval = 0;
    PipeType type = PipeType::Bulk;
    PipeHandle handle = 0;
    std::uint32_t maxTransferSize = 0;
    std::uint32_t flags = 0;
};

struct InterfaceInfo
{
    std::uint8_t number = 0;
    std::uint8_t alternateSetting = 0;
    std::uint8_t interfaceClass = 0;
    std::uint8_t interfaceSubClass = 0;
    std::uint8_t interfaceProtocol = 0;
    std::uintptr_t handle = 0;
    std::vector<PipeInfo> pipes;
};

// One interface of the configuration, as found in its descriptor.
struct InterfaceChoice
{
    std::uint8_t number = 0;
    std::uint8_t alternateSetting = 0;
};

namespace usb {
inline constexpr std::uint8_t deviceDescriptorType = 1;
inline constexpr std::uint8_t configurationDescriptorType = 2;
inline constexpr std::uint8_t interfaceDescriptorType = 4;
inline constexpr std::uint8_t endpointDescriptorType = 5;
inline constexpr std::uint8_t remoteWakeupAttribute = 0x20;
inline constexpr std::uint8_t endpointIn = 0x80; // direction bit of an endpoint address
// Port status bits.
inline constexpr std::uint32_t portEnabled = 0x1;
inline constexpr std::uint32_t portConnected = 0x2;

// Fills the class codes and pipes of one interface from a configuration
// descriptor; false when the configuration does not hold that interface.
bool describeInterface(std::span<const std::uint8_t> configuration, const InterfaceChoice& choice,
                       InterfaceInfo& info);
} // namespace usb

class IUsbBus
{
public:
    using TransferDone = std::function<void(Status status, std::size_t transferred)>;

    virtual ~IUsbBus() = default;

    virtual Status getDescriptor(std::uint8_t type, std::uint8_t index, std::uint16_t language,
                                 std::span<std::uint8_t> buffer, std::size_t& received) = 0;
    // Selects the configuration with the given interfaces; `configuration`
    // empty puts the device into the unconfigured state. `result` gets one
    // entry per interface chosen, in their order.
    virtual Status selectConfiguration(std::span<const std::uint8_t> configuration,
                                       const std::vector<InterfaceChoice>& interfaces,
                                       std::vector<InterfaceInfo>& result) = 0;
    // Starts a transfer. Either returns a failure and never calls `done`, or
    // returns Pending and calls `done` exactly once, perhaps before it returns.
    // `data` must stay valid until then.
    virtual Status submitBulk(PipeHandle pipe, std::uint8_t* data, std::size_t length, TransferDone done) = 0;
    // Completes every transfer outstanding on the pipe with Cancelled.
    virtual Status abortPipe(PipeHandle pipe) = 0;
    virtual Status resetPipe(PipeHandle pipe) = 0;
    virtual Status getPortStatus(std::uint32_t& status) = 0;
    virtual Status resetPort() = 0;

    // The drivers below: their answer to a plug-and-play request.
    virtual Status lowerPnp(PnpMinor minor, DeviceCapabilities* capabilities) = 0;
    // Their answer to a set or query power request.
    virtual Status lowerPower(const CRequest& request) = 0;
    // Keeps a wait-wake request until the device signals wake (Success) or
    // the request is cancelled through its cancel routine (Cancelled); then
    // calls `done` once. The caller completes the request.
    virtual void lowerWaitWake(const RequestPtr& request, std::function<void(Status)> done) = 0;
    // Their answer to any other request passed down unchanged.
    virtual Status lowerOther(const CRequest& request) = 0;
};

} // namespace serlane
