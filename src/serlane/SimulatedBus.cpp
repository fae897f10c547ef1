/*
 * Plays the bus and the device behind it in memory, with an optional relay to a terminal. Host
 * writes enter through submitBulk and takeOut, which may copy them to m_toHost or the terminal;
 * reads wait in m_pendingIn until serveIn can fill them from m_toHost. Methods that finish
 * transfers collect the callbacks in a local list while they hold m_mutex and call them through
 * run after unlocking, so serveIn and takeOut must be entered with the lock held and run without
 * it.
 */
#include "serlane/SimulatedBus.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace serlane {

// m_configuration is built from m_options, not from the parameter that has been moved from, so
// m_options must be declared before it in the class.
CSimulatedBus::CSimulatedBus(Options options, const std::string& relayPath)
    : m_options(std::move(options)), m_configuration(configuration(m_options.remoteWakeup))
{
    if (!m_options.tracePath.empty())
        m_trace.open(m_options.tracePath, std::ios::app);
    if (m_options.behaviour == Behaviour::Relay && !relayPath.empty()) {
        m_relayFd = ::open(relayPath.c_str(), O_RDWR | O_NOCTTY);
        if (m_relayFd >= 0 && ::pipe(m_relayStop) == 0) {
            termios raw{};
            // Raw mode stops the terminal layer from echoing, editing or translating bytes, which
            // would change binary data. A path that is no terminal fails tcgetattr and is used as
            // it is.
            if (::tcgetattr(m_relayFd, &raw) == 0) {
                ::cfmakeraw(&raw);
                ::tcsetattr(m_relayFd, TCSANOW, &raw);
            }
            m_relayThread = std::thread([this] { relayFromTerminal(); });
        }
    }
}

