#pragma once

// The one way to wait.
//
// Device traffic is synchronous on the user-interface thread, so every wait
// keeps the event loop turning: windows repaint, socket and serial notifiers
// fire, Qt's own timers run. While a wait is in progress, user input (mouse,
// keys, wheel, shortcuts) does not reach windows: it stays in the window
// system's queue and is delivered, in order, once the wait is over. Windows
// that opted in with allowInputDuringWaits() - a progress window's Cancel
// button - take their input at once while they are shown.
//
// A wait sleeps in the event dispatcher until an event arrives or its deadline
// passes; it never spins. Code that must not dispatch events at all (the bus
// lock) sleeps on the clock instead.

#include "platform/Clock.h"

#include <cstdint>
#include <functional>

class QObject;

namespace platform {

struct WaitOptions
{
    // Re-test the condition at least this often even when no event arrives,
    // for conditions that no notifier announces. Zero: only on events.
    Millis pollInterval{0};
};

// Waits until `ready` returns true or `timeout` passes. True when ready.
// `ready` is tested first, so a condition that already holds returns at once.
bool waitUntil(const std::function<bool()>& ready, Millis timeout, WaitOptions options = {});

// Lets time pass the same way, with no condition.
void pause(Millis duration);

// Delivers what is queued without waiting (the same input rules apply).
void deliverPending();

// How many waits are running on this thread, counting nested ones.
[[nodiscard]] int waitDepth();

// How many waits have started since the program began. Every exchange with a
// device waits for its answer, so a caller that sees this number unchanged
// knows that no device was touched in between.
[[nodiscard]] std::uint64_t waitsStarted();

// Marks a top-level window (and everything in it) as accepting user input
// while a wait is in progress.
void allowInputDuringWaits(QObject* window, bool allow = true);

} // namespace platform
