#include "support/DialogDriver.h"
#include "support/Simulator.h"

#include "app/PageTable.h"
#include "controllers/start/Vantorix4StartFormView.h"
#include "editors/ChangePW.h"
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
#include <QLineEdit>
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

    // The user selects the connection's page and presses "Verbinden".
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
    [[nodiscard]] QStringList pageTitles() const
    {
        QStringList titles;
        for (QMdiSubWindow* w : frame->pageArea()->subWindowList())
            titles << w->windowTitle();
        return titles;
    }
    [[nodiscard]] int told(const QString& text) const
    {
        int n = 0;
        for (const platform::Message& m : prompt.messages())
            n += m.text.contains(text) ? 1 : 0;
        return n;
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

TEST(MainFrame, DisconnectClosesTheDocumentOnceItsTabHasGone)
{
    test::Simulator sim(QStringLiteral("vantorix4"));
    ASSERT_TRUE(sim.ready());
    Program p;
    p.add(QStringLiteral("Aquarium"), sim);
    CQorDeviceDoc* doc = p.connect(QStringLiteral("Aquarium"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(p.pageTitles(), QStringList{QStringLiteral("Aquarium - Allgemein")});
    EXPECT_EQ(p.frame->windowTitle(), QStringLiteral("Aquarium - Nerevo"));
    EXPECT_FALSE(p.frame->action(CMainFrame::Command::Connect)->isEnabled());
    QPointer<CQorDeviceFormView> page = doc->views().first();

    p.frame->action(CMainFrame::Command::Disconnect)->trigger();
    EXPECT_TRUE(p.runUntil([&] { return p.app.GetAllDocuments().isEmpty(); }, 20));
    EXPECT_TRUE(p.pageTitles().isEmpty());
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(p.frame->windowTitle(), QStringLiteral("Nerevo"));
    EXPECT_TRUE(p.frame->action(CMainFrame::Command::Connect)->isEnabled());
    EXPECT_FALSE(p.frame->action(CMainFrame::Command::Disconnect)->isEnabled());
    EXPECT_TRUE(p.prompt.asked().empty());
}

// The user types a latitude on the start page and leaves the field.
void editLatitude(CQorDeviceDoc* doc, const QString& text)
{
    auto* page = qobject_cast<CVantorix4StartFormView*>(doc->views().first());
    ASSERT_NE(page, nullptr);
    QLineEdit* latitude = page->latitudeEdit();
    latitude->setFocus();
    latitude->selectAll();
    QTest::keyClicks(latitude, text);
    QTest::keyClick(latitude, Qt::Key_Tab);
    ASSERT_TRUE(page->isModified());
}

TEST(MainFrame, QuittingWithAModifiedPageAsksCancelKeepsRunningYesWritesAndEnds)
{
    test::Simulator first(QStringLiteral("vantorix4"));
    test::Simulator second(QStringLiteral("vantorix4"));
    ASSERT_TRUE(first.ready() && second.ready());
    Program p;
    p.add(QStringLiteral("Becken"), first);
    p.add(QStringLiteral("Riff"), second);
    CQorDeviceDoc* becken = p.connect(QStringLiteral("Becken"));
    ASSERT_NE(becken, nullptr);
    ASSERT_NE(p.connect(QStringLiteral("Riff")), nullptr);
    EXPECT_EQ(p.pageTitles(),
              (QStringList{QStringLiteral("Becken - Allgemein"), QStringLiteral("Riff - Allgemein")}));
    editLatitude(becken, QLocale().toString(33.9));
    first.mark();
    second.mark();

    p.prompt.answer(platform::Answer::Cancel);
    p.frame->action(CMainFrame::Command::Exit)->trigger();
    p.runUntil([&] { return !p.prompt.asked().empty(); }, 20);
    p.runUntil([] { return false; }, 5);
    ASSERT_EQ(p.prompt.askedIds(), std::vector<int>{670});
    EXPECT_TRUE(p.frame->isVisible());
    EXPECT_FALSE(p.app.quitRequested);
    // The unmodified device's page agreed and closed; the other stays as it was.
    EXPECT_EQ(p.app.GetAllDocuments(), QList<CQorDeviceDoc*>{becken});
    EXPECT_EQ(p.pageTitles(), QStringList{QStringLiteral("Becken - Allgemein")});
    EXPECT_TRUE(becken->IsModified());
    EXPECT_TRUE(first.writesSinceMark().isEmpty());

    p.prompt.clear();
    p.prompt.answer(platform::Answer::Yes);
    p.frame->action(CMainFrame::Command::Exit)->trigger();
    EXPECT_TRUE(p.runUntil([&] { return !p.frame->isVisible(); }, 40));
    EXPECT_EQ(p.prompt.askedIds(), std::vector<int>{670});
    EXPECT_EQ(first.writesSinceMark(), QStringList{QStringLiteral("W 913 339")});
    EXPECT_TRUE(second.writesSinceMark().isEmpty());
    EXPECT_TRUE(p.app.GetAllDocuments().isEmpty());
}

TEST(MainFrame, ALostDeviceIsToldOnceItsTabsCloseAndItReconnects)
{
    for (const bool underDialog : {false, true}) {
        SCOPED_TRACE(underDialog ? "while the PIN dialog is open" : "between ticks");
        test::Simulator sim(QStringLiteral("vantorix4"));
        ASSERT_TRUE(sim.ready());
        Program p;
        p.add(QStringLiteral("Aquarium"), sim);
        ASSERT_NE(p.connect(QStringLiteral("Aquarium")), nullptr);
        if (underDialog) {
            // The device goes while a dialog of its page is open; the
            // program's own timer drives the idle work under the dialog.
            bool dialogEnded = false;
            test::onNextModal<CChangePW>([&](CChangePW* dialog) {
                sim.kill();
                QObject::connect(dialog, &QDialog::finished, [&] { dialogEnded = true; });
            });
            p.frame->startTimer();
            p.frame->action(CMainFrame::Command::Pin)->trigger();
            EXPECT_TRUE(dialogEnded);
        } else {
            sim.kill();
        }
        EXPECT_TRUE(p.runUntil([&] { return p.app.GetAllDocuments().isEmpty(); }, 100));
        p.runUntil([] { return false; }, 10);
        EXPECT_EQ(p.told(QStringLiteral("Kommunikationsfehler!")), 1);
        EXPECT_TRUE(p.pageTitles().isEmpty());
        EXPECT_TRUE(p.frame->action(CMainFrame::Command::Connect)->isEnabled());

        // The device is back (on a new port); connecting works again.
        ASSERT_TRUE(sim.start(QStringLiteral("vantorix4")));
        p.app.connections().FindByName(QStringLiteral("Aquarium"))->tcpPort = sim.tcpPort();
        EXPECT_NE(p.connect(QStringLiteral("Aquarium")), nullptr);
        EXPECT_EQ(p.pageTitles(), QStringList{QStringLiteral("Aquarium - Allgemein")});
    }
}

TEST(MainFrame, ANewPinIsAskedForOnTheNextConnectAndAWrongOneFreesThePort)
{
    test::Simulator sim(QStringLiteral("vantorix4"));
    ASSERT_TRUE(sim.ready());
    Program p;
    p.add(QStringLiteral("Aquarium"), sim);
    ASSERT_NE(p.connect(QStringLiteral("Aquarium")), nullptr);
    sim.mark();
    test::onNextModal<CChangePW>([](CChangePW* dialog) {
        QTest::keyClicks(dialog->NewPinEdit(), QStringLiteral("1234"));
        QTest::keyClicks(dialog->ConfirmationEdit(), QStringLiteral("1234"));
        QTest::keyClick(dialog->ConfirmationEdit(), Qt::Key_Return);
    });
    p.frame->action(CMainFrame::Command::Pin)->trigger();
    EXPECT_EQ(sim.writesSinceMark().filter(QStringLiteral(" 1234")).size(), 1)
        << sim.writesSinceMark().join(QStringLiteral(", ")).toStdString();
    p.frame->action(CMainFrame::Command::Disconnect)->trigger();
    ASSERT_TRUE(p.runUntil([&] { return p.app.GetAllDocuments().isEmpty(); }, 20));

    p.prompt.typeText(QStringLiteral("1111"));
    EXPECT_EQ(p.connect(QStringLiteral("Aquarium")), nullptr);
    EXPECT_EQ(p.told(QStringLiteral("Zugriff verweigert!")), 1);
    EXPECT_TRUE(p.app.GetAllDocuments().isEmpty());
    EXPECT_TRUE(p.pageTitles().isEmpty());

    // The port is free: the right PIN connects at once.
    p.prompt.typeText(QStringLiteral("1234"));
    EXPECT_NE(p.connect(QStringLiteral("Aquarium")), nullptr);
}

} // namespace

TEST(MainFrame, TheBackupCommandsNameTheKindOfDevice)
{
    test::Simulator sim(QStringLiteral("vantorix4"));
    ASSERT_TRUE(sim.ready());
    Program p;
    p.add(QStringLiteral("Aquarium"), sim);
    ASSERT_NE(p.connect(QStringLiteral("Aquarium")), nullptr);
    using Command = CMainFrame::Command;
    EXPECT_EQ(p.frame->action(Command::SettingsToFile)->text(),
              QStringLiteral("Alle Einstellungen übertragen von Vantorix zu Datei"));
    EXPECT_EQ(p.frame->action(Command::SensorDataToFile)->text(),
              QStringLiteral("Alle Sensordaten übertragen von Vantorix zu Datei"));
    EXPECT_EQ(p.frame->action(Command::FileToDevice)->text(),
              QStringLiteral("Übertragen von Datei zu Vantorix"));
    EXPECT_EQ(p.frame->action(Command::SmsToFile)->text(),
              QStringLiteral("Alle Einstellungen übertragen von SMS-Modul zu Datei"));
    EXPECT_EQ(p.frame->action(Command::FileToSms)->text(),
              QStringLiteral("Übertragen von Datei zu SMS-Modul"));
}
