#pragma once

// The record of the one device the driver serves. Plug-and-play, USB,
// receive, serial-control and power code all work on it; each field says who
// writes it and how others may read it.

#include "serlane/IoCount.h"
#include "serlane/PowerState.h"
#include "serlane/Request.h"
#include "serlane/SerialIoctl.h"
#include "serlane/UsbBus.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace serlane {

enum class DeviceState : std::uint32_t
{
    Added = 0,
    Stopped = 1,
    Started = 2, // the only state in which the port works
    StopPending = 3,
    RemovePending = 4,
    SurpriseRemoved = 5,
    Removed = 6,
};

enum class RxState : std::uint32_t
{
    Running = 0,
    Stopping = 1,
    Idle = 2
};

// PurgeFlags: the one bit that outlives the purge request.
inline constexpr std::uint32_t purgeFlagAbortWrites = 0x1;

struct PortExtension
{
    IUsbBus* bus = nullptr;
    std::string deviceName;
    std::string portName;

    // Plug and play; written under stateLock, read without it.
    std::atomic<DeviceState> deviceState{DeviceState::Added};
    std::atomic<DeviceState> prevDeviceState{DeviceState::Added};
    std::mutex stateLock;
    DeviceCapabilities capabilities;

    // USB configuration, from a successful start to the next stop or removal.
    // Reached only through CUsbPipes, under configLock: the open and the
    // close mark pipes on the application's thread while plug and play
    // frees them, and writes look up their pipe on any thread.
    std::mutex configLock;
    std::vector<std::uint8_t> configDescriptor;
    std::optional<InterfaceInfo> interfaceInfo;
    std::vector<std::uint8_t> pipeOpen;
    std::atomic<bool> remoteWakeup{false};

    CIoCount ioCount;

    // Power.
    std::atomic<SystemPowerState> systemPower{SystemPowerState::Working};
    std::atomic<DevicePowerState> devicePower{DevicePowerState::D0};
    // Set while a power-down waits for requests to finish, and while the
    // device is below D0: the receive thread starts no transfer then.
    std::atomic<bool> fetchHeld{false};
    std::mutex wakeLock;
    RequestPtr waitWakeIrp;
    std::atomic<int> waitWakeCancelled{0};
    std::atomic<int> waitWakeArmed{0};

    // Open, read, write.
    // Held by the open and the close, and by the stop and the removal while
    // they end the receive thread and leave the started state, so that no
    // open starts a receive thread behind their back.
    std::mutex openLock;
    std::atomic<int> openCount{0};
    std::atomic<std::uint32_t> purgeFlags{0};
    std::atomic<int> writesInProgress{0};

    // Serial settings; they live as long as the device. Applications may set
    // them from several threads, and the receive thread reads the time-outs
    // and the event character every turn: settingsLock guards the plain ones.
    std::mutex settingsLock;
    std::uint8_t dtrRts = 0;
    std::uint8_t modemStatus = 0;
    std::atomic<std::uint32_t> baudRate{0};
    serial::Chars chars;
    std::atomic<std::uint32_t> amountInInQueue{0};
    serial::Handflow handFlow;
    serial::LineControl lineControl;
    serial::Timeouts timeouts;
    std::atomic<std::uint32_t> waitMask{0};
    serial::QueueSize queueSize;
};

} // namespace serlane
