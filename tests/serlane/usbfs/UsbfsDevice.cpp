/*
 * Plays the kernel's part towards a USB client: an ioctl on the mocked device node arrives at
 * onIoctl, is dispatched by request number and is completed exactly once. An accepted URB is
 * answered in two stages: submit takes a reference and either finishes it at once or parks it in
 * m_pendingIn; finish records the outcome and queues it in m_reapable, from where a later reap
 * request hands it back. Bytes written to bulk-out collect in m_toHost until serveIn copies them
 * into parked bulk-in URBs. One mutex guards queues, flags and counters, since tests call in while
 * requests are handled.
 */
#include "UsbfsDevice.h"

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace serlane::test {

namespace {

// Bit 7 of an endpoint address is the direction: 0x82 is endpoint 2 towards the host. The
// configuration descriptor and submit both rely on these values.
constexpr std::uint8_t outEndpoint = 0x01;
constexpr std::uint8_t inEndpoint = 0x82;
constexpr std::size_t setupLength = 8;

usbdevfs_urb& urbOf(UMockdevIoctlData* data)
{
    return *reinterpret_cast<usbdevfs_urb*>(data->data);
}

// The argument is the client's pointer; this fetches what it points at.
UMockdevIoctlData* pointee(UMockdevIoctlData* arg, std::size_t length)
{
    // On failure the error is dropped and the result is null, so callers test the pointer. The
    // result is borrowed: whoever keeps it beyond the current request takes a reference, as submit
    // does.
    GError* error = nullptr;
    UMockdevIoctlData* data = umockdev_ioctl_data_resolve(arg, 0, length, &error);
    if (error != nullptr)
        g_error_free(error);
    return data;
}

std::uint32_t u32Of(UMockdevIoctlData* arg)
{
    std::uint32_t value = 0;
    if (UMockdevIoctlData* data = pointee(arg, sizeof value))
        std::memcpy(&value, data->data, sizeof value);
    return value;
}

} // namespace

// Numbers are little-endian: 0x34, 0x12 is 0x1234. The ids must match vendorId, productId and the
// sysfs attributes in the constructor.
const std::vector<std::uint8_t>& UsbfsDevice::deviceDescriptor()
{
    static const std::vector<std::uint8_t> descriptor{18,   1,    0x00, 0x02, 0xFF, 0, 0, 64, 0x34,
                                                      0x12, 0x78, 0x56, 0x00, 0x01, 0, 0, 0,  1};
    return descriptor;
}

// The total length in bytes 2 and 3 is 32 = 9 + 9 + 7 + 7 and has to change with any descriptor
// added. Returning one static object lets the constructor pair begin() and end() from two calls.
const std::vector<std::uint8_t>& UsbfsDevice::configuration()
{
    // One interface with a bulk-out and a bulk-in endpoint of 64 bytes.
    static const std::vector<std::uint8_t> descriptor{
        9, 2, 32,          0, 1,  1,    0, 0x80, 50,                           // configuration
        9, 4, 0,           0, 2,  0xFF, 0, 0,    0,                            // interface 0
        7, 5, outEndpoint, 2, 64, 0,    0, 7,    5,  inEndpoint, 2, 64, 0, 0}; // endpoints
    return descriptor;
}

UsbfsDevice::UsbfsDevice()
{
    m_testbed = umockdev_testbed_new();
    // The descriptors attribute holds the device descriptor directly followed by the
    // configuration, written as hex: 18 becomes "12", from 18 >> 4 = 1 and 18 & 0xF = 2.
    std::vector<std::uint8_t> descriptors = deviceDescriptor();
    descriptors.insert(descriptors.end(), configuration().begin(), configuration().end());
    std::string hex;
    for (const std::uint8_t b : descriptors) {
        static constexpr char digits[] = "0123456789ABCDEF";
        hex += digits[b >> 4];
        hex += digits[b & 0xF];
    }
    // The record format of umockdev; N: makes the device node.
    const std::string record = "P: /devices/usb1/1-1\n"
                               "N: bus/usb/001/002\n"
                               "E: SUBSYSTEM=usb\n"
                               "E: DEVTYPE=usb_device\n"
                               "E: DEVNAME=/dev/bus/usb/001/002\n"
                               "E: BUSNUM=001\n"
                               "E: DEVNUM=002\n"
                               "A: busnum=1\\n\n"
                               "A: devnum=2\\n\n"
                               "A: idVendor=1234\\n\n"
                               "A: idProduct=5678\\n\n"
                               "A: bConfigurationValue=1\\n\n"
                               "A: bNumConfigurations=1\\n\n"
                               "A: speed=12\\n\n"
                               "H: descriptors=" +
                               hex + "\n";
    GError* error = nullptr;
    umockdev_testbed_add_from_string(m_testbed, record.c_str(), &error);
    if (error != nullptr) {
        g_printerr("umockdev: %s\n", error->message);
        g_error_free(error);
    }
    m_syspath = "/sys/devices/usb1/1-1";

    m_handler = umockdev_ioctl_base_new();
    // Connected before the node is attached, so the first request already finds its handler.
    g_signal_connect(m_handler, "handle-ioctl", G_CALLBACK(&UsbfsDevice::onIoctl), this);
    umockdev_testbed_attach_ioctl(m_testbed, node, m_handler, &error);
    if (error != nullptr)
        g_error_free(error);
}

UsbfsDevice::~UsbfsDevice()
{
    {
        const std::lock_guard lock(m_mutex);
        for (auto* queue : {&m_pendingIn, &m_reapable})
            for (UMockdevIoctlData* urb : *queue)
                g_object_unref(urb);
    }
    if (m_handler != nullptr) {
        // The handler carries a pointer to this object, so the node is detached before the
        // references are given up.
        umockdev_testbed_detach_ioctl(m_testbed, node, nullptr);
        g_object_unref(m_handler);
    }
    g_object_unref(m_testbed);
}

void UsbfsDevice::unplug()
{
    {
        // Flag and queue change under one lock, so no read can be parked after the queue was
        // emptied. The ended reads can still be reaped. The remove event follows once the lock is
        // free, when new submissions already get ENODEV.
        const std::lock_guard lock(m_mutex);
        m_connected = false;
        while (!m_pendingIn.empty()) {
            finish(m_pendingIn.front(), -ESHUTDOWN, 0);
            m_pendingIn.pop_front();
        }
    }
    umockdev_testbed_uevent(m_testbed, m_syspath.c_str(), "remove");
}

void UsbfsDevice::stallIn()
{
    const std::lock_guard lock(m_mutex);
    // A parked read fails at once; otherwise the flag waits for the next one. With two parked
    // reads the first gets -EPIPE and the second stays parked.
    m_stallIn = true;
    serveIn();
}

void UsbfsDevice::waitForPendingIn()
{
    std::unique_lock lock(m_mutex);
    // Waits without a time limit. A read that serveIn satisfies within submit has left m_pendingIn
    // again and does not end the wait.
    m_changed.wait(lock, [this] { return !m_pendingIn.empty(); });
}

UsbfsDevice::Seen UsbfsDevice::seen() const
{
    const std::lock_guard lock(m_mutex);
    return m_seen;
}

gboolean UsbfsDevice::onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self)
{
    return static_cast<UsbfsDevice*>(self)->ioctl(client) ? TRUE : FALSE;
}

