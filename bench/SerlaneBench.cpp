// What the USB serial port reaches with the real clock, in-process:
//
//   receive: an endless source device; bytes per second taken by reads from
//            the driver, and by an application reading the published
//            terminal, against the limit of one 1024-byte transfer per
//            10 ms turn (limit: at least 90 % of it)
//   idle:    processor time of an open port whose device sends nothing, with
//            an application holding the terminal open (limit: under 1 % of
//            a core); the same for a port that nobody has open
//
// Prints one line per figure with its limit; exits 1 when one misses it.
#include "serlane/PnpManager.h"
#include "serlane/PortDevice.h"
#include "serlane/PortDirectory.h"
#include "serlane/PortNameSetting.h"
#include "serlane/SimulatedHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

using namespace serlane;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr double turnLimit = 1024.0 / 0.010; // bytes per second
constexpr auto measureFor = 4s;

// The driver alone: the device object is never published.
class Unpublished final : public IObjectDirectory
{
public:
    Status createDevice(const std::string&) override { return Status::Success; }
    void deleteDevice(const std::string&) override {}
    Status createLink(const std::string&, const std::string&, CPortDevice&) override
    {
        return Status::Success;
    }
    bool isStaleOwnLink(const std::string&) override { return false; }
    Status deleteLink(const std::string&) override { return Status::Success; }
    void serialCommAdd(const std::string&) override {}
    void serialCommRemove(const std::string&) override {}
};

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Status send(CPortDevice& device, const RequestPtr& request)
{
    device.dispatch(request);
    return request->waitForCompletion();
}

// Reads of 4096 bytes back to back from the driver; bytes per second.
double driverReceive()
{
    CSimulatedBus bus({CSimulatedBus::Behaviour::Source, false, {}});
    Unpublished objects;
    CPowerManager power;
    CSystemDriverClock clock;
    std::unique_ptr<CPortDevice> device;
    power.setDispatch([&device](const RequestPtr& request) { device->dispatch(request); });
    const CPortDevice::Environment environment{bus, objects, power, clock, [](std::string& name) {
                                                   name = "COM5";
                                                   return Status::Success;
                                               }};
    if (CPortDevice::add(environment, device) != Status::Success ||
        send(*device, CRequest::pnp(PnpMinor::StartDevice)) != Status::Success ||
        send(*device, CRequest::create(RequestKind::Create)) != Status::Success)
        return 0;

    // The first full read starts the count, so that the start-up is not in it.
    send(*device, CRequest::read(CReceiver::maxReadLength));
    std::size_t received = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < measureFor) {
        auto read = CRequest::read(CReceiver::maxReadLength);
        if (!succeeded(send(*device, read)))
            return 0;
        received += read->information();
    }
    const std::chrono::duration<double> took = Clock::now() - start;
    send(*device, CRequest::create(RequestKind::Close));
    send(*device, CRequest::pnp(PnpMinor::SurpriseRemoval));
    send(*device, CRequest::pnp(PnpMinor::RemoveDevice));
    return static_cast<double>(received) / took.count();
}

// The program's port over the given device behaviour, published in the port
// directory as COM5.
class PublishedPort
{
public:
    explicit PublishedPort(CSimulatedBus::Behaviour behaviour)
        : m_host({behaviour, false, {}}), m_manager(m_host, m_directory, m_clock, [](const std::string&) {})
    {
        m_manager.start();
    }

    // Opens the application's end as a raw terminal once the port is
    // published; -1 on failure.
    static int openTerminal()
    {
        const QByteArray path = QDir(CPortDirectory::folder()).filePath(QStringLiteral("COM5")).toLocal8Bit();
        const auto giveUp = Clock::now() + 10s;
        while (::access(path.constData(), F_OK) != 0 && Clock::now() < giveUp)
            std::this_thread::sleep_for(10ms);
        const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY);
        if (fd < 0)
            return -1;
        termios raw{};
        tcgetattr(fd, &raw);
        cfmakeraw(&raw);
        tcsetattr(fd, TCSANOW, &raw);
        return fd;
    }

private:
    CSimulatedHost m_host;
    CPortDirectory m_directory;
    CSystemDriverClock m_clock;
    CPnpManager m_manager;
};

// An application reading the published terminal; bytes per second.
double terminalReceive()
{
    const PublishedPort port(CSimulatedBus::Behaviour::Source);
    const int fd = PublishedPort::openTerminal();
    if (fd < 0)
        return 0;
    std::vector<char> chunk(65536);
    // Wait for the first bytes, so that the open is not in the count.
    if (::read(fd, chunk.data(), chunk.size()) <= 0) {
        ::close(fd);
        return 0;
    }
    std::size_t received = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < measureFor) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got <= 0)
            break;
        received += static_cast<std::size_t>(got);
    }
    const std::chrono::duration<double> took = Clock::now() - start;
    ::close(fd);
    return static_cast<double>(received) / took.count();
}

// Processor share of one core while a silent port sits there.
double idleShare(bool applicationHasItOpen)
{
    const PublishedPort port(CSimulatedBus::Behaviour::Silent);
    int fd = -1;
    if (applicationHasItOpen) {
        fd = PublishedPort::openTerminal();
        if (fd < 0)
            return 1;
    }
    std::this_thread::sleep_for(500ms); // let the open settle
    const double cpuBefore = processSeconds();
    const auto start = Clock::now();
    std::this_thread::sleep_for(measureFor);
    const double cpu = processSeconds() - cpuBefore;
    const std::chrono::duration<double> took = Clock::now() - start;
    if (fd >= 0)
        ::close(fd);
    return cpu / took.count();
}

bool report(const char* what, double value, double limit, bool atLeast, const char* unit, double scale)
{
    const bool ok = atLeast ? value >= limit : value < limit;
    std::printf("%s: %.2f %s (%s %.2f)%s\n", what, value * scale, unit, atLeast ? "at least" : "under",
                limit * scale, ok ? "" : " MISSED");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    qputenv("QOR_PORTS_DIR", QDir(root.path()).filePath(QStringLiteral("ports")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(root.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    QCoreApplication app(argc, argv);
    QSettings(QStringLiteral("Qor"), QStringLiteral("Serlane"))
        .setValue(QLatin1String(CPortNameSetting::key), QStringLiteral("COM5"));

    bool ok = true;
    const double driver = driverReceive();
    ok &= report("receive, reads from the driver", driver / turnLimit, 0.9, true, "% of 1024 bytes per 10 ms",
                 100);
    std::printf("    %.0f bytes/s\n", driver);
    const double terminal = terminalReceive();
    ok &= report("receive, application on the terminal", terminal / turnLimit, 0.9, true,
                 "% of 1024 bytes per 10 ms", 100);
    std::printf("    %.0f bytes/s\n", terminal);
    ok &= report("idle, port open, device silent", idleShare(true), 0.01, false, "% of a core", 100);
    ok &= report("idle, port closed", idleShare(false), 0.01, false, "% of a core", 100);
    std::fflush(stdout);
    return ok ? 0 : 1;
}
