/*
 * Drives the real main window against simulated devices and checks both ends: what the user sees
 * (page titles, scripted questions, messages) and what the device received. A test usually
 * connects, marks the simulator's trace, acts through a command, key or click, lets the program
 * run until a condition holds, and then compares the writes since the mark. Answers and handlers
 * for modal dialogs are queued before the action that needs them, because the question comes up
 * while that action runs. The device and the prompt are built before the window and go after it.
 * The last tests open every ribbon tab, the start dialogs and a light's pages to check that texts
 * fit, and follow the display colour from its button to the stored setting.
 */
#include "Peers.h"
#include "ProgramWindow.h"
#include "SimulatedDevices.h"
#include "support/DialogDriver.h"
#include "support/DialogFit.h"
#include "support/Simulator.h"

#include "app/LightDemonstration.h"
#include "app/PageTable.h"
#include "app/TemperatureCalibration.h"
#include "controllers/sensors/Vantorix4SensorFormView.h"
#include "controllers/start/Vantorix4StartFormView.h"
#include "editors/ChangePW.h"
#include "editors/CTouchSetup.h"
#include "editors/sensors/EditTempCal.h"
#include "lighting/demo/KelvraDemo.h"
#include "link/ConnectionArray.h"
#include "link/DemoLink.h"
#include "model/QorDevice.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "shell/AboutDlg.h"
#include "shell/ChildFrame.h"
#include "shell/ChooseDeviceDlg.h"
#include "shell/CommunicationMonitor.h"
#include "shell/ConnectionEditor.h"
#include "shell/ConnectionsDlg.h"
#include "shell/ConnectionServices.h"
#include "shell/DeviceAddressDlg.h"
#include "shell/IsConnectingDialog.h"
#include "shell/LanguageCatalogue.h"
#include "shell/MainFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/NRVStartDialog.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "shell/SetLanguage.h"
#include "shell/TipOfTheDay.h"
#include "widgets/display/CIsiLcdDisplay.h"
#include "widgets/Ribbon.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// The real main window with the program's pages, against the simulator;
// questions to the user are scripted.
struct ScriptedQuestions
{
    // Declared before the scope that is built from it: members go in reverse order, so the scope
    // ends while the prompt still exists.
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt promptScope{prompt};
};

// The order of the bases counts. The scripted prompt is in place before the window is built and
// stays until the window has gone, so a question raised while the window closes is still answered
// by the script.
struct Program : ScriptedQuestions, test::ProgramWindow
{
    // The titles come in the order in which the pages were opened, Qt's default for
    // subWindowList(), so a test with two pages can compare the whole list.
    [[nodiscard]] QStringList pageTitles() const
    {
        QStringList titles;
        for (QMdiSubWindow* w : frame->pageArea()->subWindowList())
            titles << w->windowTitle();
        return titles;
    }
    // Counts messages, not occurrences: a message that holds the text twice counts once. A part of
    // the text is enough, and a comparison with 1 also proves that the user was not told a second
    // time.
    [[nodiscard]] int told(const QString& text) const
    {
        int n = 0;
        for (const platform::Message& m : prompt.messages())
            n += m.text.contains(text) ? 1 : 0;
        return n;
    }
};

// The program with a Vantorix 4 connected as "Aquarium", its start page read
// (doc is null when it did not connect). The device outlives the program.
struct Device
{
    // A struct of its own so that it can stand as a base in front of Program. As a member of
    // ConnectedProgram the simulator would be destroyed before the window that still talks to it.
    test::Simulator sim{QStringLiteral("vantorix4")};
};

struct ConnectedProgram : Device, Program
{
    CQorDeviceDoc* doc = nullptr;

    // A constructor cannot use ASSERT_*, which returns from the function, so a simulator that is
    // not ready just leaves doc null. Each test built on this struct therefore asserts doc before
    // it uses it.
    ConnectedProgram()
    {
        if (!sim.ready())
            return;
        add(QStringLiteral("Aquarium"), sim);
        doc = connect(QStringLiteral("Aquarium"));
    }
};

// The window goes while a device whose settings changed is still connected
// (the program ends on a fault): the device is told to keep them, and that
// write is reported to the communication monitor, which the window takes
// with it only after it has closed the documents.
TEST(MainFrame, ChangedSettingsAreKeptWhenTheWindowGoesWithTheDeviceConnected)
{
    // The pieces of ConnectedProgram, put together by hand because this window is built with the
    // program's own kind of monitor. The order is the same: device, questions, window.
    Device device;
    ASSERT_TRUE(device.sim.ready());
    ScriptedQuestions questions;
    test::ProgramWindow p(test::ProgramWindow::Monitor::AsTheProgramMakesIt);
    p.add(QStringLiteral("Aquarium"), device.sim);
    CQorDeviceDoc* doc = p.connect(QStringLiteral("Aquarium"));
    ASSERT_NE(doc, nullptr);
    // The flag is set directly instead of by an edit, so no write of a setting gets into the trace
    // and the commit can be expected alone.
    doc->device()->settingsChanged = true;
    device.sim.mark();
    // Destroys the window only. The program object in p and the simulator live on, so the trace
    // can still be read afterwards.
    p.frame.reset();
    // 10455: the Vantorix 4's commit of changed settings.
    EXPECT_EQ(device.sim.writesSinceMark(), QStringList{QStringLiteral("W 10455 0")});
    EXPECT_TRUE(questions.prompt.messages().empty());
}

