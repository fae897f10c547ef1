#pragma once

// A USB device behind the kernel's usbfs interface, in a umockdev testbed:
// its sysfs entry carries the descriptors, and its device node answers the
// usbfs requests that libusb makes (capabilities, claiming, control and bulk
// URBs, reaping, discarding, clear halt, reset). The bulk-out endpoint echoes
// to the bulk-in endpoint; the bulk-in endpoint can be told to stall.

#include <umockdev.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace serlane::test {

class UsbfsDevice
{
public:
    static constexpr std::uint16_t vendorId = 0x1234;
    static constexpr std::uint16_t productId = 0x5678;
    static constexpr const char* node = "/dev/bus/usb/001/002";

    UsbfsDevice();
    ~UsbfsDevice();
    UsbfsDevice(const UsbfsDevice&) = delete;
    UsbfsDevice& operator=(const UsbfsDevice&) = delete;

    // Takes the device off the bus and tells the listeners.
    void unplug();
    // The next bulk-in URB ends with a stall.
    void stallIn();
    // Returns once the host has a bulk-in URB outstanding.
    void waitForPendingIn();

    struct Seen
    {
        std::set<unsigned> claimed;
        std::size_t claims = 0;
        std::size_t releases = 0;
        std::size_t clearHalts = 0;
        std::size_t resets = 0;
        std::size_t discards = 0;
        std::size_t bulkOut = 0;
        std::size_t largestBulkIn = 0;
        std::vector<std::uint8_t> descriptorRequests; // descriptor types asked for
    };
    [[nodiscard]] Seen seen() const;

    static const std::vector<std::uint8_t>& deviceDescriptor();
    static const std::vector<std::uint8_t>& configuration();

private:
    static gboolean onIoctl(UMockdevIoctlBase* handler, UMockdevIoctlClient* client, gpointer self);
    bool ioctl(UMockdevIoctlClient* client);
    void submit(UMockdevIoctlClient* client, UMockdevIoctlData* pointer);
    void reap(UMockdevIoctlClient* client);
    void discard(UMockdevIoctlClient* client);
    // Moves data waiting for the host into pending bulk-in URBs; under m_mutex.
    void serveIn();
    void finish(UMockdevIoctlData* urb, int status, int actualLength);

    UMockdevTestbed* m_testbed = nullptr;
    UMockdevIoctlBase* m_handler = nullptr;
    std::string m_syspath;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<UMockdevIoctlData*> m_pendingIn; // owned references
    std::deque<UMockdevIoctlData*> m_reapable;  // owned references
    std::deque<std::uint8_t> m_toHost;
    bool m_stallIn = false;
    bool m_connected = true;
    Seen m_seen;
};

} // namespace serlane::test
