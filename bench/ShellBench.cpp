// Nerevo's start and its load: how soon the main window appears, what the
// program costs while it shows a connected start page (processor, memory and
// the requests it sends, with a device paced at its bus's speed and with one
// that answers at once), and the longest time its window goes without being
// able to paint while the device hangs.
//
// The first two run the real program under an X server of its own; the last
// runs the main window in this process against a simulator that stops
// answering without closing its link. Prints each figure with its limit and
// exits 1 when one is over.
#include "BenchSupport.h"

#include "support/Simulator.h"
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include "app/PageTable.h"
#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "shell/MainFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr double kStartLimitMs = 500;
constexpr double kCpuLimitPercent = 3;
constexpr double kMemoryLimitMb = 120;
constexpr double kRequestsLimit = 25;
constexpr double kPaintGapLimitMs = 100;

void saveConnection(const test::Simulator& sim)
{
    devlink::CConnectionArray list(platform::dataFolder());
    while (list.GetCount() > 0)
        list.RemoveAt(0);
    auto c = std::make_unique<devlink::CConnection>(sim.tcpConnection());
    c->name = QStringLiteral("Aquarium");
    c->deviceFamily = 8;
    list.Add(std::move(c));
    list.Save();
}

bool windowShown(const test::XServer& x)
{
    QProcess search;
    search.setProcessEnvironment(x.environment());
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"), QStringLiteral("^Nerevo$")});
    search.waitForFinished(5000);
    return search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty();
}

void end(QProcess& program)
{
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    program.waitForFinished(5000);
}

// Milliseconds from starting the program to its main window on the screen; median of five.
std::vector<double> startTimes(const test::XServer& x)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QProcess program;
        program.setProcessEnvironment(x.environment());
        QElapsedTimer clock;
        clock.start();
        program.start(test::TestEnvironment::program(QStringLiteral("nerevo")), {});
        while (!windowShown(x) && clock.elapsed() < 20000) {
        }
        times.push_back(static_cast<double>(clock.elapsed()));
        end(program);
    }
    std::sort(times.begin(), times.end());
    return times;
}

// The process's user and system time so far, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) /
           static_cast<double>(::sysconf(_SC_CLK_TCK));
}

struct Load
{
    double cpuPercent = 0;
    double memoryMb = 0;
    bool connected = false;
    double requestsPerSecond = 0;
};

// The program started with the connection's name, once its start page reads the clock.
Load connectedLoad(const test::XServer& x, const test::Simulator& sim)
{
    saveConnection(sim);
    QProcess program;
    program.setProcessEnvironment(x.environment());
    QElapsedTimer clock;
    clock.start();
    program.start(test::TestEnvironment::program(QStringLiteral("nerevo")), {QStringLiteral("Aquarium")});
    Load load;
    // Reading a whole Vantorix 4 at line speed takes a while.
    while (clock.elapsed() < 180000 && sim.trace().filter(QStringLiteral("R 906")).size() < 2)
        QThread::msleep(50);
    load.connected = sim.trace().filter(QStringLiteral("R 906")).size() >= 2;
    // The splash closes itself after ten seconds; the figure is of the page alone.
    const qint64 settled = clock.elapsed() + 2000;
    while (clock.elapsed() < std::max<qint64>(12000, settled))
        QThread::msleep(50);
    const double before = cpuSeconds(program.processId());
    const auto requests = static_cast<double>(sim.trace().size());
    constexpr double kSeconds = 10;
    QThread::msleep(static_cast<unsigned long>(kSeconds * 1000));
    load.cpuPercent = (cpuSeconds(program.processId()) - before) / kSeconds * 100.0;
    load.requestsPerSecond = (static_cast<double>(sim.trace().size()) - requests) / kSeconds;
    load.memoryMb = bench::residentMb(program.processId());
    end(program);
    return load;
}