// Follows one disconnect through to its end: the document leaves the program's list, the tab goes,
// the page object is deleted, and the title and the commands return to the state without a device.
TEST(MainFrame, DisconnectClosesTheDocumentOnceItsTabHasGone)
{
    ConnectedProgram p;
    ASSERT_NE(p.doc, nullptr);
    CQorDeviceDoc* doc = p.doc;
    EXPECT_EQ(p.pageTitles(), QStringList{QStringLiteral("Aquarium - Allgemein")});
    EXPECT_EQ(p.frame->windowTitle(), QStringLiteral("Aquarium - Nerevo"));
    EXPECT_FALSE(p.frame->action(CMainFrame::Command::Connect)->isEnabled());
    ASSERT_FALSE(doc->views().empty());
    // A QPointer turns null when its object is deleted, which lets the test tell a deleted page
    // from one that was merely hidden.
    QPointer<CQorDeviceFormView> page = doc->views().first();

    // "Trennen" from the application menu.
    auto* appButton = p.frame->findChild<QToolButton*>(QStringLiteral("applicationButton"));
    ASSERT_NE(appButton, nullptr);
    QAction* disconnect = nullptr;
    // The action is found by its whole German text, the mnemonic's ampersand included. Without a
    // match the pointer stays null and the assertion below stops the test.
    for (QAction* a : appButton->menu()->actions())
        disconnect = a->text() == QStringLiteral("&Trennen") ? a : disconnect;
    ASSERT_NE(disconnect, nullptr);
    ASSERT_TRUE(disconnect->isEnabled());
    disconnect->trigger();
    // The document need not be gone when trigger() returns, so the program runs on until the list
    // is empty before the rest is checked.
    EXPECT_TRUE(p.runUntil([&] { return p.app.GetAllDocuments().isEmpty(); }, 20));
    EXPECT_TRUE(p.pageTitles().isEmpty());
    EXPECT_TRUE(page.isNull());
    EXPECT_FALSE(disconnect->isEnabled());
    EXPECT_EQ(p.frame->windowTitle(), QStringLiteral("Nerevo"));
    EXPECT_TRUE(p.frame->action(CMainFrame::Command::Connect)->isEnabled());
    EXPECT_FALSE(p.frame->action(CMainFrame::Command::Disconnect)->isEnabled());
    EXPECT_TRUE(p.prompt.asked().empty());
}

TEST(MainFrame, AMiddleClickOnATabClosesItsPageAndTheClickGoesOn)
{
    ConnectedProgram p;
    ASSERT_NE(p.doc, nullptr);
    auto* bar = p.frame->pageArea()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    // With a single tab, closing its page leaves the document without a view, which is why the
    // test can wait for the document to go.
    ASSERT_EQ(bar->count(), 1);

    // Whatever else watches the tab bar still sees the click.
    struct Watcher : QObject
    {
        int middlePresses = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress &&
                static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton)
                ++middlePresses;
            // False lets the event travel on to the tab bar. True would swallow the click, and the
            // tab could not react to it.
            return false;
        }
    } watcher;
    bar->installEventFilter(&watcher);
    QTest::mouseClick(bar, Qt::MiddleButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(watcher.middlePresses, 1);
    EXPECT_TRUE(p.runUntil([&] { return p.app.GetAllDocuments().isEmpty(); }, 20));
    EXPECT_TRUE(p.pageTitles().isEmpty());
    EXPECT_TRUE(p.prompt.asked().empty());
}

TEST(MainFrame, PageDownAndUpScrollThePageAndNeverReachItsControls)
{
    ConnectedProgram p;
    ASSERT_NE(p.doc, nullptr);
    CQorDeviceDoc* doc = p.doc;
    // Makes the window so low that the page overflows. Without an overflow the scroll bar's
    // maximum would be 0, and the checks for the bottom and the top would both pass without any
    // scrolling.
    p.frame->resize(900, 420);
    QCoreApplication::processEvents();
    ASSERT_FALSE(doc->views().empty());
    CQorDeviceFormView* page = doc->views().first();
    QScrollBar* scroll = page->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the page must be taller than its window";
    auto* spin = page->findChild<QSpinBox*>();
    ASSERT_NE(spin, nullptr);
    // The spin box takes the focus because Qt's spin boxes use Page Up and Page Down themselves,
    // to change their value by ten steps. The unchanged value at the end shows that the keys went
    // to the page instead.
    spin->setFocus();
    const int value = spin->value();

    QTest::keyClick(spin, Qt::Key_PageDown);
    EXPECT_EQ(scroll->value(), scroll->maximum());
    QTest::keyClick(spin, Qt::Key_PageUp);
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_EQ(spin->value(), value);
    EXPECT_FALSE(page->isModified());
}

// The user types a latitude on the start page and leaves the field.
void editLatitude(CQorDeviceDoc* doc, const QString& text)
{
    // A failed ASSERT_* leaves only this helper, not the test that called it, so the caller runs
    // on with a page that may be unmodified. The helper must return void for ASSERT_* to compile.
    ASSERT_FALSE(doc->views().empty());
    auto* page = qobject_cast<CVantorix4StartFormView*>(doc->views().first());
    ASSERT_NE(page, nullptr);
    QLineEdit* latitude = page->latitudeEdit();
    latitude->setFocus();
    // Selects the old number so that the typed text replaces it instead of being inserted into it.
    latitude->selectAll();
    QTest::keyClicks(latitude, text);
    QTest::keyClick(latitude, Qt::Key_Tab);
    ASSERT_TRUE(page->isModified());
}

