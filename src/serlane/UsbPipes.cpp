#include "serlane/UsbPipes.h"

#include <array>

namespace serlane {

namespace {

constexpr std::size_t deviceDescriptorLength = 18;
constexpr std::size_t configurationHeaderLength = 9;
constexpr std::size_t configurationBlockLength = 255;
constexpr std::uint32_t unlimitedTransfer = 0xFFFFFFFF;

// Holds a unit of the outstanding-request count while a bus request runs,
// so that removal waits for it.
class CountedCall
{
public:
    explicit CountedCall(CIoCount& count) : m_count(count) { m_count.acquire(); }
    ~CountedCall() { m_count.release(); }
    CountedCall(const CountedCall&) = delete;
    CountedCall& operator=(const CountedCall&) = delete;

private:
    CIoCount& m_count;
};

} // namespace

CUsbPipes::CUsbPipes(PortExtension& ext) : m_ext(ext) {}

Status CUsbPipes::start()
{
    Status status = readDeviceDescriptor();
    if (status == Status::Success)
        status = readConfiguration();
    return status;
}

Status CUsbPipes::readDeviceDescriptor()
{
    std::array<std::uint8_t, deviceDescriptorLength> descriptor{};
    std::size_t received = 0;
    const CountedCall call(m_ext.ioCount);
    return m_ext.bus->getDescriptor(usb::deviceDescriptorType, 0, 0, descriptor, received);
}

Status CUsbPipes::readConfiguration()
{
    std::array<std::uint8_t, configurationHeaderLength> header{};
    std::size_t received = 0;
    Status status = Status::Success;
    {
        const CountedCall call(m_ext.ioCount);
        status = m_ext.bus->getDescriptor(usb::configurationDescriptorType, 0, 0, header, received);
    }
    if (status != Status::Success)
        return status;
    if (received < configurationHeaderLength)
        return Status::Unsuccessful;

    // A configuration longer than the usual block is read whole, so that
    // nothing is parsed beyond the bytes the device gave.
    const std::size_t totalLength = header[2] | (header[3] << 8);
    std::vector<std::uint8_t> block(std::max(configurationBlockLength, totalLength));
    {
        const CountedCall call(m_ext.ioCount);
        status = m_ext.bus->getDescriptor(usb::configurationDescriptorType, 0, 0, block, received);
    }
    if (status == Status::Success && received < configurationHeaderLength)
        status = Status::Unsuccessful;
    if (status == Status::Success) {
        block.resize(std::min(received, totalLength));
        m_ext.remoteWakeup = (block[7] & usb::remoteWakeupAttribute) != 0;
        m_ext.configDescriptor = std::move(block);
        status = selectConfiguration();
    }
    if (status != Status::Success)
        m_ext.configDescriptor.clear();
    return status;
}

std::optional<std::vector<InterfaceChoice>>
CUsbPipes::findInterfaces(std::span<const std::uint8_t> configuration)
{
    if (configuration.size() < configurationHeaderLength)
        return std::nullopt;
    const std::size_t wanted = configuration[4];
    std::vector<InterfaceChoice> found;
    for (unsigned number = 0; number <= 255 && found.size() < wanted; ++number) {
        for (std::size_t at = 0; at + 1 < configuration.size();) {
            const std::size_t length = configuration[at];
            if (length < 2 || at + length > configuration.size())
                break;
            if (configuration[at + 1] == usb::interfaceDescriptorType && length >= 9 &&
                configuration[at + 2] == number && configuration[at + 3] == 0) {
                found.push_back({static_cast<std::uint8_t>(number), 0});
                break;
            }
            at += length;
        }
    }
    if (found.size() < wanted || found.empty())
        return std::nullopt;
    return found;
}

Status CUsbPipes::selectConfiguration()
{
    const auto interfaces = findInterfaces(m_ext.configDescriptor);
    if (!interfaces)
        return Status::Unsuccessful;
    std::vector<InterfaceInfo> result;
    Status status = Status::Success;
    {
        const CountedCall call(m_ext.ioCount);
        status = m_ext.bus->selectConfiguration(m_ext.configDescriptor, *interfaces, result);
    }
    if (status != Status::Success)
        return status;
    if (result.empty())
        return Status::Unsuccessful;
    InterfaceInfo first = result.front();
    // The transfers use the first two pipes; a device with fewer cannot work.
    if (first.pipes.size() < 2)
        return Status::Unsuccessful;
    for (PipeInfo& pipe : first.pipes)
        pipe.maxTransferSize = unlimitedTransfer;
    m_ext.pipeOpen.assign(first.pipes.size(), 0);
    m_ext.interfaceInfo = std::move(first);
    return Status::Success;
}

Status CUsbPipes::unconfigure()
{
    std::vector<InterfaceInfo> unused;
    const CountedCall call(m_ext.ioCount);
    return m_ext.bus->selectConfiguration({}, {}, unused);
}

void CUsbPipes::freeConfiguration()
{
    m_ext.configDescriptor.clear();
    m_ext.interfaceInfo.reset();
    m_ext.pipeOpen.clear();
}

Status CUsbPipes::abortPipes()
{
    if (!m_ext.interfaceInfo)
        return Status::Success;
    for (std::size_t index = 0; index < m_ext.pipeOpen.size(); ++index) {
        if (m_ext.pipeOpen[index] != 0 && abortPipe(index) == Status::Success)
            m_ext.pipeOpen[index] = 0;
    }
    return Status::Success;
}

Status CUsbPipes::abortPipe(std::size_t index)
{
    if (!m_ext.interfaceInfo || index >= m_ext.interfaceInfo->pipes.size())
        return Status::InvalidParameter;
    const CountedCall call(m_ext.ioCount);
    return m_ext.bus->abortPipe(handle(index));
}

Status CUsbPipes::resetPipe(std::size_t index)
{
    if (!m_ext.interfaceInfo || index >= m_ext.interfaceInfo->pipes.size())
        return Status::InvalidParameter;
    const CountedCall call(m_ext.ioCount);
    return m_ext.bus->resetPipe(handle(index));
}

Status CUsbPipes::getPortStatus(std::uint32_t& status)
{
    status = 0;
    return m_ext.bus->getPortStatus(status);
}

Status CUsbPipes::resetPort()
{
    return m_ext.bus->resetPort();
}

void CUsbPipes::recoverPort()
{
    std::uint32_t port = 0;
    if (getPortStatus(port) == Status::Success && (port & usb::portEnabled) == 0 &&
        (port & usb::portConnected) != 0)
        resetPort();
}

void CUsbPipes::recoverTransfer(std::size_t index, Status failure)
{
    if (succeeded(failure) || failure == Status::Cancelled || failure == Status::DeviceNotConnected)
        return;
    if (resetPipe(index) != Status::Success)
        recoverPort();
}

PipeHandle CUsbPipes::handle(std::size_t index) const
{
    return m_ext.interfaceInfo->pipes.at(index).handle;
}

} // namespace serlane