// The longest gap between the turns of a 10 ms timer while the main window
// keeps a page open on a device that has stopped answering.
double longestPaintGapMs(test::Simulator& sim)
{
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scope(prompt);
    CNerevoApp app;
    RegisterPages(app.pages());
    app.setConnections(std::make_unique<devlink::CConnectionArray>(platform::dataFolder()));
    while (app.connections().GetCount() > 0)
        app.connections().RemoveAt(0);
    auto c = std::make_unique<devlink::CConnection>(sim.tcpConnection());
    c->name = QStringLiteral("Aquarium");
    c->deviceFamily = 8;
    app.connections().Add(std::move(c));
    CMainFrame frame(app);
    frame.show();
    frame.navigationBar()->Update();
    frame.navigationBar()->ActivateConnectionPage(QStringLiteral("Aquarium"));
    frame.updateCommands();
    frame.startTimer();
    frame.action(CMainFrame::Command::Connect)->trigger();

    QEventLoop loop;
    QTimer check;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&check, &QTimer::timeout, [&] {
        const QList<CQorDeviceDoc*> docs = app.GetAllDocuments();
        if (waited.elapsed() > 20000 || (!docs.isEmpty() && !docs.first()->views().isEmpty() &&
                                         docs.first()->views().first()->isLoaded()))
            loop.quit();
    });
    check.start(10);
    loop.exec();
    check.stop();

    sim.pause();
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    double longest = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        frame.update();
    });
    beat.start(10);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    beat.stop();
    sim.resume();
    return longest;
}

} // namespace

int main(int argc, char** argv)
{
    test::TestEnvironment environment;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    bool over = false;

    platform::setSetting(QStringLiteral("Settings"), QStringLiteral("Language"), 0);
    platform::setSetting(QStringLiteral("Tip"), QStringLiteral("StartUp"), 1);
    test::XServer x;
    if (!x.ready()) {
        std::printf("no X server: the program's figures are not measured\n");
        return 1;
    }
    const std::vector<double> starts = startTimes(x);
    const double start = starts[starts.size() / 2];
    over |= start > kStartLimitMs;
    std::printf("main window on the screen: median %.0f ms, slowest %.0f ms of 5 starts (limit %.0f ms)%s\n",
                start, starts.back(), kStartLimitMs, start > kStartLimitMs ? " OVER" : "");

    // The device answers at the pace of its 38400-baud bus, as it does behind
    // its network module; one of our own on the network answers at once. The
    // idle program costs the same little with either: the pages refresh at the
    // pace of the idle work, not at the pace of the device.
    test::Simulator sim(QStringLiteral("vantorix4"),
                        {QStringLiteral("--baud-pace"), QStringLiteral("38400")});
    test::Simulator unpaced(QStringLiteral("vantorix4"));
    for (const test::Simulator* s : {&sim, &unpaced}) {
        if (!s->ready()) {
            std::printf("qorsim did not start: %s\n", qPrintable(s->error()));
            return 1;
        }
    }
    const struct
    {
        const test::Simulator& device;
        const char* how;
    } devices[] = {{sim, "device paced at 38400 baud"}, {unpaced, "unpaced device over TCP"}};
    for (const auto& [device, how] : devices) {
        const Load load = connectedLoad(x, device);
        const bool loadOver = !load.connected || load.cpuPercent > kCpuLimitPercent ||
                              load.memoryMb > kMemoryLimitMb || load.requestsPerSecond > kRequestsLimit;
        over |= loadOver;
        std::printf("connected, showing the start page (%s): %.2f %% of a core (limit %.0f %%), %.0f MB "
                    "resident (limit %.0f MB), %.1f requests a second (limit %.0f)%s%s\n",
                    how, load.cpuPercent, kCpuLimitPercent, load.memoryMb, kMemoryLimitMb,
                    load.requestsPerSecond, kRequestsLimit, load.connected ? "" : " NOT CONNECTED",
                    loadOver ? " OVER" : "");
        std::fflush(stdout);
    }

    const double gap = longestPaintGapMs(sim);
    over |= gap > kPaintGapLimitMs;
    std::printf(
        "device stopped answering for 15 s: longest time without painting %.0f ms (limit %.0f ms)%s\n", gap,
        kPaintGapLimitMs, gap > kPaintGapLimitMs ? " OVER" : "");
    return over ? 1 : 0;
}
