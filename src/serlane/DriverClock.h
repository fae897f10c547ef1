#pragma once

// The receive thread's pause between turns. The real clock sleeps; a test
// clock lets a test count and release turns one by one.

#include <chrono>

namespace serlane {

class IDriverClock
{
public:
    virtual ~IDriverClock() = default;
    virtual void pause(std::chrono::milliseconds duration) = 0;
};

class CSystemDriverClock final : public IDriverClock
{
public:
    void pause(std::chrono::milliseconds duration) override;
};

} // namespace serlane
