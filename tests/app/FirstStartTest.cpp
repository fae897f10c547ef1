// Nerevo's first start on an empty profile, and the starts after it: the real
// start-up with its real dialogs and main window, worked through their
// controls while the program's own event loops run.

#include "support/Simulator.h"

#include "app/Startup.h"
#include "controllers/start/Vantorix4StartFormView.h"
#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "shell/AboutDlg.h"
#include "shell/ConnectionEditor.h"
#include "shell/MainFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NRVStartDialog.h"
#include "shell/SetLanguage.h"
#include "shell/TipOfTheDay.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// What the user does, step by step, while the program runs its own loops: each
// step waits until its condition holds and then acts. A step that never comes
// ends the program, so that the test reports it instead of hanging.
class UserScript
{
public:
    // One wait and one action. The script calls ready on each poll until it returns true, so ready
    // must be cheap and free of side effects; act then runs once. The list of forbidden windows
    // reuses this type with an empty act.
    struct Step
    {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    // The timer only fires while an event loop runs, so the script must be built before the call
    // that starts the program and must outlive it. The first step's time limit counts from here.
    explicit UserScript(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
        m_clock.start();
    }

    // True as soon as the last step's action has been queued, not when it has run. A test
    // therefore checks the program's exit code as well.
    [[nodiscard]] bool finished() const { return m_next == m_steps.size(); }
    [[nodiscard]] const QString& missed() const { return m_missed; }
    // Windows of a class that appeared although no step expected them.
    void forbid(std::function<bool()> unexpected, const QString& what)
    {
        // The act stays empty because poll() calls only ready on these entries. They are checked
        // on every poll, also after the last step is done.
        m_forbidden.push_back({what, std::move(unexpected), {}});
    }

private:
    // One pass: wind down if something was missed, look for forbidden windows, then try the
    // current step. At most one step is taken per pass, so two steps are at least one timer
    // interval apart.
    void poll()
    {
        if (!m_missed.isEmpty()) {
            // Whatever loop runs now ends, until the program has returned.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            // Repeated on each poll, because the program may open another dialog or loop while it
            // unwinds. The code 99 differs from the 0 that the tests expect of a normal end.
            QCoreApplication::exit(99);
            return;
        }
        for (const Step& f : m_forbidden) {
            if (f.ready())
                fail(QStringLiteral("unexpected: ") + f.what);
        }
        if (finished())
            return;
        const Step& step = m_steps[m_next];
        if (step.ready()) {
            // Advanced before the action runs: an action that opens a dialog does not return until
            // the dialog closes, and the polls inside it must already look at the step that
            // answers it.
            ++m_next;
            // Each step gets its own full 60 seconds; time spent on earlier steps does not count
            // against it.
            m_clock.restart();
            // Acting may open a modal loop: it runs after this poll, so that
            // the polls go on inside it.
            QTimer::singleShot(0, step.act);
        } else if (m_clock.elapsed() > 60000) {
            fail(QStringLiteral("never: ") + step.what);
        }
    }
    void fail(const QString& what)
    {
        // The first failure is kept, since later ones are often only its consequences. Recording
        // it is all that happens here; the next poll closes the dialogs and ends the loop.
        if (!m_missed.isEmpty())
            return;
        m_missed = what;
    }

    std::vector<Step> m_steps;
    std::vector<Step> m_forbidden;
    // Index of the step being waited for; equal to the number of steps once all have been taken.
    std::size_t m_next = 0;
    QTimer m_timer;
    QElapsedTimer m_clock;
    // Empty while all goes well. Any text here switches poll() from working the steps to ending
    // the program.
    QString m_missed;
};

template <typename T>
T* modal()
{
    // Only the topmost modal dialog counts: if another class of dialog is in front, the cast gives
    // null and the step keeps waiting.
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    return w != nullptr && w->isVisible() ? w : nullptr;
}

CMainFrame* mainFrame()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<CMainFrame*>(w); frame != nullptr && frame->isVisible())
            return frame;
    }
    return nullptr;
}