CSimulatedBus::~CSimulatedBus()
{
    // The byte on the pipe wakes the thread from a poll that has no timeout. The join comes before
    // the closes, so the thread cannot poll or read a closed descriptor.
    if (m_relayThread.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_relayStop[1], &stop, 1);
        m_relayThread.join();
    }
    for (int fd : {m_relayFd, m_relayStop[0], m_relayStop[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

void CSimulatedBus::relayFromTerminal()
{
    std::uint8_t buffer[1024];
    for (;;) {
        pollfd fds[2] = {{m_relayFd, POLLIN, 0}, {m_relayStop[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        // Looked at before the terminal, so a steady flow of input cannot delay shutdown.
        if (fds[1].revents != 0)
            return;
        const ssize_t n = ::read(m_relayFd, buffer, sizeof buffer);
        // End of input or a read error ends the relay in this direction; takeOut can still write
        // to the terminal.
        if (n <= 0)
            return;
        send(std::vector<std::uint8_t>(buffer, buffer + n));
    }
}

std::vector<std::uint8_t> CSimulatedBus::configuration(bool remoteWakeup)
{
    // One interface with a bulk-out and a bulk-in endpoint of 64 bytes.
    const std::uint8_t attributes = 0x80 | (remoteWakeup ? usb::remoteWakeupAttribute : 0);
    // The total length of 32 is the sum of the four descriptors, 9 + 9 + 7 + 7, and has to change
    // with them.
    return {9,
            usb::configurationDescriptorType,
            32,
            0,
            1,
            1,
            0,
            attributes,
            50,
            9,
            usb::interfaceDescriptorType,
            0,
            0,
            2,
            0xFF,
            0,
            0,
            0,
            7,
            usb::endpointDescriptorType,
            outEndpoint,
            2,
            64,
            0,
            0,
            7,
            usb::endpointDescriptorType,
            inEndpoint,
            2,
            64,
            0,
            0};
}

void CSimulatedBus::setConfiguration(std::vector<std::uint8_t> configuration)
{
    const std::lock_guard lock(m_mutex);
    m_configuration = std::move(configuration);
}

// Must be called with m_mutex released: a callback may submit its next transfer at once, and
// submitBulk takes that lock.
void CSimulatedBus::run(Completions& completions)
{
    for (auto& [done, result] : completions)
        done(result.first, result.second);
    completions.clear();
}

void CSimulatedBus::trace(const char* direction, std::size_t length)
{
    if (m_trace.is_open())
        m_trace << direction << ' ' << length << '\n' << std::flush;
}

void CSimulatedBus::produce()
{
    if (m_options.behaviour != Behaviour::Source)
        return;
    // Tops the queue up to 4096 bytes, so each read finds data while the amount produced in
    // advance stays bounded.
    while (m_toHost.size() < 4096)
        m_toHost.push_back(m_sourceNext++);
}

// Serves waiting reads in order of arrival until the queue is empty. With 100 bytes queued, no
// source running and three reads of 64, the first gets 64, the second completes short with 36 and
// the third stays pending. An empty queue does not complete a read with zero bytes.
void CSimulatedBus::serveIn(Completions& out)
{
    produce();
    while (!m_pendingIn.empty()) {
        InTransfer& transfer = m_pendingIn.front();
        // One stall turns into a halt: the read that meets m_stallInNext sets m_inHalted, and the
        // reads after it fail as well until resetPipe clears that flag.
        if (m_stallInNext || m_inHalted) {
            m_stallInNext = false;
            m_inHalted = true;
            out.push_back({std::move(transfer.done), Outcome{Status::Stalled, 0}});
            m_pendingIn.pop_front();
            continue;
        }
        if (m_toHost.empty())
            return;
        const std::size_t n = std::min(transfer.length, m_toHost.size());
        std::copy_n(m_toHost.begin(), n, transfer.data);
        m_toHost.erase(m_toHost.begin(), m_toHost.begin() + static_cast<std::ptrdiff_t>(n));
        m_counters.bytesIn += n;
        trace("IN", n);
        // transfer refers to the front element, so the callback is moved out before pop_front
        // destroys it.
        out.push_back({std::move(transfer.done), Outcome{Status::Success, n}});
        m_pendingIn.pop_front();
        produce();
    }
}

void CSimulatedBus::setBehaviour(Behaviour behaviour)
{
    Completions completions;
    {
        const std::lock_guard lock(m_mutex);
        m_options.behaviour = behaviour;
        // Waiting reads are served now, since a change to Source creates data without a further
        // submit or send.
        serveIn(completions);
    }
    run(completions);
}

void CSimulatedBus::send(const std::vector<std::uint8_t>& bytes)
{
    Completions completions;
    {
        const std::lock_guard lock(m_mutex);
        m_toHost.insert(m_toHost.end(), bytes.begin(), bytes.end());
        serveIn(completions);
    }
    run(completions);
}

void CSimulatedBus::stall(std::uint8_t endpoint)
{
    Completions completions;
    {
        const std::lock_guard lock(m_mutex);
        if (endpoint == inEndpoint)
            m_stallInNext = true;
        else
            m_stallOutNext = true;
        // A read that is already waiting fails at once; with none waiting the flag stays set for
        // the next one. An outbound stall takes effect at the next takeOut.
        serveIn(completions);
    }
    run(completions);
}

void CSimulatedBus::holdWrites(bool hold)
{
    Completions completions;
    {
        const std::lock_guard lock(m_mutex);
        m_holdWrites = hold;
        if (!hold) {
            while (!m_pendingOut.empty()) {
                // Released in arrival order through the same path as a direct write, so stall and
                // echo are decided now, not when the write was submitted.
                takeOut(std::move(m_pendingOut.front()), completions);
                m_pendingOut.pop_front();
            }
        }
    }
    run(completions);
}

void CSimulatedBus::failPipeResets(bool fail)
{
    const std::lock_guard lock(m_mutex);
    m_failPipeResets = fail;
}

void CSimulatedBus::takeOut(OutTransfer transfer, Completions& out)
{
    if (m_stallOutNext || m_outHalted) {
        m_stallOutNext = false;
        m_outHalted = true;
        out.push_back({std::move(transfer.done), Outcome{Status::Stalled, 0}});
        return;
    }
    trace("OUT", transfer.length);
    m_counters.bytesOut += transfer.length;
    // Echoed bytes are only queued here. serveIn hands them to waiting reads after the write's own
    // entry is in the list, so the write completes before the read that returns its data.
    if (m_options.behaviour == Behaviour::Echo)
        m_toHost.insert(m_toHost.end(), transfer.data, transfer.data + transfer.length);
    if (m_options.behaviour == Behaviour::Relay && m_relayFd >= 0) {
        std::size_t written = 0;
        while (written < transfer.length) {
            const ssize_t n = ::write(m_relayFd, transfer.data + written, transfer.length - written);
            if (n <= 0)
                break;
            written += static_cast<std::size_t>(n);
        }
    }
    out.push_back({std::move(transfer.done), Outcome{Status::Success, transfer.length}});
    serveIn(out);
}

void CSimulatedBus::disconnect()
{
    Completions completions;
    {
        const std::lock_guard lock(m_mutex);
        m_connected = false;
        m_portStatus = 0;
        // Each callback moves to the local list and the queues are cleared under the same lock, so
        // no other method can finish these transfers a second time.
        for (InTransfer& transfer : m_pendingIn)
            completions.push_back({std::move(transfer.done), Outcome{Status::DeviceNotConnected, 0}});
        m_pendingIn.clear();
        for (OutTransfer& transfer : m_pendingOut)
            completions.push_back({std::move(transfer.done), Outcome{Status::DeviceNotConnected, 0}});
        m_pendingOut.clear();
    }
    run(completions);
}

void CSimulatedBus::setPortStatus(std::uint32_t status)
{
    const std::lock_guard lock(m_mutex);
    m_portStatus = status;
}

void CSimulatedBus::failNext(PnpMinor minor, Status status)
{
    const std::lock_guard lock(m_mutex);
    m_failMinor = minor;
    m_failStatus = status;
}

bool CSimulatedBus::wake()
{
    std::function<void(Status)> done;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_waitWake)
            return false;
        // Taken off the request before the callback runs, so a cancel that comes later finds no
        // routine and returns false.
        m_waitWake->setCancelRoutine(nullptr);
        m_waitWake.reset();
        done = std::move(m_waitWakeDone);
    }
    done(Status::Success);
    return true;
}

CSimulatedBus::Counters CSimulatedBus::counters() const
{
    const std::lock_guard lock(m_mutex);
    Counters counters = m_counters;
    counters.pendingIn = m_pendingIn.size();
    counters.pendingOut = m_pendingOut.size();
    counters.pendingWaitWake = m_waitWake ? 1 : 0;
    return counters;
}

std::size_t CSimulatedBus::queuedForHost() const
{
    const std::lock_guard lock(m_mutex);
    return m_toHost.size();
}

Status CSimulatedBus::getDescriptor(std::uint8_t type, std::uint8_t index, std::uint16_t,
                                    std::span<std::uint8_t> buffer, std::size_t& received)
{
    const std::lock_guard lock(m_mutex);
    received = 0;
    if (!m_connected)
        return Status::DeviceNotConnected;
    if (index != 0)
        return Status::Stalled;
    if (type == usb::deviceDescriptorType) {
        static constexpr std::uint8_t device[18] = {18, 1, 0x00, 0x02, 0, 0, 0, 64, 0,
                                                    0,  0, 0,    0,    1, 0, 0, 0,  1};
        received = std::min(buffer.size(), sizeof device);
        std::memcpy(buffer.data(), device, received);
        return Status::Success;
    }
    if (type == usb::configurationDescriptorType) {
        // Copies no more than the caller has room for. A nine-byte read still carries the total
        // length field, from which a caller can size the full read.
        received = std::min(buffer.size(), m_configuration.size());
        std::memcpy(buffer.data(), m_configuration.data(), received);
        return Status::Success;
    }
    return Status::Stalled;
}

Status CSimulatedBus::selectConfiguration(std::span<const std::uint8_t> configuration,
                                          const std::vector<InterfaceChoice>& interfaces,
                                          std::vector<InterfaceInfo>& result)
{
    const std::lock_guard lock(m_mutex);
    result.clear();
    if (!m_connected)
        return Status::DeviceNotConnected;
    // An empty span leaves the device unconfigured.
    m_counters.configured = !configuration.empty();
    for (const InterfaceChoice& choice : interfaces) {
        InterfaceInfo info;
        info.number = choice.number;
        info.alternateSetting = choice.alternateSetting;
        // An entry is returned even when describeInterface fails, but no handle is assigned to it
        // here. On success interface 0 gets 0x100 and interface 1 gets 0x101.
        if (usb::describeInterface(configuration, choice, info))
            info.handle = 0x100u + choice.number;
        result.push_back(std::move(info));
    }
    return Status::Success;
}

// Pending is returned even when the callback has already run inside this call, so the caller must
// be ready for done before the return. DeviceNotConnected means done will not be called. data is
// kept as a bare pointer and must stay valid until done runs.
Status CSimulatedBus::submitBulk(PipeHandle pipe, std::uint8_t* data, std::size_t length, TransferDone done)
{
    Completions completions;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_connected)
            return Status::DeviceNotConnected;
        // Bit 0x80 of the pipe handle marks the inbound direction, as in a USB endpoint address.
        if ((pipe & 0x80) != 0) {
            ++m_counters.inTransfers;
            m_counters.maxInLength = std::max(m_counters.maxInLength, length);
            m_pendingIn.push_back({data, length, std::move(done)});
            serveIn(completions);
        } else {
            ++m_counters.outTransfers;
            m_counters.maxOutLength = std::max(m_counters.maxOutLength, length);
            if (m_holdWrites)
                m_pendingOut.push_back({data, length, std::move(done)});
            else
                takeOut({data, length, std::move(done)}, completions);
        }
    }
    run(completions);
    return Status::Pending;
}

Status CSimulatedBus::abortPipe(PipeHandle pipe)
{
    Completions completions;
    {
        const std::lock_guard lock(m_mutex);
        ++m_counters.aborts;
        if (!m_connected)
            return Status::DeviceNotConnected;
        auto& pending = (pipe & 0x80) != 0 ? m_pendingIn : m_pendingOut;
        for (InTransfer& transfer : pending)
            completions.push_back({std::move(transfer.done), Outcome{Status::Cancelled, 0}});
        pending.clear();
    }
    run(completions);
    return Status::Success;
}

Status CSimulatedBus::resetPipe(PipeHandle pipe)
{
    const std::lock_guard lock(m_mutex);
    ++m_counters.pipeResets;
    if (!m_connected)
        return Status::DeviceNotConnected;
    // Returns before the halt flags are touched, so a halted pipe keeps failing with Stalled after
    // a failed reset.
    if (m_failPipeResets)
        return Status::IoError;
    if ((pipe & 0x80) != 0)
        m_inHalted = false;
    else
        m_outHalted = false;
    return Status::Success;
}

Status CSimulatedBus::getPortStatus(std::uint32_t& status)
{
    const std::lock_guard lock(m_mutex);
    status = m_portStatus;
    return Status::Success;
}

Status CSimulatedBus::resetPort()
{
    const std::lock_guard lock(m_mutex);
    ++m_counters.portResets;
    // A reset restores a status changed by setPortStatus, but not one cleared by disconnect.
    if (m_connected)
        m_portStatus = usb::portEnabled | usb::portConnected;
    return Status::Success;
}

Status CSimulatedBus::lowerPnp(PnpMinor minor, DeviceCapabilities* capabilities)
{
    const std::lock_guard lock(m_mutex);
    // The failure is used once: after failNext(StartDevice, IoError) the first StartDevice fails
    // and the second succeeds.
    if (minor == m_failMinor) {
        m_failMinor = PnpMinor::Other;
        return m_failStatus;
    }
    if (minor == PnpMinor::QueryCapabilities && capabilities != nullptr) {
        capabilities->systemWake = SystemPowerState::Sleeping3;
        capabilities->deviceWake = DevicePowerState::D2;
        capabilities->deviceState = {
            DevicePowerState::Unspecified, DevicePowerState::D0, DevicePowerState::D2, DevicePowerState::D2,
            DevicePowerState::D2,          DevicePowerState::D3, DevicePowerState::D3};
    }
    return Status::Success;
}

Status CSimulatedBus::lowerPower(const CRequest&)
{
    return Status::Success;
}

void CSimulatedBus::lowerWaitWake(const RequestPtr& request, std::function<void(Status)> done)
{
    {
        const std::lock_guard lock(m_mutex);
        m_waitWake = request;
        m_waitWakeDone = std::move(done);
    }
    // The routine captures this, so the bus must outlive it. It takes m_mutex, while wake locks
    // the request with m_mutex already held; the two orders do not collide because cancel runs the
    // routine with the request's lock released.
    request->setCancelRoutine([this] {
        std::function<void(Status)> cancelled;
        {
            const std::lock_guard lock(m_mutex);
            m_waitWake.reset();
            cancelled = std::move(m_waitWakeDone);
        }
        if (cancelled)
            cancelled(Status::Cancelled);
    });
}

Status CSimulatedBus::lowerOther(const CRequest&)
{
    return Status::Success;
}

} // namespace serlane
