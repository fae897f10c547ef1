#pragma once

// A host port with a simulated device that can be plugged in and pulled out.

#include "serlane/SimulatedBus.h"
#include "serlane/UsbHost.h"

#include <mutex>
#include <string>

namespace serlane {

class CSimulatedHost final : public IUsbHost
{
public:
    explicit CSimulatedHost(CSimulatedBus::Options options, bool pluggedAtStart = true,
                            std::string relayPath = {});

    Status start(Listener listener) override;
    void stop() override;

    void plug();
    void unplug();
    // The device plugged in now, if any.
    [[nodiscard]] std::shared_ptr<CSimulatedBus> device() const;

private:
    CSimulatedBus::Options m_options;
    std::string m_relayPath;
    bool m_pluggedAtStart;
    mutable std::mutex m_mutex;
    Listener m_listener;
    std::shared_ptr<CSimulatedBus> m_device;
};

} // namespace serlane
