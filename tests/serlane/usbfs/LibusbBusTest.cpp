// The libusb side against a device emulated behind usbfs: enumeration by
// vendor and product id, descriptors, claiming, bulk transfers through the
// whole driver, stall recovery, abort at close and removal.
#include "UsbfsDevice.h"

#include "serlane/LibusbBus.h"
#include "serlane/PortDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace serlane::test {
namespace {

// Collects what the host reports.
class Arrivals
{
public:
    // Both callbacks refer to this object, so it has to outlive the host that calls them; the
    // tests declare it first. They may run on another thread than the test, hence the lock.
    IUsbHost::Listener listener()
    {
        return {[this](std::shared_ptr<IUsbBus> bus) {
                    const std::lock_guard lock(m_mutex);
                    // Keeping the shared pointer here holds the bus alive after the host has
                    // reported its removal, so the driver and the test can still use it.
                    m_buses.push_back(std::move(bus));
                    m_changed.notify_all();
                },
                [this](IUsbBus* bus) {
                    const std::lock_guard lock(m_mutex);
                    m_removed.push_back(bus);
                    m_changed.notify_all();
                }};
    }
    // The bus that arrived first, or null when none did: the limit only makes
    // a host that never reports fail the test instead of hanging it.
    std::shared_ptr<IUsbBus> waitForArrival()
    {
        std::unique_lock lock(m_mutex);
        // The condition is checked before waiting, so an arrival reported earlier, even during the
        // host's start, is not missed.
        if (!m_changed.wait_for(lock, kNever, [this] { return !m_buses.empty(); }))
            return nullptr;
        return m_buses.front();
    }
    IUsbBus* waitForRemoval()
    {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, kNever, [this] { return !m_removed.empty(); }))
            return nullptr;
        return m_removed.front();
    }
    std::size_t arrived()
    {
        const std::lock_guard lock(m_mutex);
        return m_buses.size();
    }

private:
    static constexpr std::chrono::seconds kNever{60};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::shared_ptr<IUsbBus>> m_buses;
    std::vector<IUsbBus*> m_removed;
};

// Accepts every name and stores nothing, so no collision or stale link can affect the start of the
// device; these tests are about the bus alone.
class NoDirectory final : public IObjectDirectory
{
public:
    Status createDevice(const std::string&) override { return Status::Success; }
    void deleteDevice(const std::string&) override {}
    Status createLink(const std::string&, const std::string&, CPortDevice&) override
    {
        return Status::Success;
    }
    bool isStaleOwnLink(const std::string&) override { return false; }
    Status deleteLink(const std::string&) override { return Status::Success; }
    void serialCommAdd(const std::string&) override {}
    void serialCommRemove(const std::string&) override {}
};

// Waits for every kind of request, reads and writes included. That works because the system clock
// here runs without the test's help. A request that ends only through a later call from the same
// thread must not be sent this way.
RequestPtr sent(CPortDevice& device, const RequestPtr& request)
{
    device.dispatch(request);
    request->waitForCompletion();
    return request;
}

TEST(LibusbBus, FindsTheDeviceReadsItsDescriptorsAndClaimsItsInterface)
{
    UsbfsDevice usb;
    Arrivals other;
    // The vendor matches and the product does not, so a host that compared the vendor alone would
    // report the device.
    CLibusbHost elsewhere(UsbfsDevice::vendorId, UsbfsDevice::productId + 1);
    ASSERT_EQ(elsewhere.start(other.listener()), Status::Success);
    // The count is read after the stop, when the host has finished its work.
    elsewhere.stop();
    EXPECT_EQ(other.arrived(), 0u);

    Arrivals arrivals;
    CLibusbHost host(UsbfsDevice::vendorId, UsbfsDevice::productId);
    ASSERT_EQ(host.start(arrivals.listener()), Status::Success);
    const std::shared_ptr<IUsbBus> bus = arrivals.waitForArrival();
    ASSERT_NE(bus, nullptr) << "the host reports the device";

    std::vector<std::uint8_t> device(18);
    std::size_t received = 0;
    ASSERT_EQ(bus->getDescriptor(1, 0, 0, device, received), Status::Success);
    EXPECT_EQ(device, UsbfsDevice::deviceDescriptor());
    // The buffer is larger than the configuration. received tells how much was filled in, and the
    // rest has to be cut off before the bytes are compared and handed to selectConfiguration.
    std::vector<std::uint8_t> configuration(255);
    ASSERT_EQ(bus->getDescriptor(2, 0, 0, configuration, received), Status::Success);
    ASSERT_EQ(received, UsbfsDevice::configuration().size());
    configuration.resize(received);
    EXPECT_EQ(configuration, UsbfsDevice::configuration());

    std::vector<InterfaceInfo> interfaces;
    ASSERT_EQ(bus->selectConfiguration(configuration, {{0, 0}}, interfaces), Status::Success);
    ASSERT_EQ(interfaces.size(), 1u);
    ASSERT_EQ(interfaces[0].pipes.size(), 2u);
    // Bit 7 of an endpoint address gives the direction: 0x01 is endpoint 1 towards the device,
    // 0x82 is endpoint 2 towards the host.
    EXPECT_EQ(interfaces[0].pipes[0].endpointAddress, 0x01);
    EXPECT_EQ(interfaces[0].pipes[1].endpointAddress, 0x82);
    EXPECT_EQ(interfaces[0].pipes[1].type, PipeType::Bulk);
    EXPECT_EQ(interfaces[0].pipes[1].maxPacketSize, 64);
    EXPECT_EQ(usb.seen().claimed, std::set<unsigned>{0});

    // An empty configuration deselects the current one, which must give the claimed interface
    // back.
    ASSERT_EQ(bus->selectConfiguration({}, {}, interfaces), Status::Success); // unconfigured
    EXPECT_TRUE(usb.seen().claimed.empty());
    host.stop();
}

