#pragma once

// Drives the driver directly over a simulated device, turn by turn.

#include "serlane/PortDevice.h"
#include "serlane/SimulatedBus.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

namespace serlane::test {

// Each pause of the receive thread waits until the test allows a turn.
class TurnClock final : public IDriverClock
{
public:
    void pause(std::chrono::milliseconds) override
    {
        std::unique_lock lock(m_mutex);
        ++m_entered;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_free || m_allowed >= m_entered; });
    }
    // Lets `count` turns pass and returns once the thread waits again.
    void turns(int count)
    {
        std::unique_lock lock(m_mutex);
        m_allowed += count;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_entered > m_allowed; });
    }
    // Turns run freely from now on; closing and removal need that.
    void runFree()
    {
        const std::lock_guard lock(m_mutex);
        m_free = true;
        m_changed.notify_all();
    }
    void gate()
    {
        const std::lock_guard lock(m_mutex);
        m_free = false;
        m_allowed = m_entered;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    long m_entered = 0;
    long m_allowed = 0;
    bool m_free = false;
};

class MemoryDirectory final : public IObjectDirectory
{
public:
    Status createDevice(const std::string& name) override
    {
        return devices.insert(name).second ? Status::Success : Status::ObjectNameCollision;
    }
    void deleteDevice(const std::string& name) override { devices.erase(name); }
    Status createLink(const std::string& port, const std::string& device, CPortDevice&) override
    {
        return links.emplace(port, device).second ? Status::Success : Status::ObjectNameCollision;
    }
    bool isStaleOwnLink(const std::string& port) override { return stale.contains(port); }
    Status deleteLink(const std::string& port) override
    {
        stale.erase(port);
        return links.erase(port) != 0 ? Status::Success : Status::ObjectNameNotFound;
    }
    void serialCommAdd(const std::string& port) override { serialComm.insert(port); }
    void serialCommRemove(const std::string& port) override { serialComm.erase(port); }

    std::set<std::string> devices;
    std::map<std::string, std::string> links;
    std::set<std::string> stale;
    std::set<std::string> serialComm;
};

std::vector<std::uint8_t> u32(std::uint32_t value);
std::uint32_t u32At(const CRequest& request, std::size_t at = 0);
// Time-outs whose reads outlast any run of free turns.
std::vector<std::uint8_t> readsThatNeverTimeOut();

class DriverTest : public ::testing::Test
{
protected:
    void TearDown() override;

    // Adds the device with port name COM7, queries capabilities, starts it.
    void addAndStart(const CSimulatedBus::Options& options = {});
    Status pnp(PnpMinor minor);
    RequestPtr control(SerialIoctl code, std::vector<std::uint8_t> input = {}, std::uint32_t output = 0);
    RequestPtr send(const RequestPtr& request);
    void open();
    void close();

    TurnClock clock;
    MemoryDirectory directory;
    CPowerManager power;
    std::unique_ptr<CSimulatedBus> bus;
    std::unique_ptr<CPortDevice> device;
    std::string portName = "COM7";
};

} // namespace serlane::test
