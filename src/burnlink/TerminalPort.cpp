/*
 * Drives a terminal device in raw 8N1 mode through the kernel's termios2 interface. Opening locks
 * and configures the descriptor first and stores it in m_fd last, so a failed open leaves the port
 * closed. Reads and writes try the non-blocking descriptor at once and enter the platform's wait
 * only when it is not ready. The speed kept in m_baud sets how long a write may take, and
 * m_lineErrors is the baseline for noticing new line errors.
 */
#include "burnlink/TerminalPort.h"

#include "burnlink/PortDirectory.h"
#include "platform/Wait.h"

#include <QSocketNotifier>

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <cerrno>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <unistd.h>

// <termios.h> and the kernel's termbits cannot be included together; the
// kernel's interface is needed for line speeds that have no B constant.
extern "C" int ioctl(int fd, unsigned long request, ...);

namespace burnlink {

namespace {

bool getLine(int fd, termios2& t)
{
    return ioctl(fd, TCGETS2, &t) == 0;
}

bool setLine(int fd, const termios2& t)
{
    return ioctl(fd, TCSETS2, &t) == 0;
}

// BOTHER, set for output and through IBSHIFT for input, makes the kernel take the plain number in
// c_ospeed and c_ispeed, so a rate without a B constant works too.
void setSpeed(termios2& t, int baud)
{
    t.c_cflag &= ~CBAUD;
    t.c_cflag |= BOTHER;
    t.c_cflag &= ~(CBAUD << IBSHIFT);
    t.c_cflag |= BOTHER << IBSHIFT;
    t.c_ispeed = static_cast<speed_t>(baud);
    t.c_ospeed = static_cast<speed_t>(baud);
}

// Adds up the driver's running totals; a single value means nothing, only a change between two
// calls does.
int lineErrorCount(int fd)
{
    serial_icounter_struct counts{};
    if (ioctl(fd, TIOCGICOUNT, &counts) != 0)
        return 0; // a pseudo-terminal keeps no counts
    return counts.frame + counts.overrun + counts.parity + counts.brk + counts.buf_overrun;
}

} // namespace

CTerminalPort::CTerminalPort() = default;

CTerminalPort::~CTerminalPort()
{
    close();
}

OpenFailure CTerminalPort::open(int number, int baud)
{
    // A number without a device still closes the port that was open, just as openDevice does
    // before it tries a new one.
    const QString path = devicePathOfPort(number);
    if (path.isEmpty()) {
        close();
        return OpenFailure::CannotOpen;
    }
    return openDevice(path, baud);
}

OpenFailure CTerminalPort::openDevice(const QString& path, int baud)
{
    close();
    // O_NONBLOCK keeps the open from waiting for a carrier and lets read and write return at once;
    // O_NOCTTY keeps the device from becoming the controlling terminal.
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return OpenFailure::CannotOpen;
    // Exclusive mode does not stop root; the lock does.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return OpenFailure::CannotOpen;
    }
    ioctl(fd, TIOCEXCL);
    termios2 t{};
    if (!getLine(fd, t)) {
        ::close(fd);
        return OpenFailure::CannotReadSettings;
    }
    // The data is binary: no byte may be translated, dropped or taken as flow control.
    t.c_iflag &= ~(IGNBRK | BRKINT | ICRNL | INLCR | IGNCR | ISTRIP | IXON | IXOFF | IXANY | PARMRK);
    t.c_iflag |= INPCK;
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    t.c_cflag |= CS8 | CREAD | CLOCAL;
    // With at least one byte required, an idle line gives EAGAIN rather than 0, which read() takes
    // for a hang-up.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    setSpeed(t, baud);
    if (!setLine(fd, t)) {
        ::close(fd);
        return OpenFailure::CannotChangeSettings;
    }
    // A pseudo-terminal refuses modem lines with ENOTTY; a real port raises them.
    int lines = 0x002 | 0x004; // DTR and RTS
    ioctl(fd, TIOCMBIS, &lines);
    // Bytes that nobody read survive a close.
    ioctl(fd, TCFLSH, TCIOFLUSH);
    m_fd = fd;
    m_baud = baud;
    // Errors counted before this open must not show up in takeLineError.
    m_lineErrors = lineErrorCount(fd);
    m_readNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    // Enabled only while read() waits; otherwise unread bytes would keep waking the event loop.
    m_readNotifier->setEnabled(false);
    return OpenFailure::None;
}

void CTerminalPort::close()
{
    // The notifier watches the descriptor, so it has to go before the descriptor is closed.
    m_readNotifier.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

OpenFailure CTerminalPort::setBaudRate(int baud)
{
    termios2 t{};
    if (m_fd < 0 || !getLine(m_fd, t))
        return OpenFailure::CannotReadSettings;
    setSpeed(t, baud);
    if (!setLine(m_fd, t))
        return OpenFailure::CannotChangeSettings;
    // Stored only after the change succeeded, because write() works out its time limit from it.
    m_baud = baud;
    return OpenFailure::None;
}

bool CTerminalPort::write(const QByteArray& bytes)
{
    if (m_fd < 0)
        return false;
    qsizetype done = 0;
    bool failed = false;
    // Returns true when there is nothing left to wait for, on success and on failure alike; done
    // keeps the progress between tries.
    auto attempt = [&] {
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (n > 0) {
                done += n;
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                return false;
            failed = true;
            return true;
        }
        return true;
    };
    // Time for the bytes on the line, twice over, and a second for the driver.
    const auto allowance =
        platform::Millis(std::int64_t(bytes.size()) * 10 * 1000 * 2 / std::max(1, m_baud) + 1000);
    // A byte takes ten bits on the line, so 960 bytes at 9600 baud get 2 * 1000 + 1000 = 3000 ms.
    if (!attempt())
        platform::waitUntil(attempt, allowance, {platform::Millis(2)});
    return !failed && done == bytes.size();
}

PortStatus CTerminalPort::read(QByteArray& into, int count, platform::Millis timeout)
{
    if (m_fd < 0)
        return PortStatus::Error;
    PortStatus status = PortStatus::Timeout;
    auto attempt = [&] {
        char buffer[4096];
        const ssize_t n = ::read(m_fd, buffer, std::size_t(std::min<int>(count, int(sizeof buffer))));
        if (n > 0) {
            into.append(buffer, n);
            status = PortStatus::Ok;
            return true;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return false;
        status = PortStatus::Error; // hung up or failed
        return true;
    };
    if (attempt())
        return status;
    m_readNotifier->setEnabled(true);
    platform::waitUntil(attempt, timeout);
    // Events handled during the wait may have closed the port and deleted the notifier.
    if (m_readNotifier)
        m_readNotifier->setEnabled(false);
    return status;
}

bool CTerminalPort::takeLineError()
{
    if (m_fd < 0)
        return false;
    const int now = lineErrorCount(m_fd);
    const bool changed = now != m_lineErrors;
    // Moving the baseline here is what makes each change count once.
    m_lineErrors = now;
    return changed;
}

void CTerminalPort::purge()
{
    if (m_fd >= 0)
        ioctl(m_fd, TCFLSH, TCIOFLUSH);
}

} // namespace burnlink
