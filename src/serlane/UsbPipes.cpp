/*
 * Brings the device from raw descriptors to two usable bulk pipes, and later ends or recovers
 * their transfers. start reads the descriptors, picks the interfaces, has the bus select them and
 * stores the result in the shared PortExtension; the abort, reset and recovery calls then look up
 * their pipe handles there. configLock guards that stored configuration and is not held during bus
 * calls. Descriptor, selection, abort and pipe reset requests each hold a unit of ioCount while
 * they run.
 */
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
    // The destructor gives the unit back on early returns too. A copied object would give it back
    // twice, hence the deleted copies.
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
    // The bytes are dropped on return; only the status counts, so a device that fails this request
    // stops start before its configuration is read.
    std::array<std::uint8_t, deviceDescriptorLength> descriptor{};
    std::size_t received = 0;
    const CountedCall call(m_ext.ioCount);
    return m_ext.bus->getDescriptor(usb::deviceDescriptorType, 0, 0, descriptor, received);
}

Status CUsbPipes::readConfiguration()
{
    // The header is read by itself first because its bytes 2 and 3 tell how long the whole
    // configuration is.
    std::array<std::uint8_t, configurationHeaderLength> header{};
    std::size_t received = 0;
    Status status = Status::Success;
    {
        const CountedCall call(m_ext.ioCount);
        status = m_ext.bus->getDescriptor(usb::configurationDescriptorType, 0, 0, header, received);
    }
    if (status != Status::Success)
        return status;
    // A total length shorter than the header cannot hold the attributes.
    const std::size_t totalLength = header[2] | (header[3] << 8);
    if (received < configurationHeaderLength || totalLength < configurationHeaderLength)
        return Status::Unsuccessful;

    // A configuration longer than the usual block is read whole, so that
    // nothing is parsed beyond the bytes the device gave.
    std::vector<std::uint8_t> block(std::max(configurationBlockLength, totalLength));
    {
        const CountedCall call(m_ext.ioCount);
        status = m_ext.bus->getDescriptor(usb::configurationDescriptorType, 0, 0, block, received);
    }
    if (status == Status::Success && received < configurationHeaderLength)
        status = Status::Unsuccessful;
    if (status != Status::Success)
        return status;
    // Cuts the block to real data: with bytes 2 and 3 at 0x20 and 0x00 the total is 32, so 255
    // bytes are requested and at most 32 kept. Both lengths were checked to be at least nine, so
    // block[7] exists.
    block.resize(std::min(received, totalLength));
    m_ext.remoteWakeup.store((block[7] & usb::remoteWakeupAttribute) != 0);
    status = selectConfiguration(block);
    if (status == Status::Success) {
        // The descriptor is stored only after the selection succeeded, so a refused device leaves
        // none behind.
        const std::lock_guard lock(m_ext.configLock);
        m_ext.configDescriptor = std::move(block);
    }
    return status;
}

std::optional<std::vector<InterfaceChoice>>
CUsbPipes::findInterfaces(std::span<const std::uint8_t> configuration)
{
    if (configuration.size() < configurationHeaderLength)
        return std::nullopt;
    // Byte 4 is the declared number of interfaces. With 2 declared and interfaces 0 and 2 present,
    // number 1 matches nothing and the result is 0, 2.
    const std::size_t wanted = configuration[4];
    std::vector<InterfaceChoice> found;
    // The counter is wider than a byte so that it can reach 256 and end the loop. Breaking at the
    // first match counts a repeated interface descriptor once.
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
    // A configuration that declares no interfaces is refused as well.
    if (found.size() < wanted || found.empty())
        return std::nullopt;
    return found;
}

