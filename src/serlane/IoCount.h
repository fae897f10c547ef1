#pragma once

// The outstanding-request count of a device. It starts at 1 for the device
// itself; the stop event is set while nothing but the device holds a unit,
// the remove event once the device's own unit is gone too.

#include "serlane/Event.h"

#include <mutex>

namespace serlane {

class CIoCount
{
public:
    CIoCount();

    void acquire();
    void release();
    [[nodiscard]] int value() const;

    CEvent stopEvent{CEvent::Kind::Notification, true};
    CEvent removeEvent{CEvent::Kind::Notification, false};

private:
    mutable std::mutex m_lock;
    int m_count = 1;
};

} // namespace serlane