bool UsbfsDevice::ioctl(UMockdevIoctlClient* client)
{
    const gulong request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    // Returns true so that a case can complete the request and report it handled in one statement;
    // submit, reap and discard complete the client themselves.
    const auto answer = [client](long result, int error = 0) {
        umockdev_ioctl_client_complete(client, result, error);
        return true;
    };
    switch (request) {
    case USBDEVFS_GET_CAPABILITIES: {
        // Without a packet size limit libusb passes a bulk transfer on as one URB, so
        // largestBulkIn shows the size the client asked for.
        const std::uint32_t caps = USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM;
        if (UMockdevIoctlData* data = pointee(arg, sizeof caps))
            std::memcpy(data->data, &caps, sizeof caps);
        return answer(0);
    }
    case USBDEVFS_CLAIMINTERFACE: {
        const std::lock_guard lock(m_mutex);
        ++m_seen.claims;
        m_seen.claimed.insert(u32Of(arg));
        return answer(0);
    }
    case USBDEVFS_RELEASEINTERFACE: {
        const std::lock_guard lock(m_mutex);
        ++m_seen.releases;
        m_seen.claimed.erase(u32Of(arg));
        return answer(0);
    }
    case USBDEVFS_DISCONNECT_CLAIM: {
        const std::lock_guard lock(m_mutex);
        ++m_seen.claims;
        if (UMockdevIoctlData* data = pointee(arg, sizeof(usbdevfs_disconnect_claim)))
            m_seen.claimed.insert(reinterpret_cast<usbdevfs_disconnect_claim*>(data->data)->interface);
        return answer(0);
    }
    case USBDEVFS_GETDRIVER:
    case USBDEVFS_IOCTL:
        return answer(-1, ENODATA); // no kernel driver is bound
    case USBDEVFS_SETCONFIGURATION:
    case USBDEVFS_SETINTERFACE:
        return answer(0);
    case USBDEVFS_CLEAR_HALT: {
        const std::lock_guard lock(m_mutex);
        // Only counted: a stall lasts for one URB here, so there is no halt state to clear.
        ++m_seen.clearHalts;
        return answer(0);
    }
    case USBDEVFS_RESET: {
        const std::lock_guard lock(m_mutex);
        ++m_seen.resets;
        return answer(0);
    }
    case USBDEVFS_SUBMITURB:
        submit(client, arg);
        return true;
    case USBDEVFS_REAPURB:
    case USBDEVFS_REAPURBNDELAY:
        reap(client);
        return true;
    case USBDEVFS_DISCARDURB:
        discard(client);
        return true;
    default:
        return answer(-1, ENOTTY);
    }
}