void click(QAbstractButton* button)
{
    // A failed assertion returns from this function only, so the calling action goes on. The
    // script then usually stops at the next step, whose condition does not come true.
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

template <typename T>
T* withText(QWidget* parent, const QString& text)
{
    for (T* w : parent->findChildren<T*>()) {
        // The comparison is exact and includes the mnemonic sign, so a button shown as "Schließen"
        // has to be asked for as "&Schließen". Hidden widgets with the same text are passed over.
        if (w->text() == text && w->isVisible())
            return w;
    }
    return nullptr;
}

// The field that the label of that text names.
template <typename T>
T* labelled(QWidget* parent, const QString& text)
{
    QLabel* label = withText<QLabel>(parent, text);
    // Null if the label is missing, has no buddy, or its buddy is of another class; callers check
    // before they type.
    return label != nullptr ? qobject_cast<T*>(label->buddy()) : nullptr;
}

void typeInto(QWidget* field, const QString& text)
{
    field->setFocus();
    // Selects the present content so that the typed text replaces it. Without this, a port typed
    // into a filled field would be mixed with the old digits.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// The ribbon's button of that command.
QToolButton* ribbonButton(CMainFrame* frame, CMainFrame::Command command)
{
    QAction* action = frame->action(command);
    for (QToolButton* b : frame->findChildren<QToolButton*>()) {
        if (b->defaultAction() == action && b->isVisible())
            return b;
    }
    return nullptr;
}

CVantorix4StartFormView* startPage(const QString& title)
{
    CMainFrame* frame = mainFrame();
    if (frame == nullptr)
        return nullptr;
    for (QMdiSubWindow* w : frame->pageArea()->subWindowList()) {
        if (w->windowTitle() != title)
            continue;
        // A page that is open but not yet loaded counts as absent, so steps waiting on this
        // function do not read fields before the device's values are in them.
        if (auto* page = w->findChild<CVantorix4StartFormView*>(); page != nullptr && page->isLoaded())
            return page;
    }
    return nullptr;
}

int pageItems(const QString& connection)
{
    CMainFrame* frame = mainFrame();
    CNavTreeCtrl* tree = frame != nullptr ? frame->navigationBar()->treeOf(connection) : nullptr;
    if (tree == nullptr)
        return 0;
    int n = 0;
    // Visits the items at every depth, folded branches included; those whose key is zero or less
    // are not counted.
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        n += CNavTreeCtrl::itemKey(*it) > 0 ? 1 : 0;
    return n;
}

int clockReads(const test::Simulator& sim)
{
    return static_cast<int>(sim.trace().filter(QStringLiteral("R 906")).size());
}

// The start page is open, shows the device's clock, and keeps reading it.
std::vector<UserScript::Step> seeTheClockRun(const test::Simulator& sim, const QString& name, int& reads)
{
    // The steps hold references to the simulator and to reads, so both must outlive the script.
    // The first step sets reads to the present count, which makes the helper reusable: at 7 reads
    // the second step waits for 9, whatever earlier starts contributed.
    const QString title = name + QStringLiteral(" - Allgemein");
    return {
        {QStringLiteral("the start page, read"), [title] { return startPage(title) != nullptr; },
         [&sim, &reads] { reads = clockReads(sim); }},
        {QStringLiteral("the clock read twice more"), [&sim, &reads] { return clockReads(sim) >= reads + 2; },
         [title] {
             // The simulated device's clock is the minute of day it started at.
             const QTime shown = startPage(title)->timeEdit()->time();
             // Minutes since midnight: 14:05 becomes 14 * 60 + 5 = 845.
             const int minute = shown.hour() * 60 + shown.minute();
             const QTime now = QTime::currentTime();
             EXPECT_LE(std::abs(now.hour() * 60 + now.minute() - minute) % 1439, 3)
                 << shown.toString().toStdString();
         }},
    };
}

// Belongs at the end of a script. It waits until no dialog is open, so that Exit is triggered from
// the main window's own loop.
UserScript::Step quit()
{
    return {QStringLiteral("the main window, idle"),
            [] { return mainFrame() != nullptr && QApplication::activeModalWidget() == nullptr; },
            [] { mainFrame()->action(CMainFrame::Command::Exit)->trigger(); }};
}

// Deletes all settings and the whole data folder, saved connections included, so it has to run
// before the program starts.
void clearProfile()
{
    platform::openSettings()->clear();
    QDir(platform::dataFolder()).removeRecursively();
}

TEST(FirstStart, EmptyProfileMakesAConnectionConnectsItAndKeepsItForTheNextStarts)
{
    test::Simulator sim(QStringLiteral("vantorix4"));
    // Stops here, because a script without a device would only wait out its time limit.
    ASSERT_TRUE(sim.ready()) << sim.error().toStdString();
    clearProfile();
    const QString name = QStringLiteral("Riffbecken");

    // First start: the language, the tip and the splash, then a new Vantorix 4
    // connection from the start panel, and "Verbinden".
    int reads = 0;
    // The order of the steps is part of what is tested: a dialog that comes before its turn stays
    // unanswered until the waiting step runs out of time.
    std::vector<UserScript::Step> first = {
        {QStringLiteral("the language dialog"), [] { return modal<CSetLanguage>() != nullptr; },
         [] { click(modal<CSetLanguage>()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)); }},
        {QStringLiteral("the tip of the day"), [] { return modal<CTipOfTheDay>() != nullptr; },
         [] { click(withText<QPushButton>(modal<CTipOfTheDay>(), QStringLiteral("&Schließen"))); }},
        {QStringLiteral("the splash"), [] { return modal<CAboutDlg>() != nullptr; },
         [] { click(modal<CAboutDlg>()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)); }},
        {QStringLiteral("the start panel"),
         [] {
             CMainFrame* frame = mainFrame();
             auto* panel = frame != nullptr ? frame->findChild<CNRVStartDialog*>() : nullptr;
             // The panel can be visible behind a dialog, so the step also waits until no modal
             // window is left to block the click.
             return QApplication::activeModalWidget() == nullptr && panel != nullptr && panel->isVisible();
         },
         [] { click(mainFrame()->findChild<CNRVStartDialog*>()->findChild<QPushButton*>("vantorix-4")); }},
        {QStringLiteral("the connection editor"), [] { return modal<CConnectionEditor>() != nullptr; },
         [&sim, name] {
             CConnectionEditor* editor = modal<CConnectionEditor>();
             auto* network = withText<QRadioButton>(editor, QStringLiteral("Netzwerk (TCP/IP)"));
             ASSERT_NE(network, nullptr);
             // On its indicator: a radio button reacts only there and on its text.
             QTest::mouseClick(network, Qt::LeftButton, {}, QPoint(8, network->height() / 2));
             // The address is searched for unless the user gives it.
             auto* search = withText<QCheckBox>(editor, QStringLiteral("Automatisch suchen"));
             ASSERT_NE(search, nullptr);
             // A click toggles the box, so it is made only when the box is checked.
             if (search->isChecked())
                 QTest::mouseClick(search, Qt::LeftButton, {}, QPoint(8, search->height() / 2));
             auto* ip = labelled<QLineEdit>(editor, QStringLiteral("IP-Adresse:"));
             auto* port = labelled<QSpinBox>(editor, QStringLiteral("Port:"));
             ASSERT_NE(ip, nullptr);
             ASSERT_NE(port, nullptr);
             for (QLineEdit* field : editor->findChildren<QLineEdit*>()) {
                 // The name field is found by exclusion: the first visible line edit that is
                 // neither the address nor the inner editor of the port's spin box, which is
                 // itself a QLineEdit.
                 if (field != ip && field->isVisible() && field->parent() != port) {
                     typeInto(field, name);
                     break;
                 }
             }
             typeInto(ip, QStringLiteral("127.0.0.1"));
             typeInto(port, QString::number(sim.tcpPort()));
             // Leaving the spin box makes it take over the typed text as its value before OK is
             // clicked.
             QTest::keyClick(port, Qt::Key_Tab);
             click(editor->buttons()->button(QDialogButtonBox::Ok));
         }},
        {QStringLiteral("the new connection's page, selected"),
         [name] {
             CMainFrame* frame = mainFrame();
             devlink::CConnection* c =
                 frame != nullptr ? frame->navigationBar()->GetSelectedConnection() : nullptr;
             // Comparing the name also proves that the text typed into the editor reached the
             // right field.
             return QApplication::activeModalWidget() == nullptr && c != nullptr && c->name == name;
         },
         [] { click(ribbonButton(mainFrame(), CMainFrame::Command::Connect)); }},
    };
    for (UserScript::Step& s : seeTheClockRun(sim, name, reads))
        first.push_back(std::move(s));
    // Nothing to do but wait. The action is still an empty lambda, since calling an empty
    // std::function would throw.
    first.push_back({QStringLiteral("the tree, filled"), [name] { return pageItems(name) > 10; }, [] {}});
    first.push_back(quit());
    {
        UserScript user(std::move(first));
        EXPECT_EQ(RunNerevoLoop({}), 0) << user.missed().toStdString();
        // Catches a program that ended with 0 on its own before the script was through.
        EXPECT_TRUE(user.finished()) << user.missed().toStdString();
    }
    EXPECT_EQ(platform::setting(QStringLiteral("Settings"), QStringLiteral("Language")).toInt(), 0);
    {
        // A fresh array read from the data folder, so the checks see what was written to disk and
        // not what the program held in memory.
        devlink::CConnectionArray saved(platform::dataFolder());
        ASSERT_EQ(saved.GetCount(), 1);
        EXPECT_EQ(saved.GetAt(0)->name, name);
        EXPECT_EQ(saved.GetAt(0)->ipAddress, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(saved.GetAt(0)->tcpPort, sim.tcpPort());
        EXPECT_EQ(saved.GetAt(0)->deviceFamily, 8);
    }

    // Second start: no language question; the connection is listed and not
    // connected until the user asks.
    sim.mark();
    {
        UserScript user({
            {QStringLiteral("the tip of the day"), [] { return modal<CTipOfTheDay>() != nullptr; },
             [] { click(withText<QPushButton>(modal<CTipOfTheDay>(), QStringLiteral("&Schließen"))); }},
            {QStringLiteral("the splash"), [] { return modal<CAboutDlg>() != nullptr; },
             [] { click(modal<CAboutDlg>()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)); }},
            {QStringLiteral("the saved connection, listed"),
             [name] {
                 CMainFrame* frame = mainFrame();
                 return frame != nullptr && frame->navigationBar()->treeOf(name) != nullptr;
             },
             [] {}},
            quit(),
        });
        user.forbid([] { return modal<CSetLanguage>() != nullptr; }, QStringLiteral("the language dialog"));
        EXPECT_EQ(RunNerevoLoop({}), 0) << user.missed().toStdString();
        EXPECT_TRUE(user.finished()) << user.missed().toStdString();
    }
    // No traffic at all is allowed, reads included: listing a saved connection must not touch the
    // device.
    EXPECT_EQ(sim.traceSinceMark(), QStringList());

    // Third start, with the connection's name: it connects on its own.
    {
        std::vector<UserScript::Step> steps = {
            {QStringLiteral("the tip of the day"), [] { return modal<CTipOfTheDay>() != nullptr; },
             [] { click(withText<QPushButton>(modal<CTipOfTheDay>(), QStringLiteral("&Schließen"))); }},
        };
        for (UserScript::Step& s : seeTheClockRun(sim, name, reads))
            steps.push_back(std::move(s));
        steps.push_back(quit());
        UserScript user(std::move(steps));
        // The splash may still be up while the device connects; it goes when clicked.
        user.forbid([] { return modal<CSetLanguage>() != nullptr; }, QStringLiteral("the language dialog"));
        // A separate timer instead of a step, because the splash has no fixed place in the order
        // here. It does nothing while no splash is in front.
        QTimer closeSplash;
        QObject::connect(&closeSplash, &QTimer::timeout, [] {
            if (CAboutDlg* splash = modal<CAboutDlg>())
                splash->accept();
        });
        closeSplash.start(10);
        EXPECT_EQ(RunNerevoLoop({name}), 0) << user.missed().toStdString();
        EXPECT_TRUE(user.finished()) << user.missed().toStdString();
    }
}