// Two devices, one with an edited page and one without, are taken through two attempts to quit.
// The first is cancelled and must leave the edited page open, the second is confirmed and must
// write the edit before the window goes.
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
    // The text is made with the current locale, as a user would type it: 33.9 becomes "33,9" in
    // German.
    editLatitude(becken, QLocale().toString(33.9));
    first.mark();
    second.mark();

    // Queued before the command, because the prompt takes its answer from the script the moment
    // the question is asked.
    p.prompt.answer(platform::Answer::Cancel);
    p.frame->action(CMainFrame::Command::Exit)->trigger();
    ASSERT_TRUE(p.runUntil([&] { return !p.prompt.asked().empty(); }, 20));
    // Runs on a little after the question, so that a second question or a late closing of the
    // window would show up in the checks below.
    p.idle(5);
    ASSERT_EQ(p.prompt.askedIds(), std::vector<int>{670});
    EXPECT_TRUE(p.frame->isVisible());
    EXPECT_FALSE(p.app.quitRequested);
    // The unmodified device's page agreed and closed; the other stays as it was.
    EXPECT_EQ(p.app.GetAllDocuments(), QList<CQorDeviceDoc*>{becken});
    EXPECT_EQ(p.pageTitles(), QStringList{QStringLiteral("Becken - Allgemein")});
    EXPECT_TRUE(becken->IsModified());
    EXPECT_TRUE(first.writesSinceMark().isEmpty());

    // Forgets the first question. Otherwise the list of ids below would hold 670 twice and could
    // not prove that the second attempt asked once.
    p.prompt.clear();
    p.prompt.answer(platform::Answer::Yes);
    p.frame->action(CMainFrame::Command::Exit)->trigger();
    EXPECT_TRUE(p.runUntil([&] { return !p.frame->isVisible(); }, 40));
    EXPECT_EQ(p.prompt.askedIds(), std::vector<int>{670});
    // The device holds the latitude in tenths: 33.9 is written as 339. Comparing the whole list
    // also proves that nothing but the edited value was written.
    EXPECT_EQ(first.writesSinceMark(), QStringList{QStringLiteral("W 913 339")});
    EXPECT_TRUE(second.writesSinceMark().isEmpty());
    EXPECT_TRUE(p.app.GetAllDocuments().isEmpty());
}

