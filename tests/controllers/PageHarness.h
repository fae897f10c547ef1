#pragma once

// Opens one device page against the simulator, as the program would: a saved
// connection over TCP, the device's document, the page in a page area, and
// the idle work that drives it. Questions to the user are scripted.

#include "support/Simulator.h"

#include "model/Family.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CNerevoApp;
class CNavTreeCtrl;
class CQorDeviceDoc;
class CQorDeviceFormView;
class QWidget;

namespace test {

// Real time for the link, a fixed local time for what the user sees.
class FixedLocalClock final : public platform::IClock
{
public:
    explicit FixedLocalClock(QDateTime local) : m_local(std::move(local)) {}
    [[nodiscard]] platform::TimePoint now() const override { return m_real.now(); }
    [[nodiscard]] QDateTime localNow() const override { return m_local; }
    void sleepFor(platform::Millis d) override { m_real.sleepFor(d); }

private:
    platform::SystemClock m_real;
    QDateTime m_local;
};

class NavigationWindow;

class PageHarness
{
public:
    PageHarness();
    ~PageHarness();

    // Registers the page under its key for the family's document.
    void registerPage(model::Family family, int pageKey, std::function<CQorDeviceFormView*()> make);
    // Shows the pages in a window with the navigation bar beside them, as the
    // main window does; call before open(). With a size, the page area has
    // exactly that size (the one of the main window as it opens).
    void showNavigation(QSize pageArea = {});
    // The connection's tree in that window, or null without one.
    [[nodiscard]] CNavTreeCtrl* tree() const;
    [[nodiscard]] QWidget* window() const;
    // The connection's time-out for the next open() (a dead parameter then costs little).
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // How often the link tries each request (6 as shipped); a test of failures
    // may want one try, so that a refused or cut request fails at once.
    void setTries(int tries) { m_tries = tries; }
    // The next open() reaches the simulator over a pseudo-terminal published
    // as COM<com> instead of TCP.
    void useSerialPort(int com) { m_com = com; }
    // Starts the simulator and opens the document on its start page.
    bool open(const QString& simulatedDevice, model::Family family, const QStringList& simulatorArgs = {});
    // Closes the document, as the user closes its last page, and opens a new
    // one on the same device: what the device holds is read afresh.
    bool reopen();
    // Runs idle steps until `done` holds (at most `steps` of them).
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, int steps = 200);
    void idle(int steps = 1);
    // Clicks the navigation item with this key and sub-index as a user does,
    // its branches opened and scrolled into view: whether the tree has it.
    bool clickItem(int key, int sub = 0);
    // Clicks the item and runs until its page is in front and has read the
    // device: the page, or null when it did not come in time.
    CQorDeviceFormView* openItem(int key, int sub = 0);

    [[nodiscard]] CQorDeviceDoc* document() const { return m_document; }
    [[nodiscard]] CQorDeviceFormView* page() const;
    [[nodiscard]] Simulator& simulator() { return m_simulator; }
    [[nodiscard]] platform::ScriptedPrompt& prompt() { return m_prompt; }
    [[nodiscard]] CNerevoApp& app() { return *m_app; }

private:
    FixedLocalClock m_clock{QDateTime(QDate(2026, 6, 1), QTime(12, 0))};
    platform::ScopedClock m_clockScope{m_clock};
    platform::ScriptedPrompt m_prompt;
    platform::ScopedPrompt m_promptScope{m_prompt};
    Simulator m_simulator;
    std::unique_ptr<CNerevoApp> m_app;
    std::unique_ptr<NavigationWindow> m_window;
    CQorDeviceDoc* m_document = nullptr;
    int m_timeoutMs = 3000;
    int m_tries = 6;
    int m_com = -1;
    model::Family m_family{};
};

} // namespace test