// Needs m_mutex. The reference passes to m_reapable, so the caller must take the URB out of
// m_pendingIn. The status is 0 or a negative errno, while umockdev's complete gets a positive one.
void UsbfsDevice::finish(UMockdevIoctlData* urb, int status, int actualLength)
{
    urbOf(urb).status = status;
    urbOf(urb).actual_length = actualLength;
    m_reapable.push_back(urb);
}

void UsbfsDevice::submit(UMockdevIoctlClient* client, UMockdevIoctlData* pointer)
{
    const std::lock_guard lock(m_mutex);
    UMockdevIoctlData* arg = pointee(pointer, sizeof(usbdevfs_urb));
    if (!m_connected || arg == nullptr) {
        umockdev_ioctl_client_complete(client, -1, m_connected ? EFAULT : ENODEV);
        return;
    }
    usbdevfs_urb& urb = urbOf(arg);
    GError* error = nullptr;
    // An empty bulk transfer has no buffer to fetch; a control URB without one ends in the EINVAL
    // branch.
    UMockdevIoctlData* buffer =
        urb.buffer_length > 0 ? umockdev_ioctl_data_resolve(arg, offsetof(usbdevfs_urb, buffer),
                                                            static_cast<gsize>(urb.buffer_length), &error)
                              : nullptr;
    if (error != nullptr) {
        g_error_free(error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return;
    }
    // The client collects the URB with a later request, so it must outlive this one. Taken after
    // the early returns, which therefore have nothing to release.
    auto* held = static_cast<UMockdevIoctlData*>(g_object_ref(arg));
    if (urb.type == USBDEVFS_URB_TYPE_CONTROL && buffer != nullptr) {
        // A standard GET_DESCRIPTOR, the only control request the driver makes.
        const std::uint8_t* setup = buffer->data;
        // The descriptor type is the high byte of wValue; wLength is little-endian, so bytes 9 and
        // 0 ask for 9 bytes.
        const std::uint8_t type = setup[3];
        const std::size_t wanted = setup[6] | (setup[7] << 8);
        m_seen.descriptorRequests.push_back(type);
        const std::vector<std::uint8_t>* answer = setup[1] == 6 && type == 1   ? &deviceDescriptor()
                                                  : setup[1] == 6 && type == 2 ? &configuration()
                                                                               : nullptr;
        if (answer == nullptr) {
            // The refusal travels in the URB's status; the submission itself still succeeds.
            finish(held, -EPIPE, 0);
        } else {
            // Asked for 9 bytes of the configuration, it copies min(9, 32) = 9; asked for 255, all
            // 32. The reported length leaves out the setup packet.
            const std::size_t n = std::min(wanted, answer->size());
            std::memcpy(buffer->data + setupLength, answer->data(), n);
            finish(held, 0, static_cast<int>(n));
        }
    } else if (urb.type == USBDEVFS_URB_TYPE_BULK && urb.endpoint == outEndpoint) {
        ++m_seen.bulkOut;
        // The echo keeps no transfer boundaries: writes of 3 and 4 bytes with no read parked come
        // back as 7 bytes in one large enough read.
        if (buffer != nullptr)
            m_toHost.insert(m_toHost.end(), buffer->data, buffer->data + urb.buffer_length);
        finish(held, 0, urb.buffer_length);
        serveIn();
    } else if (urb.type == USBDEVFS_URB_TYPE_BULK && urb.endpoint == inEndpoint) {
        m_seen.largestBulkIn = std::max(m_seen.largestBulkIn, static_cast<std::size_t>(urb.buffer_length));
        m_pendingIn.push_back(held);
        serveIn();
        m_changed.notify_all();
    } else {
        g_object_unref(held);
        umockdev_ioctl_client_complete(client, -1, EINVAL);
        return;
    }
    umockdev_ioctl_client_complete(client, 0, 0);
}

void UsbfsDevice::serveIn()
{
    // Oldest read first, and a stall before any data; the bytes then stay for the following read.
    while (!m_pendingIn.empty() && (m_stallIn || !m_toHost.empty())) {
        UMockdevIoctlData* urb = m_pendingIn.front();
        m_pendingIn.pop_front();
        if (m_stallIn) {
            m_stallIn = false;
            finish(urb, -EPIPE, 0);
            continue;
        }
        GError* error = nullptr;
        UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(
            urb, offsetof(usbdevfs_urb, buffer), static_cast<gsize>(urbOf(urb).buffer_length), &error);
        if (error != nullptr) {
            g_error_free(error);
            finish(urb, -EFAULT, 0);
            continue;
        }
        // A read ends with whatever is there, up to its size: of 100 waiting bytes a 64-byte read
        // takes 64 and the next one gets 36.
        const std::size_t n = std::min<std::size_t>(m_toHost.size(), urbOf(urb).buffer_length);
        std::copy_n(m_toHost.begin(), n, buffer->data);
        m_toHost.erase(m_toHost.begin(), m_toHost.begin() + static_cast<std::ptrdiff_t>(n));
        finish(urb, 0, static_cast<int>(n));
    }
}

void UsbfsDevice::reap(UMockdevIoctlClient* client)
{
    const std::lock_guard lock(m_mutex);
    // Finished URBs are handed out even after unplug; ENODEV appears only once the queue is empty.
    if (m_reapable.empty()) {
        umockdev_ioctl_client_complete(client, -1, m_connected ? EAGAIN : ENODEV);
        return;
    }
    UMockdevIoctlData* urb = m_reapable.front();
    m_reapable.pop_front();
    umockdev_ioctl_data_set_ptr(pointee(umockdev_ioctl_client_get_arg(client), sizeof(void*)), 0, urb);
    g_object_unref(urb);
    umockdev_ioctl_client_complete(client, 0, 0);
}

void UsbfsDevice::discard(UMockdevIoctlClient* client)
{
    const std::lock_guard lock(m_mutex);
    ++m_seen.discards;
    // For this request the argument is the URB's address itself, so it is compared with
    // client_addr and not resolved.
    gulong address = 0;
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    std::memcpy(&address, arg->data, std::min<std::size_t>(sizeof address, arg->data_len));
    const auto found =
        std::find_if(m_pendingIn.begin(), m_pendingIn.end(),
                     [address](UMockdevIoctlData* urb) { return urb->client_addr == address; });
    // Control and bulk-out URBs finish during submission, so only a parked read can be discarded.
    if (found == m_pendingIn.end()) {
        umockdev_ioctl_client_complete(client, -1, EINVAL);
        return;
    }
    UMockdevIoctlData* urb = *found;
    m_pendingIn.erase(found);
    // A discarded URB still has to be reaped; -ENOENT marks it as cancelled.
    finish(urb, -ENOENT, 0);
    umockdev_ioctl_client_complete(client, 0, 0);
}

} // namespace serlane::test