// Ctrl+F4 and Ctrl+W close the page in front as its tab's close button does,
// from the navigation tree as from a field of the page.
TEST(MainFrame, CtrlF4AndCtrlWCloseThePageInFrontAndAskAboutItsChanges)
{
    ConnectedProgram p;
    ASSERT_NE(p.doc, nullptr);
    CQorDeviceDoc* doc = p.doc;
    test::Simulator& sim = p.sim;
    QApplication::setActiveWindow(p.frame.get());
    // A shortcut of a window fires only while that window is active, so the test waits for it
    // before it sends any key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.frame.get()));
    const auto press = [&p](Qt::Key key) {
        // The key goes to the native window, not to a chosen widget, so Qt delivers it to whatever
        // has the focus and looks for shortcuts on the way, as with a real keyboard.
        QTest::keyClick(p.frame->windowHandle(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    const QString start = QStringLiteral("Aquarium - Allgemein");
    const QString other = QStringLiteral("Aquarium - Variable Beleuchtung");

    // Each round opens a second page and closes it again. The start page stays behind, so the
    // document lives on for the next key and for the edit that follows.
    for (const Qt::Key key : {Qt::Key_F4, Qt::Key_W}) {
        SCOPED_TRACE(key == Qt::Key_F4 ? "Ctrl+F4" : "Ctrl+W");
        ASSERT_NE(doc->OpenPage(283, 0, QStringLiteral("Variable Beleuchtung")), nullptr);
        ASSERT_EQ(p.pageTitles(), (QStringList{start, other}));
        // Puts the focus outside the page, so the key has to find the page in front by itself.
        p.frame->navigationBar()->treeOf(QStringLiteral("Aquarium"))->setFocus();
        press(key);
        EXPECT_TRUE(p.runUntil([&] { return p.pageTitles() == QStringList{start}; }, 20));
        EXPECT_TRUE(p.prompt.asked().empty()) << "an unchanged page closes without a question";
    }

    // A changed page asks; Cancel keeps it, No closes it without writing.
    editLatitude(doc, QLocale().toString(33.9));
    sim.mark();
    p.prompt.answer(platform::Answer::Cancel);
    press(Qt::Key_W);
    p.idle(5);
    EXPECT_EQ(p.prompt.askedIds(), std::vector<int>{670});
    EXPECT_EQ(p.pageTitles(), QStringList{start});
    p.prompt.clear();
    p.prompt.answer(platform::Answer::No);
    // This closes the document's one remaining page, so the document goes too. The edit must be
    // dropped: the mark set after it shows no write.
    press(Qt::Key_F4);
    EXPECT_TRUE(p.runUntil([&] { return p.app.GetAllDocuments().isEmpty(); }, 20));
    EXPECT_EQ(p.prompt.askedIds(), std::vector<int>{670});
    EXPECT_TRUE(p.pageTitles().isEmpty());
    EXPECT_TRUE(sim.writesSinceMark().isEmpty());
}

TEST(MainFrame, ALostDeviceIsToldOnceItsTabsCloseAndItReconnects)
{
    for (const bool underDialog : {false, true}) {
        SCOPED_TRACE(underDialog ? "while the PIN dialog is open" : "between ticks");
        ConnectedProgram p;
        ASSERT_NE(p.doc, nullptr);
        test::Simulator& sim = p.sim;
        if (underDialog) {
            // The device goes while a dialog of its page is open; the
            // program's own timer drives the idle work under the dialog.
            bool dialogEnded = false;
            // Must be registered before the command is triggered, since trigger() returns only
            // once the dialog has ended. The handler never closes the dialog: the program has to
            // do so itself when it finds the device lost.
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
        // Gives a repeated message time to appear before the count is taken; exactly one is
        // allowed.
        p.idle(10);
        EXPECT_EQ(p.told(QStringLiteral("Kommunikationsfehler!")), 1);
        EXPECT_TRUE(p.pageTitles().isEmpty());
        EXPECT_TRUE(p.frame->action(CMainFrame::Command::Connect)->isEnabled());

        // The device is back (on a new port); connecting works again.
        ASSERT_TRUE(sim.start(QStringLiteral("vantorix4")));
        // The connection's record outlives the loss of the device and is found by its name. Only
        // its port has to follow the restarted simulator before the next connect.
        p.app.connections().FindByName(QStringLiteral("Aquarium"))->tcpPort = sim.tcpPort();
        EXPECT_NE(p.connect(QStringLiteral("Aquarium")), nullptr);
        EXPECT_EQ(p.pageTitles(), QStringList{QStringLiteral("Aquarium - Allgemein")});
    }
}

TEST(MainFrame, ANewPinIsAskedForOnTheNextConnectAndAWrongOneFreesThePort)
{
    ConnectedProgram p;
    ASSERT_NE(p.doc, nullptr);
    test::Simulator& sim = p.sim;
    sim.mark();
    // Types the same PIN into both fields and accepts with Return. The dialog runs inside
    // trigger(), so the write can be checked straight after it.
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

    // The connect asks for the PIN while it runs, so the text is scripted first. 1111 is a
    // well-formed number but not the PIN just set, so the device itself has to refuse it.
    p.prompt.typeText(QStringLiteral("1111"));
    EXPECT_EQ(p.connect(QStringLiteral("Aquarium")), nullptr);
    EXPECT_EQ(p.told(QStringLiteral("Zugriff verweigert!")), 1);
    EXPECT_TRUE(p.app.GetAllDocuments().isEmpty());
    EXPECT_TRUE(p.pageTitles().isEmpty());

    // The port is free. What is no 16-bit whole number (letters, a seventh
    // digit) is refused with the usual message and asked again; the right
    // PIN then connects.
    p.prompt.typeText(QStringLiteral("12a4"));
    p.prompt.typeText(QStringLiteral("1234567"));
    p.prompt.typeText(QStringLiteral("1234"));
    // One connect uses up all three texts: "12a4" is no number, 1234567 lies above 65535, and 1234
    // is right. Hence two messages about whole numbers, while the count of refusals stays at the
    // one from 1111.
    EXPECT_NE(p.connect(QStringLiteral("Aquarium")), nullptr);
    EXPECT_EQ(p.told(QStringLiteral("Bitte geben Sie eine ganze Zahl ein.")), 2);
    EXPECT_EQ(p.told(QStringLiteral("Zugriff verweigert!")), 1);
}

TEST(MainFrame, AConnectionThatDoesNotAnswerOrAnswersAsAnotherDeviceOpensNothing)
{
    test::Simulator sim(QStringLiteral("vantorix4"));
    ASSERT_TRUE(sim.ready());
    Program p;
    p.add(QStringLiteral("Aquarium"), sim);
    devlink::CConnection* c = p.app.connections().FindByName(QStringLiteral("Aquarium"));

    // Recorded as a Vantorix 3: the record stays, the user is told.
    c->deviceFamily = static_cast<std::uint8_t>(model::Family::Vantorix3);
    // The device answers, but as another family than the record states. The connect must fail
    // without correcting the record, and the box that shows the attempt must be gone again.
    EXPECT_EQ(p.connect(QStringLiteral("Aquarium")), nullptr);
    EXPECT_TRUE(p.app.GetAllDocuments().isEmpty());
    EXPECT_EQ(c->deviceFamily, static_cast<std::uint8_t>(model::Family::Vantorix3));
    EXPECT_EQ(p.told(QStringLiteral("eingerichtet")), 1);
    EXPECT_FALSE(p.frame->connectingBox()->isVisible());

    // Nobody answers: 431, and No leaves it there.
    c->deviceFamily = static_cast<std::uint8_t>(model::Family::Vantorix4);
    sim.kill();
    p.prompt.clear();
    p.prompt.answer(platform::Answer::No);
    EXPECT_EQ(p.connect(QStringLiteral("Aquarium")), nullptr);
    EXPECT_EQ(p.prompt.askedIds(), std::vector<int>{431});
    EXPECT_TRUE(p.app.GetAllDocuments().isEmpty());
    EXPECT_FALSE(p.frame->connectingBox()->isVisible());
    EXPECT_TRUE(p.frame->action(CMainFrame::Command::Connect)->isEnabled());
}

TEST(MainFrame, FactorySettingsResetTheDeviceAndCloseItsPagesWithoutTheirEdits)
{
    ConnectedProgram p;
    ASSERT_NE(p.doc, nullptr);
    CQorDeviceDoc* doc = p.doc;
    test::Simulator& sim = p.sim;
    // Leaves an edit on the page so that the test can show it being dropped: after the reset,
    // neither a question about saving nor a write of the latitude may follow.
    editLatitude(doc, QLocale().toString(12.5));
    // Brings the enabled states up to date at once instead of waiting for the program's idle work.
    p.frame->updateCommands();
    QAction* defaults = p.frame->action(CMainFrame::Command::Defaults);
    ASSERT_TRUE(defaults->isEnabled());

    // Cancel changes nothing.
    p.prompt.answer(platform::Answer::Cancel);
    sim.mark();
    defaults->trigger();
    EXPECT_TRUE(sim.writesSinceMark().isEmpty());
    EXPECT_EQ(p.app.GetAllDocuments().size(), 1);

    p.prompt.clear();
    p.prompt.answer(platform::Answer::Ok);
    defaults->trigger();
    EXPECT_TRUE(p.runUntil([&] { return p.app.GetAllDocuments().isEmpty(); }, 20));
    // The mark was set before the cancelled attempt, so this one list covers both attempts. A kept
    // edit would add a write to 913, with 125 for 12.5.
    EXPECT_EQ(sim.writesSinceMark(), QStringList{QStringLiteral("W 3 0")});
    // Only the warning, with its line breaks; no save question for the dropped edit.
    ASSERT_EQ(p.prompt.askedIds(), std::vector<int>{163});
    ASSERT_FALSE(p.prompt.messages().empty());
    EXPECT_TRUE(p.prompt.messages().front().text.contains(QStringLiteral("herzustellen. \nAlle")));
    EXPECT_TRUE(p.pageTitles().isEmpty());
}

TEST(MainFrame, TheDeviceAddressIsKeptOnlyWhereTheDeviceAnswers)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "taken");
        // In the second round the simulator refuses parameter 5, the one the new address is
        // written to.
        test::Simulator sim(QStringLiteral("vantorix4"),
                            refused ? QStringList{"--fault", "refuse=5"} : QStringList{});
        ASSERT_TRUE(sim.ready());
        Program p;
        p.add(QStringLiteral("Aquarium"), sim);
        CQorDeviceDoc* doc = p.connect(QStringLiteral("Aquarium"));
        ASSERT_NE(doc, nullptr);
        devlink::CConnection* c = p.app.connections().FindByName(QStringLiteral("Aquarium"));
        const int before = c->busAddress;
        test::onNextModal<CDeviceAddressDlg>([](CDeviceAddressDlg* dialog) {
            auto* spin = dialog->findChild<QSpinBox*>();
            ASSERT_NE(spin, nullptr);
            spin->setFocus();
            // Selects the present address so that 7 replaces it. Otherwise the digit would be
            // added to the old number.
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, QStringLiteral("7"));
            QTest::keyClick(spin, Qt::Key_Return);
        });
        sim.mark();
        p.frame->action(CMainFrame::Command::DeviceAddress)->trigger();
        // The write goes out in both rounds. What differs is the answer, and the record may take
        // the new address only after a good one; otherwise later requests would go to an address
        // the device does not have.
        EXPECT_EQ(sim.writesSinceMark().filter(QStringLiteral("W 5 ")), QStringList{QStringLiteral("W 5 7")});
        EXPECT_EQ(c->busAddress, refused ? before : 7);
        EXPECT_EQ(p.told(QStringLiteral("abgelehnt")), refused ? 1 : 0);
        // The page goes on talking to the device where it now is.
        sim.mark();
        // New traffic after the mark shows that the address in the record and the one in the
        // device still agree, whether the change was taken or refused.
        EXPECT_TRUE(p.runUntil([&] { return sim.traceSinceMark().size() >= 3; }, 50))
            << "the page talks to the device";
        EXPECT_EQ(p.told(QStringLiteral("Kommunikationsfehler")), 0);
        EXPECT_EQ(p.app.GetAllDocuments().size(), 1);
    }
}

} // namespace

