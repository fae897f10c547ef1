#include "serlane/PtyPort.h"

#include "serlane/SerialIoctl.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace serlane {

namespace {

constexpr int closedPollMs = 20; // how often a closed port looks for an opener
constexpr std::size_t chunkSize = 4096;

std::vector<std::uint8_t> u32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

} // namespace

CPtyPort::CPtyPort()
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (master < 0)
        return;
    if (grantpt(master) != 0 || unlockpt(master) != 0) {
        ::close(master);
        return;
    }
    std::array<char, 128> name{};
    if (ptsname_r(master, name.data(), name.size()) != 0) {
        ::close(master);
        return;
    }
    termios raw{};
    if (tcgetattr(master, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(master, TCSANOW, &raw);
    }
    // Packet mode tells the master about flushes on the application's side.
    int packet = 1;
    ioctl(master, TIOCPKT, &packet);
    m_master = master;
    m_slavePath = name.data();
    m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

CPtyPort::~CPtyPort()
{
    stop();
    if (m_master >= 0)
        ::close(m_master);
    if (m_wake >= 0)
        ::close(m_wake);
}

void CPtyPort::serve(Dispatch dispatch)
{
    if (!isOpen() || m_watcher.joinable())
        return;
    m_dispatch = std::move(dispatch);
    m_watcher = std::thread([this] { watch(); });
}

void CPtyPort::stop()
{
    if (m_stopping.exchange(true))
        return;
    const std::uint64_t one = 1;
    if (m_wake >= 0 && ::write(m_wake, &one, sizeof one) < 0) {
        // The eventfd cannot be full; nothing to do.
    }
    if (m_watcher.joinable())
        m_watcher.join();
}

RequestPtr CPtyPort::call(const RequestPtr& request)
{
    m_dispatch(request);
    request->waitForCompletion();
    return request;
}

void CPtyPort::watch()
{
    std::array<std::uint8_t, chunkSize + 1> packet{};
    while (!m_stopping.load()) {
        std::array<pollfd, 2> fds{{{m_master, POLLIN, 0}, {m_wake, POLLIN, 0}}};
        const bool open = m_sessionOpen.load();
        // While nobody has the terminal open the master reports a hang-up
        // at once, so a closed port looks again only now and then.
        const int ready = poll(open ? fds.data() : fds.data() + 1, open ? 2 : 1, open ? -1 : closedPollMs);
        if (ready < 0 && errno != EINTR)
            break;
        if (m_stopping.load())
            break;
        if (!open) {
            pollfd probe{m_master, POLLIN, 0};
            if (poll(&probe, 1, 0) >= 0 && (probe.revents & POLLHUP) == 0)
                openSession();
            continue;
        }
        const short events = fds[0].revents;
        if ((events & POLLIN) != 0) {
            const ssize_t got = ::read(m_master, packet.data(), packet.size());
            if (got > 1 && packet[0] == TIOCPKT_DATA) {
                forwardWrite(packet.data() + 1, static_cast<std::size_t>(got - 1));
                continue;
            }
            if (got == 1 && packet[0] != TIOCPKT_DATA) {
                if ((packet[0] & TIOCPKT_FLUSHREAD) != 0)
                    purge(serial::purgeRxAbort | serial::purgeRxClear);
                if ((packet[0] & TIOCPKT_FLUSHWRITE) != 0)
                    purge(serial::purgeTxAbort | serial::purgeTxClear);
                continue;
            }
            if (got < 0 && errno == EAGAIN)
                continue;
        }
        if ((events & (POLLHUP | POLLERR)) != 0 || (events & POLLIN) != 0)
            closeSession();
    }
    if (m_sessionOpen.load())
        closeSession();
}

bool CPtyPort::openSession()
{
    // Bytes left from an earlier application were flushed at its close;
    // what is queued now the new application has already written.
    if (call(CRequest::create(RequestKind::Create))->status() != Status::Success) {
        // The driver refused (the device is not started); the next look
        // tries again once the application has closed and reopened.
        return false;
    }
    m_sessionOpen.store(true);
    call(CRequest::control(SerialIoctl::SetWaitMask, u32(serial::evRxChar), 0));
    m_upstream = std::thread([this] { upstream(); });
    return true;
}

void CPtyPort::closeSession()
{
    m_sessionOpen.store(false);
    call(CRequest::create(RequestKind::Cleanup));
    // The close ends the receive thread, which cancels the pending wait.
    call(CRequest::create(RequestKind::Close));
    if (m_upstream.joinable())
        m_upstream.join();
    tcflush(m_master, TCIOFLUSH);
}

void CPtyPort::forwardWrite(const std::uint8_t* data, std::size_t length)
{
    call(CRequest::write(std::vector<std::uint8_t>(data, data + length)));
}

void CPtyPort::purge(std::uint32_t mask)
{
    call(CRequest::control(SerialIoctl::Purge, u32(mask), 0));
}

void CPtyPort::upstream()
{
    while (m_sessionOpen.load() && !m_stopping.load()) {
        const RequestPtr wait = call(CRequest::control(SerialIoctl::WaitOnMask, {}, serial::waitMaskSize));
        if (wait->status() != Status::Success)
            break;
        const RequestPtr status =
            call(CRequest::control(SerialIoctl::GetCommStatus, {}, serial::commStatusSize));
        std::uint32_t queued = 0;
        std::memcpy(&queued, status->buffer.data() + 8, sizeof queued);
        if (queued == 0)
            continue;
        // Ask for exactly what is queued: a longer read would wait out its time-out.
        const RequestPtr read = call(CRequest::read(std::min<std::uint32_t>(queued, chunkSize)));
        if (!succeeded(read->status()))
            break;
        if (!writeAll(read->buffer.data(), read->information()))
            break;
    }
}

bool CPtyPort::writeAll(const std::uint8_t* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t put = ::write(m_master, data, length);
        if (put > 0) {
            data += put;
            length -= static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // The application is not reading: wait for room, or for the end.
        std::array<pollfd, 2> fds{{{m_master, POLLOUT, 0}, {m_wake, POLLIN, 0}}};
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return false;
        if (m_stopping.load() || !m_sessionOpen.load())
            return false;
    }
    return true;
}

} // namespace serlane
