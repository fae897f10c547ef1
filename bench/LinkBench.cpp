// How much the device link adds to the time on the wire.
//
//   serial: reads of one parameter over a pseudo-terminal whose device side
//           sends at 38400 baud, against the pure wire time of the bytes
//   tcp:    reads and writes over loopback against a bare blocking socket
//           exchanging the same bytes (the write's 10 ms gap taken off)
//
// Prints one line per figure with the ratio and its limit; exits 1 when a
// ratio is over its limit.
#include "link/SWMBus.h"
#include "platform/Clock.h"
#include "platform/PortDirectory.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

const QByteArray kReadZero = QByteArray::fromHex("015170C2024005 03CE04FFFF");
const QByteArray kAnswer = QByteArray::fromHex("017051C20240403F3F038704");
const QByteArray kAck = QByteArray::fromHex("017051C20206038F04");
constexpr int kRounds = 200;

// Reads one frame ending in EOT FF FF (or, for the device side, EOT) from a
// blocking descriptor; false when it closed.
bool readFrame(int fd, QByteArray& frame, Clock::time_point* firstByte = nullptr)
{
    frame.clear();
    char c = 0;
    while (::read(fd, &c, 1) == 1) {
        if (frame.isEmpty() && firstByte != nullptr)
            *firstByte = Clock::now();
        frame.append(c);
        if (frame.endsWith(QByteArray("\x04\xFF\xFF", 3)))
            return true;
    }
    return false;
}

// The device side of a line at `baud`: a request takes its wire time to
// arrive, and the answer leaves one byte time after another.
void pacedDevice(int master, int baud, std::atomic<bool>& stop)
{
    const auto byteTime = std::chrono::nanoseconds(10'000'000'000LL / baud);
    QByteArray frame;
    Clock::time_point first;
    while (!stop) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        if (!readFrame(master, frame, &first))
            return;
        // A byte has arrived when its last bit has.
        auto t = first + byteTime * (frame.size() + 1);
        for (const char c : kAnswer) {
            std::this_thread::sleep_until(t);
            (void)::write(master, &c, 1);
            t += byteTime;
        }
    }
}

int serialBench()
{
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return 1;
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    platform::publishComPort(1, QString::fromLocal8Bit(name));
    std::atomic<bool> stop{false};
    std::thread device(pacedDevice, master, 38400, std::ref(stop));

    devlink::CConnection c;
    c.comPort = 1;
    devlink::CSWMBus bus(c);
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    // Open asks for 2 and 6, which this device does not know; the port stays open.
    bus.Open(type, serial);
    int failures = 0;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i)
        failures += devlink::ok(bus.ReadValue(0, false)) ? 0 : 1;
    const double measured = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    device.join();
    const double wire = kRounds * (kReadZero.size() + kAnswer.size()) * 10.0 / 38400;
    const double ratio = measured / wire;
    std::fflush(stdout);
    std::printf("serial read at 38400 baud: %.3f ms per read, wire %.3f ms, ratio %.3f (limit 1.10)%s\n",
                measured * 1000 / kRounds, wire * 1000 / kRounds, ratio, failures ? " FAILED READS" : "");
    ::close(slave);
    ::close(master);
    return ratio <= 1.10 && failures == 0 ? 0 : 1;
}

// The middle of the times: one exchange disturbed by the machine's other
// work does not move it.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

// The system clock, adding up how long sleeps took. Only the bus lock and
// the write gap sleep on the clock; waits sleep in the event loop.
class GapClock final : public platform::IClock
{
public:
    [[nodiscard]] platform::TimePoint now() const override { return m_system.now(); }
    [[nodiscard]] QDateTime localNow() const override { return m_system.localNow(); }
    void sleepFor(platform::Millis d) override
    {
        const auto start = Clock::now();
        m_system.sleepFor(d);
        slept += Clock::now() - start;
    }
    std::chrono::duration<double> slept{0};

private:
    platform::SystemClock m_system;
};

