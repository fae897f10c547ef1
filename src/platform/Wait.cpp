#include "platform/Wait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace platform {

namespace {

constexpr const char* kAcceptsInput = "nerevoAcceptsInputDuringWaits";

int g_depth = 0;
std::uint64_t g_started = 0;

// The windows that asked for input during waits (a progress window's Cancel).
std::vector<QPointer<QObject>> g_optedIn;

// While no such window is shown, a wait leaves the user's input in the window
// system's queue: it is delivered in its own order, with the mouse grab and
// the shortcuts intact, once the wait has returned to the event loop. Input
// that reaches an object anyway (sent straight to it during the wait) is kept
// here and posted to the same object afterwards.
struct HeldInput
{
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};
std::vector<HeldInput> g_held;
constexpr std::size_t kMaxHeld = 256;

bool isHeldBack(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool acceptsInput(const QObject* receiver)
{
    for (const QObject* o = receiver; o != nullptr; o = o->parent()) {
        if (o->property(kAcceptsInput).toBool())
            return true;
    }
    return false;
}

// A window that takes input during waits is on screen: waits then let the
// window system's input through, and the gate sorts it out per widget.
bool optedInWindowShown()
{
    g_optedIn.erase(std::remove_if(g_optedIn.begin(), g_optedIn.end(),
                                   [](const QPointer<QObject>& o) { return o.isNull(); }),
                    g_optedIn.end());
    return std::any_of(g_optedIn.begin(), g_optedIn.end(), [](const QPointer<QObject>& o) {
        return o->property(kAcceptsInput).toBool() && o->property("visible").toBool();
    });
}

bool g_windowInputPasses = false;

// Keeps user input away from the windows that did not opt in, while a wait
// runs. Clicks, keys and the wheel are kept and posted afterwards, in order;
// moves, shortcuts and drops that come straight to an object are dropped.
class InputGate final : public QObject
{
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (g_depth == 0 || !isUserInput(event->type()) || acceptsInput(receiver))
            return false;
        // With an opted-in window shown, a top-level window passes its input on
        // to the widget it is for, which is then let through or kept.
        if (g_windowInputPasses && receiver->isWindowType())
            return false;
        if (isHeldBack(event->type()) && g_held.size() < kMaxHeld)
            g_held.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
};

void deliverHeldInput()
{
    std::vector<HeldInput> held;
    held.swap(g_held);
    for (HeldInput& h : held) {
        if (h.receiver)
            QCoreApplication::postEvent(h.receiver, h.event.release());
    }
}

void ensureGate()
{
    static InputGate* gate = nullptr;
    if (gate == nullptr && QCoreApplication::instance() != nullptr) {
        gate = new InputGate;
        gate->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(gate);
    }
}

// What one turn of a wait may deliver.
QEventLoop::ProcessEventsFlags turnFlags()
{
    g_windowInputPasses = optedInWindowShown();
    return g_windowInputPasses ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}

class DepthScope
{
public:
    DepthScope()
    {
        ensureGate();
        ++g_depth;
        ++g_started;
    }
    ~DepthScope()
    {
        if (--g_depth == 0) {
            g_windowInputPasses = false;
            if (!g_held.empty())
                deliverHeldInput();
            // The window system's reader announced the input it queued
            // during the wait while the wait left it alone: without a new
            // announcement the event loop would leave it there until the
            // next window system event comes.
            if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
                dispatcher->wakeUp();
        }
    }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

} // namespace

bool waitUntil(const std::function<bool()>& ready, Millis timeout, WaitOptions options)
{
    DepthScope depth;
    IClock& c = clock();
    const TimePoint deadline = c.now() + timeout;
    QCoreApplication* app = QCoreApplication::instance();

    if (app == nullptr || c.isVirtual()) {
        // No event loop to sleep in, or time that only moves when slept:
        // deliver what is queued and let the clock move in small steps.
        const Millis step = options.pollInterval.count() > 0 ? options.pollInterval : Millis(1);
        for (;;) {
            if (ready())
                return true;
            const auto left = std::chrono::duration_cast<Millis>(deadline - c.now());
            if (left.count() <= 0)
                return false;
            if (app != nullptr)
                QCoreApplication::processEvents(turnFlags());
            if (ready())
                return true;
            c.sleepFor(std::min(step, left));
        }
    }

    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, &wake, [] {});
    for (;;) {
        if (ready())
            return true;
        const auto left = std::chrono::duration_cast<Millis>(deadline - c.now());
        if (left.count() <= 0)
            return ready();
        Millis slice = left;
        if (options.pollInterval.count() > 0)
            slice = std::min(slice, options.pollInterval);
        // A timer counts in int milliseconds: a longer wait wakes and looks again.
        wake.start(
            static_cast<int>(std::clamp<Millis::rep>(slice.count(), 1, std::numeric_limits<int>::max())));
        QCoreApplication::processEvents(turnFlags() | QEventLoop::WaitForMoreEvents);
    }
}

void pause(Millis duration)
{
    waitUntil([] { return false; }, duration);
}

void deliverPending()
{
    DepthScope depth;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(turnFlags());
}

int waitDepth()
{
    return g_depth;
}

std::uint64_t waitsStarted()
{
    return g_started;
}

void allowInputDuringWaits(QObject* window, bool allow)
{
    if (window == nullptr)
        return;
    window->setProperty(kAcceptsInput, allow);
    if (allow && std::none_of(g_optedIn.begin(), g_optedIn.end(),
                              [window](const QPointer<QObject>& o) { return o == window; }))
        g_optedIn.emplace_back(window);
}

} // namespace platform
