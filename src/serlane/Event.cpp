#include "serlane/Event.h"

namespace serlane {

CEvent::CEvent(Kind kind, bool signalled) : m_kind(kind), m_signalled(signalled) {}

void CEvent::set()
{
    {
        const std::lock_guard lock(m_mutex);
        m_signalled = true;
    }
    m_changed.notify_all();
}

void CEvent::reset()
{
    const std::lock_guard lock(m_mutex);
    m_signalled = false;
}

void CEvent::wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_signalled; });
    if (m_kind == Kind::Synchronization)
        m_signalled = false;
}

bool CEvent::isSet() const
{
    const std::lock_guard lock(m_mutex);
    return m_signalled;
}

} // namespace serlane
