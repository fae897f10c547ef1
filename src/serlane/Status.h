#pragma once

// The outcome of every request the driver handles or sends.

#include <string_view>

namespace serlane {

enum class Status
{
    Success,
    Timeout, // a read that ended with fewer bytes than asked; still a success
    Pending,
    MoreProcessingRequired, // a completion step keeps the request
    Cancelled,
    InvalidDeviceState,
    InvalidParameter,
    BufferTooSmall,
    DeletePending,
    Unsuccessful,
    InsufficientResources,
    NoSuchDevice,
    ObjectNameCollision,
    ObjectNameNotFound,
    DeviceNotConnected,
    DeviceBusy,
    UnsupportedInterface, // the first interface lacks a bulk-out pipe 0 and a bulk-in pipe 1
    Stalled,              // the endpoint answered with a stall
    IoError,              // any other bus failure
};

// Success and Timeout count as success; so does the pending mark.
[[nodiscard]] constexpr bool succeeded(Status status)
{
    return status == Status::Success || status == Status::Timeout || status == Status::Pending;
}

[[nodiscard]] std::string_view statusName(Status status);

} // namespace serlane
