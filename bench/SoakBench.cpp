// Nerevo left running: the main window connected to three devices with ten
// pages open that show live values, its idle work running, for twenty minutes
// (--minutes N for another length). Samples the resident memory once a minute
// after a warm-up and reports its growth.
//
// Flat means: from the end of the warm-up to the end of the run the resident
// memory grows by less than 5 MB. The warm-up (two minutes, or a fifth of a
// shorter run) lets the caches fill that a program builds once: fonts, styles,
// the pages' pictures, the allocator's arenas. After it the program does the
// same work again and again: the active page refreshes its live values every
// second, and the bench makes each of the ten pages the active one in turn.
// Twenty minutes are about twelve hundred refreshes; a leak of a few kilobytes
// a refresh, or a page that keeps something each time it is shown, passes the
// limit, while the allocator's own noise stays well under it.
//
// It also prints the requests a second that each device got while the pages
// took their turns: the idle work's pace, whatever the pages show.
//
// Prints each figure with its limit and exits 1 when one is over.
#include "BenchSupport.h"

#include "support/Simulator.h"
#include "support/TestEnvironment.h"

#include "app/PageTable.h"
#include "link/ConnectionArray.h"
#include "model/Family.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "shell/MainFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

constexpr double kGrowthLimitMb = 5;
constexpr int kPages = 10;

struct Device
{
    const char* simulated;
    const char* name;
    model::Family family;
    int pages; // how many of the ten are this device's
};

constexpr Device kDevices[] = {
    {"vantorix4", "Becken", model::Family::Vantorix4, 5},
    {"kv7", "Licht", model::Family::KelvraKV7, 3},
    {"raror2", "Dosierer", model::Family::Raror2, 2},
};

// Pages that refresh live values while they are the active one.
constexpr const char* kLivePages[] = {
    "Vantorix4StartFormView",    "Vantorix4SensorFormView",
    "SensorOverviewFormView",    "FlowSensorsFormView",
    "DigitalInputFormView",      "CurrentPumpFormView",
    "Level513FormView",          "StirrersFormView",
    "ReminderFormView",          "FeedPauseFormView",
    "Maintenance505FormView",    "SystemFormView",
    "KelvraKV6xxxStartFormView", "KelvraKVMaintenanceFormView",
    "DimmCurvesFormView",        "LightscenesFormView",
    "MoltraneKLCStartFormView",  "QorDoser2SystemFormView",
};

bool showsLiveValues(const CQorDeviceFormView& page)
{
    const char* type = typeid(page).name();
    return std::any_of(std::begin(kLivePages), std::end(kLivePages),
                       [type](const char* live) { return std::strstr(type, live) != nullptr; });
}

// Runs the event loop, with the main window's timer, until `done` or `ms` have passed.
bool runUntil(const std::function<bool()>& done, qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done() || clock.elapsed() > ms)
            loop.quit();
    });
    check.start(20);
    if (!done())
        loop.exec();
    return done();
}

void runFor(qint64 ms)
{
    runUntil([] { return false; }, ms);
}

CQorDeviceDoc* documentOf(CNerevoApp& app, const QString& name)
{
    for (CQorDeviceDoc* d : app.GetAllDocuments()) {
        if (d->title() == name)
            return d;
    }
    return nullptr;
}

CQorDeviceFormView* currentPage(CMainFrame& frame)
{
    QMdiSubWindow* w = frame.pageArea()->currentSubWindow();
    return w != nullptr ? w->findChild<CQorDeviceFormView*>() : nullptr;
}

// Opens pages of the device's tree that show live values, up to `wanted`;
// a page that shows none is closed again. Returns the open pages' windows.
std::vector<QMdiSubWindow*> openLivePages(CMainFrame& frame, const QString& name, int wanted)
{
    std::vector<QMdiSubWindow*> open;
    CNavTreeCtrl* tree = frame.navigationBar()->ActivateConnectionPage(name);
    if (tree == nullptr)
        return open;
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        items << *it;
    for (QTreeWidgetItem* item : items) {
        if (static_cast<int>(open.size()) >= wanted)
            break;
        const int key = CNavTreeCtrl::itemKey(item);
        const int sub = CNavTreeCtrl::itemSubIndex(item);
        if (key == 0)
            continue;
        tree->setCurrentItem(item);
        runUntil(
            [&] {
                CQorDeviceFormView* p = currentPage(frame);
                return p != nullptr && p->pageKey() == key && p->subIndex() == sub && p->isLoaded();
            },
            60000);
        CQorDeviceFormView* page = currentPage(frame);
        if (page == nullptr || page->pageKey() != key || !page->isLoaded())
            continue;
        QMdiSubWindow* window = frame.pageArea()->currentSubWindow();
        if (std::find(open.begin(), open.end(), window) != open.end())
            continue;
        // The device's first page stays: it holds the document.
        const bool first = page->document() != nullptr && page->document()->views().first() == page;
        if (first || showsLiveValues(*page))
            open.push_back(window);
        else
            window->close();
    }
    return open;
}

int minutesFrom(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--minutes") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    }
    return 20;
}

} // namespace

