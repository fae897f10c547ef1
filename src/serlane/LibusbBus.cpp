#include "serlane/LibusbBus.h"

#include <cstring>

namespace serlane {

namespace {

struct TransferContext
{
    CLibusbBus* bus;
    IUsbBus::TransferDone done;
};

} // namespace

CLibusbBus::CLibusbBus(LibusbContext context, libusb_device* device, libusb_device_handle* handle)
    : m_context(std::move(context)), m_device(libusb_ref_device(device)), m_handle(handle)
{
    libusb_set_auto_detach_kernel_driver(m_handle, 1);
}

CLibusbBus::~CLibusbBus()
{
    releaseInterfaces();
    libusb_close(m_handle);
    libusb_unref_device(m_device);
}

void CLibusbBus::markGone()
{
    m_gone.store(true);
}

Status CLibusbBus::fromLibusb(int error)
{
    switch (error) {
    case LIBUSB_SUCCESS:
        return Status::Success;
    case LIBUSB_ERROR_NO_DEVICE:
        return Status::DeviceNotConnected;
    case LIBUSB_ERROR_PIPE:
        return Status::Stalled;
    case LIBUSB_ERROR_NO_MEM:
        return Status::InsufficientResources;
    case LIBUSB_ERROR_BUSY:
        return Status::DeviceBusy;
    case LIBUSB_ERROR_INVALID_PARAM:
        return Status::InvalidParameter;
    case LIBUSB_ERROR_NOT_FOUND:
        return Status::ObjectNameNotFound;
    default:
        return Status::IoError;
    }
}

Status CLibusbBus::getDescriptor(std::uint8_t type, std::uint8_t index, std::uint16_t language,
                                 std::span<std::uint8_t> buffer, std::size_t& received)
{
    received = 0;
    const int length = static_cast<int>(std::min<std::size_t>(buffer.size(), 0xFFFF));
    const int got = libusb_control_transfer(m_handle, LIBUSB_ENDPOINT_IN, LIBUSB_REQUEST_GET_DESCRIPTOR,
                                            static_cast<std::uint16_t>((type << 8) | index), language,
                                            buffer.data(), static_cast<std::uint16_t>(length), 5000);
    if (got < 0)
        return fromLibusb(got);
    received = static_cast<std::size_t>(got);
    return Status::Success;
}

void CLibusbBus::releaseInterfaces()
{
    for (const int number : m_claimed)
        libusb_release_interface(m_handle, number);
    m_claimed.clear();
}

Status CLibusbBus::selectConfiguration(std::span<const std::uint8_t> configuration,
                                       const std::vector<InterfaceChoice>& interfaces,
                                       std::vector<InterfaceInfo>& result)
{
    result.clear();
    releaseInterfaces();
    if (configuration.empty()) {
        // Unconfigured: give the interfaces back; the device keeps its
        // configuration for the next start.
        return Status::Success;
    }
    const int value = configuration.size() > 5 ? configuration[5] : 1;
    int current = 0;
    if (libusb_get_configuration(m_handle, &current) == 0 && current != value) {
        const int set = libusb_set_configuration(m_handle, value);
        if (set != 0)
            return fromLibusb(set);
    }
    for (const InterfaceChoice& choice : interfaces) {
        const int claimed = libusb_claim_interface(m_handle, choice.number);
        if (claimed != 0) {
            releaseInterfaces();
            return fromLibusb(claimed);
        }
        m_claimed.push_back(choice.number);
        InterfaceInfo info;
        info.number = choice.number;
        info.alternateSetting = choice.alternateSetting;
        info.handle = choice.number;
        usb::describeInterface(configuration, choice, info);
        result.push_back(std::move(info));
    }
    return Status::Success;
}

void LIBUSB_CALL CLibusbBus::transferCallback(libusb_transfer* transfer)
{
    auto* context = static_cast<TransferContext*>(transfer->user_data);
    CLibusbBus* bus = context->bus;
    Status status = Status::IoError;
    switch (transfer->status) {
    case LIBUSB_TRANSFER_COMPLETED:
        status = Status::Success;
        break;
    case LIBUSB_TRANSFER_CANCELLED:
        status = bus->m_gone.load() ? Status::DeviceNotConnected : Status::Cancelled;
        break;
    case LIBUSB_TRANSFER_NO_DEVICE:
        status = Status::DeviceNotConnected;
        break;
    case LIBUSB_TRANSFER_STALL:
        status = Status::Stalled;
        break;
    default:
        break;
    }
    const auto transferred = static_cast<std::size_t>(transfer->actual_length);
    auto done = std::move(context->done);
    {
        const std::lock_guard lock(bus->m_mutex);
        bus->m_outstanding.erase(transfer);
    }
    delete context;
    libusb_free_transfer(transfer);
    done(status, transferred);
}

Status CLibusbBus::submitBulk(PipeHandle pipe, std::uint8_t* data, std::size_t length, TransferDone done)
{
    if (m_gone.load())
        return Status::DeviceNotConnected;
    libusb_transfer* transfer = libusb_alloc_transfer(0);
    if (transfer == nullptr)
        return Status::InsufficientResources;
    auto* context = new TransferContext{this, std::move(done)};
    libusb_fill_bulk_transfer(transfer, m_handle, static_cast<unsigned char>(pipe), data,
                              static_cast<int>(length), &CLibusbBus::transferCallback, context, 0);
    {
        const std::lock_guard lock(m_mutex);
        m_outstanding.insert(transfer);
    }
    const int submitted = libusb_submit_transfer(transfer);
    if (submitted != 0) {
        {
            const std::lock_guard lock(m_mutex);
            m_outstanding.erase(transfer);
        }
        delete context;
        libusb_free_transfer(transfer);
        return fromLibusb(submitted);
    }
    return Status::Pending;
}

Status CLibusbBus::abortPipe(PipeHandle pipe)
{
    const std::lock_guard lock(m_mutex);
    for (libusb_transfer* transfer : m_outstanding) {
        if (transfer->endpoint == static_cast<unsigned char>(pipe))
            libusb_cancel_transfer(transfer);
    }
    return Status::Success;
}

Status CLibusbBus::resetPipe(PipeHandle pipe)
{
    return fromLibusb(libusb_clear_halt(m_handle, static_cast<unsigned char>(pipe)));
}

Status CLibusbBus::getPortStatus(std::uint32_t& status)
{
    // libusb tells no more than whether the device still answers.
    int configuration = 0;
    const int result = libusb_get_configuration(m_handle, &configuration);
    status = result == 0 ? (usb::portEnabled | usb::portConnected) : 0;
    return Status::Success;
}

Status CLibusbBus::resetPort()
{
    return fromLibusb(libusb_reset_device(m_handle));
}

Status CLibusbBus::lowerPnp(PnpMinor minor, DeviceCapabilities* capabilities)
{
    if (minor == PnpMinor::QueryCapabilities && capabilities != nullptr) {
        // The host keeps the device powered while the system works; it can
        // only be woken from a light sleep.
        capabilities->systemWake = SystemPowerState::Sleeping1;
        capabilities->deviceWake = DevicePowerState::D2;
    }
    return Status::Success;
}

Status CLibusbBus::lowerPower(const CRequest&)
{
    return Status::Success;
}

void CLibusbBus::lowerWaitWake(const RequestPtr& request, std::function<void(Status)> done)
{
    // Remote wake is not seen through libusb: the request waits for its cancel.
    auto shared = std::make_shared<std::function<void(Status)>>(std::move(done));
    request->setCancelRoutine([shared] { (*shared)(Status::Cancelled); });
}

Status CLibusbBus::lowerOther(const CRequest&)
{
    return Status::Success;
}

CLibusbHost::CLibusbHost(std::uint16_t vendorId, std::uint16_t productId)
    : m_vendorId(vendorId), m_productId(productId)
{}

CLibusbHost::~CLibusbHost()
{
    stop();
}

Status CLibusbHost::start(Listener listener)
{
    m_listener = std::move(listener);
    libusb_context* context = nullptr;
    if (libusb_init(&context) != 0)
        return Status::NoSuchDevice;
    m_context = LibusbContext(context, &libusb_exit);
    m_running.store(true);
    if (libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) != 0) {
        const int registered = libusb_hotplug_register_callback(
            m_context.get(),
            static_cast<libusb_hotplug_event>(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED |
                                              LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
            LIBUSB_HOTPLUG_ENUMERATE, m_vendorId, m_productId, LIBUSB_HOTPLUG_MATCH_ANY,
            &CLibusbHost::hotplug, this, &m_hotplug);
        m_hotplugRegistered = registered == LIBUSB_SUCCESS;
    }
    if (!m_hotplugRegistered) {
        libusb_device** list = nullptr;
        const ssize_t count = libusb_get_device_list(m_context.get(), &list);
        for (ssize_t i = 0; i < count; ++i) {
            libusb_device_descriptor descriptor{};
            if (libusb_get_device_descriptor(list[i], &descriptor) == 0 &&
                descriptor.idVendor == m_vendorId && descriptor.idProduct == m_productId)
                attach(list[i]);
        }
        if (list != nullptr)
            libusb_free_device_list(list, 1);
    }
    m_events = std::thread([this] {
        while (m_running.load()) {
            timeval tick{0, 100000};
            libusb_handle_events_timeout_completed(m_context.get(), &tick, nullptr);
        }
    });
    return Status::Success;
}

void CLibusbHost::stop()
{
    if (!m_running.exchange(false))
        return;
    if (m_hotplugRegistered)
        libusb_hotplug_deregister_callback(m_context.get(), m_hotplug);
    if (m_events.joinable())
        m_events.join();
    {
        const std::lock_guard lock(m_mutex);
        m_buses.clear();
    }
    m_context.reset();
}

int LIBUSB_CALL CLibusbHost::hotplug(libusb_context*, libusb_device* device, libusb_hotplug_event event,
                                     void* self)
{
    auto* host = static_cast<CLibusbHost*>(self);
    if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED)
        host->attach(device);
    else
        host->detach(device);
    return 0;
}

void CLibusbHost::attach(libusb_device* device)
{
    libusb_device_handle* handle = nullptr;
    if (libusb_open(device, &handle) != 0)
        return;
    auto bus = std::make_shared<CLibusbBus>(m_context, device, handle);
    {
        const std::lock_guard lock(m_mutex);
        m_buses[device] = bus;
    }
    if (m_listener.arrived)
        m_listener.arrived(bus);
}

void CLibusbHost::detach(libusb_device* device)
{
    std::shared_ptr<CLibusbBus> bus;
    {
        const std::lock_guard lock(m_mutex);
        auto found = m_buses.find(device);
        if (found == m_buses.end())
            return;
        bus = found->second;
        m_buses.erase(found);
    }
    bus->markGone();
    if (m_listener.removed)
        m_listener.removed(bus.get());
}

} // namespace serlane
