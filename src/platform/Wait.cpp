#include "platform/Wait.h"

#include <QCoreApplication>
#include <QEvent>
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

// Clicks and keys that arrived during a wait, delivered once the outermost
// wait has ended, so that the user's input is held back, not lost.
struct HeldInput
{
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};
std::vector<HeldInput> g_held;
constexpr std::size_t kMaxHeld = 64;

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

// Holds back user input aimed at windows that did not opt in, while a wait
// runs: clicks, keys and the wheel are delivered after the wait, the rest
// (moves, shortcuts, drops) is dropped.
class InputGate final : public QObject
{
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (g_depth == 0 || !isUserInput(event->type()) || acceptsInput(receiver))
            return false;
        if (isHeldBack(event->type()) && g_held.size() < kMaxHeld && receiver->isWidgetType())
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
        if (--g_depth == 0 && !g_held.empty())
            deliverHeldInput();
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
                QCoreApplication::processEvents(QEventLoop::AllEvents);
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
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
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
        QCoreApplication::processEvents(QEventLoop::AllEvents);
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
    if (window != nullptr)
        window->setProperty(kAcceptsInput, allow);
}

} // namespace platform