// A device on loopback that answers at once: reads with the value, writes
// (frame and poll) with the acknowledgement.
void tcpDevice(int listener, std::atomic<bool>& stop)
{
    while (!stop) {
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(listener, nullptr, nullptr);
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        QByteArray frame;
        while (readFrame(fd, frame)) {
            if (frame == kReadZero)
                (void)::send(fd, kAnswer.constData(), kAnswer.size(), 0);
            else if (frame.size() == 7) // the poll behind a write
                (void)::send(fd, kAck.constData(), kAck.size(), 0);
        }
        ::close(fd);
    }
}

// `idle`: how long the line rests before each exchange (not counted), so that
// a write is compared with an exchange after the same rest as its gap.
double bareExchange(quint16 port, const QByteArray& request, int answerSize, std::chrono::milliseconds idle)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1.0;
    }
    char buffer[64];
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        if (idle.count() > 0)
            std::this_thread::sleep_for(idle);
        const auto start = Clock::now();
        (void)::send(fd, request.constData(), request.size(), 0);
        int got = 0;
        while (got < answerSize) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            got += static_cast<int>(n);
        }
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    ::close(fd);
    return median(times);
}

int tcpBench()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener, 4) != 0) {
        std::printf("tcp: no loopback socket to listen on\n");
        ::close(listener);
        return 1;
    }
    socklen_t len = sizeof a;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    const quint16 port = ntohs(a.sin_port);
    std::atomic<bool> stop{false};
    std::thread device(tcpDevice, listener, std::ref(stop));

    const QByteArray write =
        QByteArray::fromHex("015170C2024031 03FA04FFFF") + QByteArray::fromHex("015170C204FFFF");
    const double bareRead = bareExchange(port, kReadZero, kAnswer.size(), 0ms);
    const double bareWrite = bareExchange(port, write, kAck.size(), 10ms);

    devlink::CConnection c;
    c.interfaceKind = 1;
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.tcpPort = port;
    auto bus = std::make_unique<devlink::CSWMBus>(c);
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    bus->Open(type, serial); // the device does not know 2 and 6; the socket stays
    int failures = 0;
    std::vector<double> reads;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = Clock::now();
        failures += devlink::ok(bus->ReadValue(0, false)) ? 0 : 1;
        reads.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    const double read = median(reads);
    GapClock gapClock;
    platform::ScopedClock scopedClock(gapClock);
    std::vector<double> writes;
    for (int i = 0; i < kRounds; ++i) {
        const auto slept = gapClock.slept;
        const auto start = Clock::now();
        failures += devlink::ok(bus->WriteValue(0, 1)) ? 0 : 1;
        // The gap is a sleep of at least 10 ms on the clock; the time it really
        // slept belongs to the gap, not to the exchange.
        writes.push_back(std::chrono::duration<double>(Clock::now() - start).count() -
                         (gapClock.slept - slept).count());
    }
    const double written = median(writes);
    bus.reset();
    stop = true;
    device.join();
    ::close(listener);

    const double readRatio = read / bareRead;
    const double writeRatio = written / bareWrite;
    std::printf("tcp read (median): %.1f us, bare %.1f us, ratio %.2f (limit 2)\n", read * 1e6,
                bareRead * 1e6, readRatio);
    std::printf("tcp write without the 10 ms gap (median): %.1f us, bare %.1f us, ratio %.2f (limit 2)%s\n",
                written * 1e6, bareWrite * 1e6, writeRatio, failures ? " FAILED CALLS" : "");
    // A bare exchange that could not connect leaves no figure to compare with.
    const bool measured = bareRead > 0 && bareWrite > 0;
    return measured && readRatio <= 2 && writeRatio <= 2 && failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir ports;
    qputenv("QOR_PORTS_DIR", ports.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    const int serial = serialBench();
    const int tcp = tcpBench();
    std::fflush(stdout);
    return serial | tcp;
}