int main(int argc, char** argv)
{
    const int minutes = minutesFrom(argc, argv);
    test::TestEnvironment environment;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    platform::setSetting(QStringLiteral("Settings"), QStringLiteral("Language"), 0);
    platform::setSetting(QStringLiteral("Tip"), QStringLiteral("StartUp"), 0);

    // The devices answer at the pace of their 38400-baud bus.
    std::vector<std::unique_ptr<test::Simulator>> sims;
    for (const Device& d : kDevices) {
        sims.push_back(std::make_unique<test::Simulator>(
            QLatin1String(d.simulated), QStringList{QStringLiteral("--baud-pace"), QStringLiteral("38400")}));
        if (!sims.back()->ready()) {
            std::printf("qorsim %s did not start: %s\n", d.simulated, qPrintable(sims.back()->error()));
            return 1;
        }
    }

    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scope(prompt);
    CNerevoApp app;
    RegisterPages(app.pages());
    app.setConnections(std::make_unique<devlink::CConnectionArray>(platform::dataFolder()));
    while (app.connections().GetCount() > 0)
        app.connections().RemoveAt(0);
    for (std::size_t i = 0; i < sims.size(); ++i) {
        auto c = std::make_unique<devlink::CConnection>(sims[i]->tcpConnection());
        c->name = QLatin1String(kDevices[i].name);
        c->deviceFamily = static_cast<std::uint8_t>(kDevices[i].family);
        app.connections().Add(std::move(c));
    }
    CMainFrame frame(app);
    frame.resize(1280, 800);
    frame.show();
    frame.navigationBar()->Update();
    frame.startTimer();

    QElapsedTimer clock;
    clock.start();
    std::vector<QMdiSubWindow*> pages;
    for (const Device& d : kDevices) {
        const QString name = QLatin1String(d.name);
        frame.navigationBar()->ActivateConnectionPage(name);
        frame.updateCommands();
        frame.action(CMainFrame::Command::Connect)->trigger();
        const bool loaded = runUntil(
            [&] {
                CQorDeviceDoc* doc = documentOf(app, name);
                return doc != nullptr && !doc->views().isEmpty() && doc->views().first()->isLoaded();
            },
            300000);
        if (!loaded) {
            std::printf("%s did not connect\n", d.simulated);
            return 1;
        }
        const std::vector<QMdiSubWindow*> mine = openLivePages(frame, name, d.pages);
        pages.insert(pages.end(), mine.begin(), mine.end());
    }
    const double setupSeconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const auto open = static_cast<int>(frame.pageArea()->subWindowList().size());
    std::printf("3 devices connected, %d pages open (%d showing live values) after %.0f s\n", open,
                static_cast<int>(pages.size()), setupSeconds);
    for (QMdiSubWindow* w : frame.pageArea()->subWindowList())
        std::printf("  %s\n", qPrintable(w->windowTitle()));
    std::fflush(stdout);

    // Each page in turn is the active one, for ten seconds at a time.
    std::size_t turn = 0;
    QTimer rotate;
    QObject::connect(&rotate, &QTimer::timeout, [&] {
        const QList<QMdiSubWindow*> windows = frame.pageArea()->subWindowList();
        if (windows.isEmpty())
            return;
        frame.pageArea()->setActiveSubWindow(windows[static_cast<int>(turn++ % windows.size())]);
    });
    rotate.start(10000);

    // The requests each device gets while the pages take their turns.
    std::vector<qsizetype> requestsBefore;
    requestsBefore.reserve(sims.size());
    for (const auto& sim : sims)
        requestsBefore.push_back(sim->trace().size());
    QElapsedTimer running;
    running.start();

    const int warmUp = minutes >= 10 ? 2 : std::max(1, minutes / 5);
    runFor(static_cast<qint64>(warmUp) * 60000);
    std::vector<double> samples{bench::residentMb()};
    for (int m = warmUp; m < minutes; ++m) {
        runFor(60000);
        samples.push_back(bench::residentMb());
    }
    rotate.stop();
    const double runSeconds = static_cast<double>(running.elapsed()) / 1000.0;

    // The least-squares slope of the samples, per hour.
    const auto n = static_cast<double>(samples.size());
    double sx = 0;
    double sy = 0;
    double sxx = 0;
    double sxy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto x = static_cast<double>(i);
        sx += x;
        sy += samples[i];
        sxx += x * x;
        sxy += x * samples[i];
    }
    const double slopePerMinute = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
    const double growth = samples.back() - samples.front();
    const double peak = *std::max_element(samples.begin(), samples.end());

    long requests = 0;
    std::vector<double> perSecond;
    for (std::size_t i = 0; i < sims.size(); ++i) {
        const auto all = sims[i]->trace().size();
        requests += static_cast<long>(all);
        perSecond.push_back(static_cast<double>(all - requestsBefore[i]) / runSeconds);
    }
    const bool stillOpen = frame.pageArea()->subWindowList().size() == open;
    const bool over = growth >= kGrowthLimitMb || open < kPages || !stillOpen;

    std::printf("resident memory, once a minute after %d minutes' warm-up:", warmUp);
    for (const double s : samples)
        std::printf(" %.1f", s);
    std::printf(" MB\n");
    std::printf(
        "%d minutes with 3 devices and %d open pages: memory grew %.2f MB after the warm-up (limit %.0f "
        "MB), %.2f MB an hour, peak %.1f MB, %ld requests%s%s\n",
        minutes, open, growth, kGrowthLimitMb, slopePerMinute * 60.0, peak, requests,
        open < kPages || !stillOpen ? " PAGES MISSING" : "", over ? " OVER" : "");
    std::printf("requests a second while the pages took their turns:");
    for (std::size_t i = 0; i < sims.size(); ++i)
        std::printf("%s %s (%s) %.1f", i == 0 ? "" : ",", kDevices[i].name, kDevices[i].simulated,
                    perSecond[i]);
    std::printf("\n");
    frame.close();
    return over ? 1 : 0;
}
