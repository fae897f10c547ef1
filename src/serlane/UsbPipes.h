#pragma once

// The driver's USB side: reading and selecting the configuration at start,
// unconfiguring at stop, and the pipe and port requests that recover failed
// transfers and end transfers at removal.

#include "serlane/PortExtension.h"

namespace serlane {

class CUsbPipes
{
public:
    // Pipes by their position in the interface: every write goes to the
    // first, every bulk-in transfer to the second.
    static constexpr std::size_t writePipe = 0;
    static constexpr std::size_t readPipe = 1;

    explicit CUsbPipes(PortExtension& ext);

    // Reads the device and configuration descriptors and selects the
    // configuration; on failure no configuration data remain. A device whose
    // first interface does not begin with a bulk-out and a bulk-in pipe is
    // refused (UnsupportedInterface) and left unconfigured: its writes would
    // otherwise become reads.
    Status start();
    Status unconfigure();
    void freeConfiguration();
    [[nodiscard]] bool hasInterface() const;
    // The open marks the two pipes in use, the close clears them.
    void markOpen(bool open);
    Status abortPipes();
    Status abortPipe(std::size_t index);
    Status resetPipe(std::size_t index);
    Status getPortStatus(std::uint32_t& status);
    Status resetPort();
    void recoverPort();
    // After a failed bulk transfer on the pipe: clear the stall, else reset
    // the port if it dropped off. A cancelled transfer or a gone device needs
    // neither.
    void recoverTransfer(std::size_t index, Status failure);

    // The pipe's handle; none once the configuration is gone.
    [[nodiscard]] std::optional<PipeHandle> handle(std::size_t index) const;

    // Finds the interfaces of a configuration with alternate setting 0, for
    // numbers 0 up to 255, until as many as the configuration declares.
    [[nodiscard]] static std::optional<std::vector<InterfaceChoice>>
    findInterfaces(std::span<const std::uint8_t> configuration);

private:
    Status readDeviceDescriptor();
    Status readConfiguration();
    Status selectConfiguration(std::span<const std::uint8_t> configuration);

    PortExtension& m_ext;
};

} // namespace serlane
