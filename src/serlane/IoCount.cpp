#include "serlane/IoCount.h"

namespace serlane {

CIoCount::CIoCount() = default;

void CIoCount::acquire()
{
    const std::lock_guard lock(m_lock);
    if (++m_count == 2)
        stopEvent.reset();
}

void CIoCount::release()
{
    const std::lock_guard lock(m_lock);
    const int now = --m_count;
    if (now == 1)
        stopEvent.set();
    else if (now == 0)
        removeEvent.set();
}

int CIoCount::value() const
{
    const std::lock_guard lock(m_lock);
    return m_count;
}

} // namespace serlane
