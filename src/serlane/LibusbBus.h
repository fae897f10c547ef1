#pragma once

// The real bus through libusb: one opened device, its descriptors, claimed
// interfaces and asynchronous bulk transfers. The host side finds devices by
// vendor and product id and reports arrival and removal.

#include "serlane/UsbBus.h"
#include "serlane/UsbHost.h"

#include <libusb.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace serlane {

// The library's context ends when the host and every bus it handed out are gone.
using LibusbContext = std::shared_ptr<libusb_context>;

class CLibusbBus final : public IUsbBus
{
public:
    CLibusbBus(LibusbContext context, libusb_device* device, libusb_device_handle* handle);
    ~CLibusbBus() override;

    [[nodiscard]] libusb_device* device() const { return m_device; }
    void markGone();

    Status getDescriptor(std::uint8_t type, std::uint8_t index, std::uint16_t language,
                         std::span<std::uint8_t> buffer, std::size_t& received) override;
    Status selectConfiguration(std::span<const std::uint8_t> configuration,
                               const std::vector<InterfaceChoice>& interfaces,
                               std::vector<InterfaceInfo>& result) override;
    Status submitBulk(PipeHandle pipe, std::uint8_t* data, std::size_t length, TransferDone done) override;
    Status abortPipe(PipeHandle pipe) override;
    Status resetPipe(PipeHandle pipe) override;
    Status getPortStatus(std::uint32_t& status) override;
    Status resetPort() override;
    Status lowerPnp(PnpMinor minor, DeviceCapabilities* capabilities) override;
    Status lowerPower(const CRequest& request) override;
    void lowerWaitWake(const RequestPtr& request, std::function<void(Status)> done) override;
    Status lowerOther(const CRequest& request) override;

    [[nodiscard]] static Status fromLibusb(int error);

private:
    static void LIBUSB_CALL transferCallback(libusb_transfer* transfer);
    void releaseInterfaces();

    LibusbContext m_context;
    libusb_device* m_device;
    libusb_device_handle* m_handle;
    std::atomic<bool> m_gone{false};
    std::mutex m_mutex;
    std::set<libusb_transfer*> m_outstanding;
    std::vector<int> m_claimed;
};

class CLibusbHost final : public IUsbHost
{
public:
    CLibusbHost(std::uint16_t vendorId, std::uint16_t productId);
    ~CLibusbHost() override;

    Status start(Listener listener) override;
    void stop() override;

private:
    static int LIBUSB_CALL hotplug(libusb_context* context, libusb_device* device, libusb_hotplug_event event,
                                   void* self);
    void attach(libusb_device* device);
    void detach(libusb_device* device);

    std::uint16_t m_vendorId;
    std::uint16_t m_productId;
    LibusbContext m_context;
    libusb_hotplug_callback_handle m_hotplug = 0;
    bool m_hotplugRegistered = false;
    Listener m_listener;
    std::atomic<bool> m_running{false};
    std::thread m_events;
    std::mutex m_mutex;
    std::map<libusb_device*, std::shared_ptr<CLibusbBus>> m_buses;
};

} // namespace serlane
