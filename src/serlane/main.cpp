// serlane: presents a USB device's bulk interface as a serial port.
//
//   serlane --vendor VID --product PID        serve the device with these ids
//   serlane --simulate echo|silent|source|relay [--relay PATH]  serve a device in software; its
//                                             commands come on standard input
//
// The port is published in the port directory under the "PortName" setting
// and removed on unplug and on exit (SIGINT, SIGTERM, or "quit").

#include "serlane/LibusbBus.h"
#include "serlane/PnpManager.h"
#include "serlane/PortDirectory.h"
#include "serlane/PortNameSetting.h"
#include "serlane/SimulatedHost.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <condition_variable>
#include <csignal>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

using namespace serlane;

// Keeps lines whole when the main thread, the command thread and the callbacks given to the
// directory and the manager print at the same time.
std::mutex g_outputLock;

void say(const std::string& line)
{
    const std::lock_guard lock(g_outputLock);
    std::cout << line << std::endl;
}

std::optional<std::uint16_t> usbId(const QString& text)
{
    bool ok = false;
    // The text is read as hexadecimal: "10" gives 16, while "12345" exceeds 0xFFFF and is refused.
    // Empty text fails the conversion, which is how main notices a missing option.
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// Serves both the --simulate option and the commands on standard input, so a behaviour has the
// same name in both places.
std::optional<CSimulatedBus::Behaviour> behaviourNamed(const std::string& name)
{
    if (name == "echo")
        return CSimulatedBus::Behaviour::Echo;
    if (name == "silent")
        return CSimulatedBus::Behaviour::Silent;
    if (name == "source")
        return CSimulatedBus::Behaviour::Source;
    if (name == "relay")
        return CSimulatedBus::Behaviour::Relay;
    return std::nullopt;
}

// A one-way flag that lets other threads end the wait in main. Once raised it stays raised, so a
// raise that comes before wait is not lost and a second one changes nothing.
class QuitFlag
{
public:
    void raise()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_raised = true;
        }
        m_changed.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_raised; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_raised = false;
};

// Commands of the simulated device, one a line.
void simulatorCommands(CSimulatedHost& host, QuitFlag& quit)
{
    std::string line;
    // End of input ends only this loop and does not raise the flag, so the service keeps running
    // without a terminal until a signal arrives.
    while (std::getline(std::cin, line)) {
        // Fetched anew for each line because plug and unplug replace the device. The shared
        // pointer keeps it alive until the command is finished; it is null while nothing is
        // plugged in.
        const auto device = host.device();
        if (line == "quit") {
            quit.raise();
            return;
        }
        // The stall and behaviour commands need a device. While it is unplugged they fall through
        // to the last branch and are answered as unknown.
        if (line == "unplug")
            host.unplug();
        else if (line == "plug")
            host.plug();
        else if (line == "stall-in" && device)
            device->stall(CSimulatedBus::inEndpoint);
        else if (line == "stall-out" && device)
            device->stall(CSimulatedBus::outEndpoint);
        else if (auto behaviour = behaviourNamed(line); behaviour && device)
            device->setBehaviour(*behaviour);
        else
            say("unknown command: " + line);
        // Printed after the command has returned, so whoever drives the input can wait for this
        // line before sending the next one. Unknown commands get it too; quit does not.
        say("done " + line);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Signals are taken by one thread; the others never see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the signal mask of the thread that creates them, so the block must be in
    // place before any thread is started. sigwait below also needs both signals blocked, or their
    // default action could end the process without a shutdown.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a pipe or socket whose other end has closed then returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("serlane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NEREVO_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Presents a USB device's bulk interface as a serial port, named by the key PortName "
                       "of %1 (for example PortName=COM100).")
            .arg(QString::fromStdString(CPortNameSetting::fileName())));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption vendor(QStringLiteral("vendor"), QStringLiteral("USB vendor id (hex)."),
                                    QStringLiteral("id"));
    const QCommandLineOption product(QStringLiteral("product"), QStringLiteral("USB product id (hex)."),
                                     QStringLiteral("id"));
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        QStringLiteral("Serve a simulated device: echo, silent, source or relay."),
        QStringLiteral("behaviour"));
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Write the simulated device's transfers to a file."),
                                   QStringLiteral("file"));
    const QCommandLineOption wakeup(QStringLiteral("remote-wakeup"),
                                    QStringLiteral("The simulated device declares remote wakeup."));
    const QCommandLineOption relay(
        QStringLiteral("relay"),
        QStringLiteral("The terminal a relaying simulated device passes its data to."),
        QStringLiteral("path"));
    parser.addOptions({vendor, product, simulate, trace, wakeup, relay});
    // For --help, --version and unknown options this call prints its text and exits the process,
    // so the code below sees only options that parsed.
    parser.process(app);

    std::unique_ptr<IUsbHost> host;
    // A non-owning pointer to the same object as host, kept because IUsbHost has no plug, unplug
    // or device. It stays null for a real device, and then no command thread is started.
    CSimulatedHost* simulated = nullptr;
    if (parser.isSet(simulate)) {
        const auto behaviour = behaviourNamed(parser.value(simulate).toStdString());
        if (!behaviour) {
            std::cerr << "serlane: unknown behaviour " << parser.value(simulate).toStdString() << '\n';
            // Exit code 2 stands for wrong arguments, 1 for a manager that could not start.
            return 2;
        }
        CSimulatedBus::Options options;
        options.behaviour = *behaviour;
        options.remoteWakeup = parser.isSet(wakeup);
        options.tracePath = parser.value(trace).toStdString();
        // The device counts as plugged in from the beginning, so starting the host reports its
        // arrival without a plug command.
        auto made = std::make_unique<CSimulatedHost>(options, true, parser.value(relay).toStdString());
        simulated = made.get();
        host = std::move(made);
    } else {
        // Both ids are required: an option that was not given yields empty text and therefore no
        // value.
        const auto vid = usbId(parser.value(vendor));
        const auto pid = usbId(parser.value(product));
        if (!vid || !pid) {
            std::cerr << "serlane: give the device's --vendor and --product ids (hex), or --simulate\n";
            return 2;
        }
        host = std::make_unique<CLibusbHost>(*vid, *pid);
    }

    CSystemDriverClock clock;
    CPortDirectory directory(say);
    QuitFlag quit;
    {
        // The inner block destroys the manager before "stopped" is printed, while the host,
        // directory and clock it was given still exist.
        CPnpManager manager(*host, directory, clock, [](const std::string& line) { say(line); });
        if (manager.start() != Status::Success) {
            std::cerr << "serlane: no USB access\n";
            return 1;
        }
        // Either signal leads to the same orderly shutdown as the quit command. The thread is
        // detached because it would stay blocked in sigwait after a quit command, and joining it
        // would hang the exit.
        std::thread signalWaiter([&] {
            int caught = 0;
            sigwait(&signals, &caught);
            quit.raise();
        });
        signalWaiter.detach();
        if (simulated != nullptr) {
            // Detached for a like reason: after a signal it may still be blocked reading standard
            // input.
            std::thread commands([&] { simulatorCommands(*simulated, quit); });
            commands.detach();
        }
        say("ready");
        // The main thread sleeps here for the whole service; no Qt event loop is run. The shutdown
        // then happens on this thread, not on the one that raised the flag.
        quit.wait();
        manager.shutdown();
    }
    say("stopped");
    return 0;
}
