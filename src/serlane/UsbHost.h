#pragma once

// Reports the arrival and removal of the devices the driver serves.

#include "serlane/UsbBus.h"

#include <functional>
#include <memory>

namespace serlane {

class IUsbHost
{
public:
    struct Listener
    {
        std::function<void(std::shared_ptr<IUsbBus>)> arrived;
        std::function<void(IUsbBus*)> removed;
    };

    virtual ~IUsbHost() = default;
    // Reports the devices present now, then every change.
    virtual Status start(Listener listener) = 0;
    virtual void stop() = 0;
};

} // namespace serlane
