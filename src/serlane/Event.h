#pragma once

// A kernel-style event: notification events stay signalled until reset,
// synchronization events release one waiter and reset themselves.

#include <condition_variable>
#include <mutex>

namespace serlane {

class CEvent
{
public:
    enum class Kind
    {
        Notification,
        Synchronization
    };

    CEvent(Kind kind, bool signalled);
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    void set();
    void reset();
    // Waits without time limit.
    void wait();
    [[nodiscard]] bool isSet() const;

private:
    Kind m_kind;
    bool m_signalled;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
};

} // namespace serlane
