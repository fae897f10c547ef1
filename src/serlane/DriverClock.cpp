#include "serlane/DriverClock.h"

#include <thread>

namespace serlane {

void CSystemDriverClock::pause(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

} // namespace serlane
