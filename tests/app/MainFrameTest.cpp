#include "support/Simulator.h"

#include "app/PageTable.h"
#include "link/ConnectionArray.h"
#include "model/QorDevice.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "shell/ChildFrame.h"
#include "shell/MainFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// The real main window with the program's pages, against the simulator.
struct Program
{
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt promptScope{prompt};
    CNerevoApp app;
    std::unique_ptr<CMainFrame> frame;

    Program()
    {
        RegisterPages(app.pages());
        app.setConnections(std::make_unique<devlink::CConnectionArray>(platform::dataFolder()));
        while (app.connections().GetCount() > 0)
            app.connections().RemoveAt(0);
        frame = std::make_unique<CMainFrame>(app);
        frame->show();
    }

    void add(const QString& name, const test::Simulator& sim)
    {
        auto c = std::make_unique<devlink::CConnection>(sim.tcpConnection());
        c->name = name;
        c->deviceFamily = 8;
        app.connections().Add(std::move(c));
        frame->navigationBar()->Update();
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
    bool runUntil(const std::function<bool()>& done, int steps = 200)
    {
        for (int i = 0; i < steps && !done(); ++i)
            tick();
        return done();
    }
};

TEST(MainFrame, DisconnectClosesTheDocument)
{
    test::Simulator sim(QStringLiteral("vantorix4"));
    ASSERT_TRUE(sim.ready());
    Program p;
    p.add(QStringLiteral("Aquarium"), sim);
    p.frame->navigationBar()->ActivateConnectionPage(QStringLiteral("Aquarium"));
    p.frame->updateCommands();
    ASSERT_TRUE(p.frame->action(CMainFrame::Command::Connect)->isEnabled());
    p.frame->action(CMainFrame::Command::Connect)->trigger();
    ASSERT_EQ(p.app.GetAllDocuments().size(), 1);
    ASSERT_TRUE(p.runUntil(
        [&] { return !p.app.GetAllViews().isEmpty() && p.app.GetAllViews().first()->isLoaded(); }));
    QPointer<CQorDeviceFormView> view = p.app.GetAllViews().first();
    QPointer<CChildFrame> cf = view->frame();
    p.frame->action(CMainFrame::Command::Disconnect)->trigger();
    p.tick();
    p.tick();
    p.tick();
    fprintf(stderr, "view %p frame %p parent %p windows %d\n", (void*)view.data(), (void*)cf.data(),
            (void*)(view ? view->parentWidget() : nullptr), int(p.frame->pageArea()->subWindowList().size()));
    EXPECT_TRUE(p.runUntil([&] { return p.app.GetAllDocuments().isEmpty(); }, 20));
    EXPECT_TRUE(p.frame->action(CMainFrame::Command::Connect)->isEnabled());
    EXPECT_FALSE(p.frame->action(CMainFrame::Command::Disconnect)->isEnabled());
}

} // namespace