TEST(LibusbBus, CarriesTheDriversTransfersAndRecoversAStall)
{
    UsbfsDevice usb;
    Arrivals arrivals;
    CLibusbHost host(UsbfsDevice::vendorId, UsbfsDevice::productId);
    ASSERT_EQ(host.start(arrivals.listener()), Status::Success);
    const std::shared_ptr<IUsbBus> bus = arrivals.waitForArrival();
    ASSERT_NE(bus, nullptr) << "the host reports the device";

    NoDirectory objects;
    CPowerManager power;
    CSystemDriverClock clock;
    std::unique_ptr<CPortDevice> device;
    // device is still empty here. It is captured by reference, so the dispatcher finds the object
    // that add creates below.
    power.setDispatch([&device](const RequestPtr& request) { device->dispatch(request); });
    const CPortDevice::Environment environment{*bus, objects, power, clock, [](std::string& name) {
                                                   name = "COM3";
                                                   return Status::Success;
                                               }};
    ASSERT_EQ(CPortDevice::add(environment, device), Status::Success);
    ASSERT_EQ(sent(*device, CRequest::pnp(PnpMinor::StartDevice))->status(), Status::Success);
    // Type 1 is the device descriptor and type 2 the configuration, which is requested twice
    // during the start.
    EXPECT_EQ(usb.seen().descriptorRequests, (std::vector<std::uint8_t>{1, 2, 2}));
    ASSERT_EQ(sent(*device, CRequest::create(RequestKind::Create))->status(), Status::Success);

    const std::vector<std::uint8_t> hello{'h', 'e', 'l', 'l', 'o'};
    auto write = sent(*device, CRequest::write(hello));
    EXPECT_EQ(write->status(), Status::Success);
    EXPECT_EQ(write->information(), hello.size());
    auto read = sent(*device, CRequest::read(5));
    ASSERT_EQ(read->status(), Status::Success);
    EXPECT_EQ(read->buffer, hello);
    // The driver asks for 1024 bytes even though the read wants 5, and the request reaches the
    // device in one piece.
    EXPECT_EQ(usb.seen().largestBulkIn, 1024u);

    usb.stallIn();
    auto after = CRequest::write({'a', 'g', 'a', 'i', 'n'});
    // The emulated device returns what is written, but the answer can reach the read below only
    // after the stalled pipe has been cleared.
    sent(*device, after);
    auto again = sent(*device, CRequest::read(5));
    EXPECT_EQ(again->status(), Status::Success);
    EXPECT_EQ(again->information(), 5u);
    // Exactly one clear shows that recovery ran and did not repeat itself.
    EXPECT_EQ(usb.seen().clearHalts, 1u);

    // The close ends the outstanding bulk-in transfer although the device is
    // silent, and the cancelled transfer is no reason for recovery.
    usb.waitForPendingIn();
    EXPECT_EQ(sent(*device, CRequest::create(RequestKind::Close))->status(), Status::Success);
    // The wait above makes sure a transfer is outstanding, so the close must discard exactly one.
    EXPECT_EQ(usb.seen().discards, 1u);
    EXPECT_EQ(usb.seen().clearHalts, 1u);

    usb.unplug();
    // The host names the same bus it reported on arrival; the shared pointer held here keeps that
    // address valid for the comparison.
    EXPECT_EQ(arrivals.waitForRemoval(), bus.get());
    // The report does not remove the driver's device by itself. The test sends both removal steps
    // in order, while the bus and the host still exist.
    EXPECT_EQ(sent(*device, CRequest::pnp(PnpMinor::SurpriseRemoval))->status(), Status::Success);
    EXPECT_EQ(sent(*device, CRequest::pnp(PnpMinor::RemoveDevice))->status(), Status::Success);
    host.stop();
}

} // namespace
} // namespace serlane::test
