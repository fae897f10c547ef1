#pragma once

// The real main window with the program's pages, against the simulator, and
// its idle work as the window's timer runs it. Who owns what: the window
// owns its communication monitor when it has one, as the program's does, so
// that the monitor is there while the window closes the documents whose links
// report to it; the application outlives the window.

#include "support/Simulator.h"

#include "app/PageTable.h"
#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "shell/CommunicationMonitor.h"
#include "shell/MainFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <QCoreApplication>
#include <QEvent>

#include <functional>
#include <memory>

namespace test {

struct ProgramWindow
{
    enum class Monitor
    {
        None,
        AsTheProgramMakesIt
    };

    CNerevoApp app;
    std::unique_ptr<CMainFrame> frame;
    CCommunicationMonitor* monitor = nullptr; // the window's

    explicit ProgramWindow(Monitor withMonitor = Monitor::None)
    {
        RegisterPages(app.pages());
        app.setConnections(std::make_unique<devlink::CConnectionArray>(platform::dataFolder()));
        while (app.connections().GetCount() > 0)
            app.connections().RemoveAt(0);
        frame = std::make_unique<CMainFrame>(app);
        if (withMonitor == Monitor::AsTheProgramMakesIt) {
            monitor = new CCommunicationMonitor(frame.get());
            app.setMonitor(monitor);
        }
        frame->show();
    }
    ~ProgramWindow()
    {
        // As the program ends: the application lets go of the monitor, then the
        // window closes the documents, whose links report to the monitor they
        // were given until they are disconnected, and takes the monitor with it.
        app.setMonitor(nullptr);
        frame.reset();
    }
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    void add(const QString& name, const Simulator& sim, model::Family family = model::Family::Vantorix4)
    {
        auto c = std::make_unique<devlink::CConnection>(sim.tcpConnection());
        c->name = name;
        c->deviceFamily = static_cast<std::uint8_t>(family);
        app.connections().Add(std::move(c));
        frame->navigationBar()->Update();
    }

    // The user selects the connection's page and presses "Verbinden"; the
    // document once its first page has read the device.
    CQorDeviceDoc* connect(const QString& name)
    {
        frame->navigationBar()->ActivateConnectionPage(name);
        frame->updateCommands();
        QAction* a = frame->action(CMainFrame::Command::Connect);
        if (!a->isEnabled())
            return nullptr;
        a->trigger();
        CQorDeviceDoc* doc = nullptr;
        for (CQorDeviceDoc* d : app.GetAllDocuments())
            doc = d->title() == name ? d : doc;
        if (doc == nullptr || doc->views().isEmpty())
            return nullptr;
        CQorDeviceFormView* page = doc->views().first();
        return runUntil([page] { return page->isLoaded(); }) ? doc : nullptr;
    }

    // One step of idle work, as the timer runs it (every second tick).
    void tick()
    {
        QCoreApplication::processEvents();
        frame->OnTimer();
        frame->OnTimer();
        QCoreApplication::processEvents();
        // Outside an event loop closed frames are deleted only on request.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void idle(int steps)
    {
        for (int i = 0; i < steps; ++i)
            tick();
    }
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, int steps = 200)
    {
        for (int i = 0; i < steps && !done(); ++i)
            tick();
        return done();
    }
};

} // namespace test