// The texts carry the kind, "Vantorix", and neither the model number nor the connection's name
// "Aquarium". The two commands for the SMS module keep its name whatever device is connected.
TEST(MainFrame, TheBackupCommandsNameTheKindOfDevice)
{
    ConnectedProgram p;
    ASSERT_NE(p.doc, nullptr);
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

TEST(MainFrame, TheKeysCommandOpensTheTouchKeysOfTheDevicesThatHaveThem)
{
    struct Case
    {
        const char* device{};
        model::Family family{};
        QStringList args;
        bool offered{};
        QStringList calibration; // what the dialog reads as it opens
    };
    // Besides the devices that offer the command, the table holds the near misses. A KV6 offers it
    // with firmware 106 but not with 105, and a Vantorix 4 that has it by default loses it with
    // firmware 706.
    const Case cases[] = {
        {"vantorix4",
         model::Family::Vantorix4,
         {},
         true,
         {"R 971", "R 972", "R 973", "R 974", "R 975", "R 976", "R 970"}},
        {"kv7",
         model::Family::KelvraKV7,
         {},
         true,
         {"R 530", "R 531", "R 532", "R 533", "R 534", "R 535", "R 529"}},
        {"kv6", model::Family::KelvraKV6, {"--firmware", "106"}, true, {}},
        {"vantorix4", model::Family::Vantorix4, {"--firmware", "706"}, false, {}},
        {"kv6", model::Family::KelvraKV6, {"--firmware", "105"}, false, {}},
        {"vantorix3", model::Family::Vantorix3, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.args.join(' ').toStdString());
        test::Simulator sim(QString::fromLatin1(c.device), c.args);
        ASSERT_TRUE(sim.ready());
        Program p;
        p.add(QStringLiteral("Licht"), sim, c.family);
        ASSERT_NE(p.connect(QStringLiteral("Licht")), nullptr);
        QAction* keys = p.frame->action(CMainFrame::Command::CapTouch);
        EXPECT_EQ(keys->isEnabled(), c.offered);
        // Without the command there is no dialog to open, so the round ends here. A handler
        // registered now would be left waiting for a dialog that never comes.
        if (!keys->isEnabled())
            continue;
        bool shown = false;
        test::onNextModal<CCTouchSetup>([&shown](CCTouchSetup* d) {
            shown = true;
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
        });
        sim.mark();
        keys->trigger();
        EXPECT_TRUE(shown);
        const QStringList trace = sim.trace();
        // Seven consecutive trace entries are compared from the first expected read on, so the
        // order counts. For the KV7 that is 530 to 535 and then 529, the lowest number last.
        if (!c.calibration.isEmpty())
            EXPECT_EQ(trace.mid(trace.indexOf(c.calibration.first()), 7), c.calibration);
        else
            EXPECT_FALSE(trace.contains("R 530")) << "a KV6 before 1.14 has no stored calibration";
    }
}

// In service mode, with an expansion box on the bus, "Kalibrierung..." asks
// question 805 and writes both counts of the editor; No or Cancel write nothing.
TEST(MainFrame, TheExpansionBoxCalibrationWritesBothCountsInServiceMode)
{
    test::Simulator sim(QStringLiteral("vantorix4"),
                        {QStringLiteral("--accessory"), QStringLiteral("4711:5:3:100")});
    ASSERT_TRUE(sim.ready());
    Program p;
    InstallTemperatureCalibration(p.app);
    p.add(QStringLiteral("Aquarium"), sim);
    ASSERT_NE(p.connect(QStringLiteral("Aquarium")), nullptr);
    QAction* calibration = p.frame->action(CMainFrame::Command::ExpansionBoxCalibration);
    p.frame->updateCommands();
    EXPECT_FALSE(calibration->isEnabled()) << "only in service mode";
    p.app.serviceMode = true;
    // The command follows service mode only when the states are refreshed, hence a second call
    // after the switch.
    p.frame->updateCommands();
    ASSERT_TRUE(calibration->isEnabled());

    sim.mark();
    // No handler for the editor is registered in this round, because No must end the command
    // before the editor opens.
    p.prompt.answer(platform::Answer::No);
    calibration->trigger();
    ASSERT_FALSE(p.prompt.askedIds().empty());
    EXPECT_EQ(p.prompt.askedIds().back(), 805);

    p.prompt.answer(platform::Answer::Yes);
    // Yes opens the editor, and rejecting it there must not write either. Each trigger takes one
    // scripted answer, so every round queues its own.
    test::onNextModal<CEditTempCal>([](CEditTempCal* d) { d->reject(); });
    calibration->trigger();

    p.prompt.answer(platform::Answer::Yes);
    test::onNextModal<CEditTempCal>([](CEditTempCal* d) {
        d->Count1Edit()->setText(QStringLiteral("31000"));
        d->Count2Edit()->setText(QStringLiteral("52000"));
        d->buttons()->button(QDialogButtonBox::Ok)->click();
    });
    calibration->trigger();
    // The one mark before the first round covers all three, so this exact list also proves that No
    // and the rejected editor wrote nothing. The filter leaves out the reads that the open page
    // goes on making.
    EXPECT_EQ(sim.traceSinceMark().filter(QRegularExpression(QStringLiteral("^W "))),
              QStringList({QStringLiteral("W 10419 31000"), QStringLiteral("W 10420 52000")}));
}

TEST(MainFrame, TheLightDemonstrationOpensFromItsShortcutAndComesBackAfterClosing)
{
    // The link belongs to the process and not to the program object, so one left open by an
    // earlier test would spoil the check that no dialog opens without a port.
    devlink::CloseDemoLink();
    Program p;
    InstallLightDemonstration(p.app);
    p.frame->updateCommands();
    QAction* demo = p.frame->action(CMainFrame::Command::LightDemonstration);
    EXPECT_TRUE(demo->isEnabled());
    demo->trigger();
    EXPECT_EQ(p.frame->findChild<CKelvraDemo*>(), nullptr) << "no port for the lights, no dialog";
    // Created only after the first attempt, which needs the port to be absent. From here on the
    // demonstration finds its lights.
    test::PtyPeer lights{11};
    p.frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.frame.get()));
    QTest::keyClick(p.frame.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    auto* dialog = p.frame->findChild<CKelvraDemo*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(devlink::DemoLinkOpen());
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // The pointer from before is used again on purpose: the dialog must be the same object, and
    // the count below shows that no second one was made.
    demo->trigger();
    EXPECT_TRUE(dialog->isVisible()) << "closing only hid it";
    EXPECT_EQ(p.frame->findChildren<CKelvraDemo*>().size(), 1);
    // The one flash of the defaults reaches the lights.
    QTest::mouseClick(dialog->findChild<QPushButton*>("flashStart"), Qt::LeftButton);
    // The program's timers do not run in this test, so the step that sends the flash is taken by
    // hand. Then the peer collects the bytes.
    devlink::RunDemoStep();
    lights.pump();
    EXPECT_TRUE(lights.received().contains(QByteArray::fromHex("C0000091100109FFFF02021400FF6403EDBEC0")));
    // The dialog is a child of the window and goes with it, so the window is destroyed before the
    // link it uses is closed.
    p.frame.reset();
    devlink::CloseDemoLink();
}