Status CUsbPipes::selectConfiguration(std::span<const std::uint8_t> configuration)
{
    const auto interfaces = findInterfaces(configuration);
    if (!interfaces)
        return Status::Unsuccessful;
    std::vector<InterfaceInfo> result;
    Status status = Status::Success;
    {
        const CountedCall call(m_ext.ioCount);
        status = m_ext.bus->selectConfiguration(configuration, *interfaces, result);
    }
    if (status != Status::Success)
        return status;
    if (result.empty())
        return Status::Unsuccessful;
    // findInterfaces goes up by number, so the first entry is the lowest-numbered interface,
    // wherever its descriptor stands.
    InterfaceInfo first = result.front();
    // Pipes are taken by position: every write goes to the first, every
    // bulk-in transfer to the second. Any other layout cannot work.
    const auto isBulk = [](const PipeInfo& pipe, bool in) {
        return pipe.type == PipeType::Bulk && ((pipe.endpointAddress & usb::endpointIn) != 0) == in;
    };
    // The size test comes first because it guards the two index accesses. Bulk endpoints 0x01 and
    // 0x82, in that order, pass; swapped, they are refused.
    if (first.pipes.size() <= readPipe || !isBulk(first.pipes[writePipe], false) ||
        !isBulk(first.pipes[readPipe], true)) {
        // The bus has already selected the configuration here, so the refusal has to undo that.
        unconfigure();
        return Status::UnsupportedInterface;
    }
    for (PipeInfo& pipe : first.pipes)
        pipe.maxTransferSize = unlimitedTransfer;
    // Open marks and interface data change under one lock, which keeps one mark for each pipe; all
    // start closed.
    const std::lock_guard lock(m_ext.configLock);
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
    // From here on handle finds nothing, so aborts and pipe resets return InvalidParameter without
    // reaching the bus.
    const std::lock_guard lock(m_ext.configLock);
    m_ext.configDescriptor.clear();
    m_ext.interfaceInfo.reset();
    m_ext.pipeOpen.clear();
}

bool CUsbPipes::hasInterface() const
{
    const std::lock_guard lock(m_ext.configLock);
    return m_ext.interfaceInfo.has_value();
}

void CUsbPipes::markOpen(bool open)
{
    const std::lock_guard lock(m_ext.configLock);
    // The list is empty before a configuration is stored and after it is freed; marking then does
    // nothing.
    if (m_ext.pipeOpen.size() > readPipe) {
        m_ext.pipeOpen[writePipe] = open ? 1 : 0;
        m_ext.pipeOpen[readPipe] = open ? 1 : 0;
    }
}

Status CUsbPipes::abortPipes()
{
    std::vector<std::size_t> inUse;
    {
        const std::lock_guard lock(m_ext.configLock);
        for (std::size_t index = 0; index < m_ext.pipeOpen.size(); ++index) {
            if (m_ext.pipeOpen[index] != 0)
                inUse.push_back(index);
        }
    }
    // The bus completes the aborted transfers, perhaps on this thread, so
    // the lock is not held across the aborts.
    for (const std::size_t index : inUse) {
        // A pipe whose abort fails keeps its mark, so a later call tries it again.
        if (abortPipe(index) == Status::Success) {
            const std::lock_guard lock(m_ext.configLock);
            // The configuration may have been freed while the lock was released, so the index is
            // checked again.
            if (index < m_ext.pipeOpen.size())
                m_ext.pipeOpen[index] = 0;
        }
    }
    return Status::Success;
}

Status CUsbPipes::abortPipe(std::size_t index)
{
    const auto pipe = handle(index);
    if (!pipe)
        return Status::InvalidParameter;
    const CountedCall call(m_ext.ioCount);
    return m_ext.bus->abortPipe(*pipe);
}

Status CUsbPipes::resetPipe(std::size_t index)
{
    const auto pipe = handle(index);
    if (!pipe)
        return Status::InvalidParameter;
    const CountedCall call(m_ext.ioCount);
    return m_ext.bus->resetPipe(*pipe);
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
    // Only a port that is connected but not enabled is reset: status 0x2 leads to a reset, 0x3 and
    // 0x0 do not.
    if (getPortStatus(port) == Status::Success && (port & usb::portEnabled) == 0 &&
        (port & usb::portConnected) != 0)
        resetPort();
}

void CUsbPipes::recoverTransfer(std::size_t index, Status failure)
{
    if (succeeded(failure) || failure == Status::Cancelled || failure == Status::DeviceNotConnected)
        return;
    // resetPipe also fails once the configuration is gone, and the port is then checked too.
    if (resetPipe(index) != Status::Success)
        recoverPort();
}

std::optional<PipeHandle> CUsbPipes::handle(std::size_t index) const
{
    const std::lock_guard lock(m_ext.configLock);
    // The handle is copied out under the lock, so callers can enter the bus without holding it.
    if (!m_ext.interfaceInfo || index >= m_ext.interfaceInfo->pipes.size())
        return std::nullopt;
    return m_ext.interfaceInfo->pipes[index].handle;
}

} // namespace serlane