// A language chosen that this installation does not ship (an older
// profile, or a hand-written setting) starts the program in German, with
// German tips and no box about a missing library.
TEST(FirstStart, AStoredLanguageThatDoesNotShipStartsInGerman)
{
    for (const int stored : {2, 3}) {
        SCOPED_TRACE(stored);
        // Each pass starts from an empty profile, so the second language does not inherit anything
        // from the first run.
        clearProfile();
        platform::setSetting(QStringLiteral("Settings"), QStringLiteral("Language"), stored);
        platform::setSetting(QStringLiteral("Tip"), QStringLiteral("StartUp"), 0);
        QString header;
        UserScript user({
            {QStringLiteral("the tip of the day"), [] { return modal<CTipOfTheDay>() != nullptr; },
             [&header] {
                 // Read while the dialog is still open and kept for the check after the program
                 // has returned. If this step never runs, the header stays empty and that check
                 // fails too.
                 header = modal<CTipOfTheDay>()->Header();
                 click(withText<QPushButton>(modal<CTipOfTheDay>(), QStringLiteral("&Schließen")));
             }},
            {QStringLiteral("the splash"), [] { return modal<CAboutDlg>() != nullptr; },
             [] { click(modal<CAboutDlg>()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)); }},
            {QStringLiteral("the main window in German"),
             [] {
                 CMainFrame* frame = mainFrame();
                 return frame != nullptr && QApplication::activeModalWidget() == nullptr &&
                        frame->action(CMainFrame::Command::SaveChanges)->text() ==
                            QStringLiteral("Änderungen speichern");
             },
             [] {}},
            quit(),
        });
        // A box would otherwise only show up as a step that timed out; this names it at once and
        // ends the run.
        user.forbid([] { return modal<QMessageBox>() != nullptr; }, QStringLiteral("a message box"));
        user.forbid([] { return modal<CSetLanguage>() != nullptr; }, QStringLiteral("the language dialog"));
        EXPECT_EQ(RunNerevoLoop({}), 0) << user.missed().toStdString();
        EXPECT_TRUE(user.finished()) << user.missed().toStdString();
        EXPECT_EQ(header, QStringLiteral("Haben Sie gewusst..."));
    }
}

} // namespace