TEST(MainFrame, ThePagesGoOnRefreshingWhileTheLightDemonstrationRuns)
{
    devlink::CloseDemoLink();
    test::Simulator sim(QStringLiteral("vantorix4"));
    ASSERT_TRUE(sim.ready());
    Program p;
    InstallLightDemonstration(p.app);
    p.add(QStringLiteral("Aquarium"), sim);
    ASSERT_NE(p.connect(QStringLiteral("Aquarium")), nullptr);
    test::PtyPeer lights{11};
    p.frame->updateCommands();
    p.frame->action(CMainFrame::Command::LightDemonstration)->trigger();
    auto* dialog = p.frame->findChild<CKelvraDemo*>();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QCheckBox*>(QStringLiteral("colourChange"))->click();

    // The program's own timers run: the main window's idle work and the
    // demonstration's steps, each of which looks for an answer of the lights.
    p.frame->startTimer();
    sim.mark();
    const auto clockReads = [&] { return sim.traceSinceMark().count(QStringLiteral("R 905")); };
    // Waits on the event loop alone, without the harness's own idle calls, so the reads can come
    // only from the timers started above. Five of them show that the refresh goes on and was not
    // just one late read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clockReads() >= 5; }, 20000))
        << "the start page read the clock " << clockReads() << " times";
    lights.pump();
    EXPECT_FALSE(lights.received().isEmpty()) << "the colour change reached the lights";
    p.frame.reset();
    devlink::CloseDemoLink();
}

namespace {

// Handles events several times because laying out and painting can post further events. The
// picture is taken before the texts are checked, so it exists for a failing check too.
void show(QWidget* w, const QString& picture)
{
    w->show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    test::saveScreenshot(w, picture);
}

} // namespace

TEST(MainFrame, AsItOpensEveryRibbonTabAndStartDialogShowsItsTextsWhole)
{
    const test::ScopedPageLanguage language;
    Program p;
    // The list takes over the record with std::move. It is never connected; it gives the
    // navigation bar an entry to show, and so one more text that has to fit.
    auto saved = std::make_unique<devlink::CConnection>();
    saved->name = QStringLiteral("Aquarium");
    saved->deviceFamily = static_cast<std::uint8_t>(model::Family::KelvraKV6);
    p.app.connections().Add(std::move(saved));
    p.frame->navigationBar()->Update();
    // The window as it opens (1200 x 760 on a 1280 x 800 screen).
    ASSERT_EQ(p.frame->size(), QSize(1200, 760));
    widgets::Ribbon* ribbon = p.frame->ribbon();
    const QStringList categories = ribbon->visibleCategoryTitles();
    ASSERT_EQ(categories.size(), 4);
    for (const QString& title : categories) {
        ASSERT_TRUE(ribbon->setCurrentCategory(title));
        show(p.frame.get(), QStringLiteral("main-window-%1").arg(title));
        {
            SCOPED_TRACE(title.toStdString());
            test::expectTextsFit(p.frame.get());
        }
    }
    // Each device context alone, as its pages show it.
    for (const QString& key : ribbon->contextKeys()) {
        // Switches on one context and switches off all others, so the titles that follow the
        // standing four belong to this key alone. With six titles, for example, mid(4) gives the
        // last two.
        for (const QString& other : ribbon->contextKeys())
            ribbon->setContextVisible(other, other == key);
        const QStringList withContext = ribbon->visibleCategoryTitles();
        ASSERT_GT(withContext.size(), categories.size()) << key.toStdString();
        for (const QString& title : withContext.mid(categories.size())) {
            ASSERT_TRUE(ribbon->setCurrentCategory(title, key)) << key.toStdString();
            show(p.frame.get(), QStringLiteral("main-window-%1-%2").arg(key, title));
            {
                SCOPED_TRACE(key.toStdString() + " " + title.toStdString());
                test::expectTextsFit(p.frame.get());
            }
        }
    }

    int chosen = 0;
    CSetLanguage languages(p.frame.get(), chosen);
    // The number comes from the environment and is 0 when the variable is unset or holds no
    // number.
    CTipOfTheDay tip(p.frame.get(), qEnvironmentVariableIntValue("NEREVO_PAGE_LANGUAGE"));
    CAboutDlg about(p.frame.get(), AboutLinks::FromSettings());
    CAboutDlg splash(p.frame.get(), AboutLinks::FromSettings(), true);
    CConnectionsDlg connections(p.frame.get(), p.app.connections(), DefaultConnectionServices(), false);
    CChooseDeviceDlg kinds(p.frame.get());
    CCommunicationMonitor monitor(p.frame.get());
    const std::pair<ConnectionEditorKind, const char*> editorKinds[] = {
        {ConnectionEditorKind::Full, "connection-editor-full"},
        {ConnectionEditorKind::SerialOnly, "connection-editor-serial"},
        {ConnectionEditorKind::UsbOrNetwork, "connection-editor-usb-network"}};
    const std::pair<QWidget*, const char*> dialogs[] = {
        {&languages, "language"},           {&tip, "tip-of-the-day"},      {&about, "about"},
        {&splash, "about-splash"},          {&connections, "connections"}, {&kinds, "device-kind"},
        {&monitor, "communication-monitor"}};
    for (const auto& [dialog, name] : dialogs) {
        show(dialog, QLatin1String(name));
        {
            SCOPED_TRACE(name);
            test::expectTextsFit(dialog);
        }
        dialog->hide();
    }
    for (const auto& [kind, name] : editorKinds) {
        // Each kind gets a fresh record, because the preparation fills it for that kind. The
        // record is declared before the editor and so outlives it.
        devlink::CConnection fresh;
        PrepareNewConnection(fresh, kind);
        const auto editor = MakeConnectionEditor(kind, p.frame.get(), fresh, {});
        ASSERT_NE(editor, nullptr) << name;
        show(editor.get(), QLatin1String(name));
        {
            SCOPED_TRACE(name);
            test::expectTextsFit(editor.get());
        }
    }
    // The start dialog in the empty page area.
    p.app.settings.showStartDialog = true;
    // Changing the setting does not place the dialog by itself, so the window is told to do so
    // before the picture is taken.
    p.frame->placeStartDialog();
    show(p.frame.get(), QStringLiteral("main-window-start"));
    ASSERT_NE(p.frame->startDialog(), nullptr);
    test::expectTextsFit(p.frame->startDialog());
}

// A light's pages in the window as it first opens, beside the navigation bar
// and under the ribbon: what does not fit scrolls, and no text is cut.
TEST(MainFrame, ALightsPagesFitTheWindowAsItOpensUnderTheRibbon)
{
    const test::ScopedPageLanguage language;
    test::Simulator sim(QStringLiteral("kv6"));
    ASSERT_TRUE(sim.ready());
    Program p;
    ASSERT_EQ(p.frame->size(), QSize(1200, 760));
    p.add(QStringLiteral("Aquarium"), sim, model::Family::KelvraKV6);
    CQorDeviceDoc* doc = p.connect(QStringLiteral("Aquarium"));
    ASSERT_NE(doc, nullptr);
    for (const int key : {1, 2, 5, 6, 9}) {
        CQorDeviceFormView* page = doc->OpenPage(key, 0, QStringLiteral("page"));
        ASSERT_NE(page, nullptr) << key;
        // The page is measured only once it has loaded, so that the texts being checked are those
        // shown with the device's values.
        ASSERT_TRUE(p.runUntil([page] { return page->isLoaded(); })) << key;
        show(p.frame.get(), QStringLiteral("main-window-kv6-%1").arg(key));
        QWidget* form = page->widget();
        {
            SCOPED_TRACE(key);
            // The page scrolls where it is taller than its place (checked below).
            test::expectTextsFit(form, false);
        }
        // A form may be lower than its minimum height only if the scroll bar offers the rest.
        // Given 500 pixels for a form that needs 600, for example, the bar has to be visible.
        EXPECT_TRUE(form->height() >= form->minimumSizeHint().height() ||
                    page->verticalScrollBar()->isVisible())
            << key;
    }
}

// The measurement display colour is a COLORREF, red in the low byte: the
// default 0xFFE089 is red 0x89, green 0xE0, blue 0xFF on the ribbon's colour
// button and on a sensor page's display, and a colour picked on the button is
// stored the same way (red is 0x0000FF).
TEST(MainFrame, TheDisplayColourIsAColorrefBothWays)
{
    test::Simulator sim(QStringLiteral("vantorix4"));
    ASSERT_TRUE(sim.ready());
    Program p;
    QAction* colour = p.frame->action(CMainFrame::Command::DisplayColour);
    widgets::Ribbon* ribbon = p.frame->ribbon();
    const QColor standard(0x89, 0xE0, 0xFF);
    // Checked before a device is connected, so the button must have its colour from the settings
    // and not from a page.
    EXPECT_EQ(ribbon->colour(colour), standard);
    p.add(QStringLiteral("Aquarium"), sim);
    CQorDeviceDoc* doc = p.connect(QStringLiteral("Aquarium"));
    ASSERT_NE(doc, nullptr);
    auto* page =
        qobject_cast<CVantorix4SensorFormView*>(doc->OpenPage(281, 1, QStringLiteral("Temperatur 1")));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(p.runUntil([page] { return page->isLoaded(); }));
    EXPECT_EQ(page->display()->onColour(), standard);

    auto* button = qobject_cast<QToolButton*>(ribbon->elementWidget(colour));
    ASSERT_NE(button, nullptr);
    // The buttons in the colour menu are named in the web's order, red first: "#ff0000" is the
    // colour that the setting stores as 0x0000FF. Swapped bytes would give blue.
    auto* red = button->menu()->findChild<QToolButton*>(QStringLiteral("#ff0000"));
    ASSERT_NE(red, nullptr);
    QTest::mouseClick(red, Qt::LeftButton);
    EXPECT_EQ(p.app.settings.measurementDisplayColor, 0x0000FFu);
    // The page was opened before the click, so its display must follow the new colour without
    // being opened again.
    EXPECT_EQ(page->display()->onColour(), QColor(Qt::red));
    EXPECT_EQ(ribbon->colour(colour), QColor(Qt::red));
    // Saves first, then reads the value back past the settings object. toInt() reads base ten, so
    // the stored value has to be 255 and not a text in hexadecimal.
    p.app.settings.save();
    EXPECT_EQ(
        platform::setting(QStringLiteral("Settings"), QStringLiteral("MeasurementDisplayColor")).toInt(),
        0x0000FF);
}
