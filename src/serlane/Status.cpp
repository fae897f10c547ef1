/*
 * Turns a Status into a short English text. The views point at string literals, so they stay valid
 * for the whole run and need no freeing.
 */
#include "serlane/Status.h"

namespace serlane {

std::string_view statusName(Status status)
{
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point out a new Status without a text here.
    switch (status) {
    case Status::Success:
        return "success";
    case Status::Timeout:
        return "timeout";
    case Status::Pending:
        return "pending";
    case Status::MoreProcessingRequired:
        return "more processing required";
    case Status::Cancelled:
        return "cancelled";
    case Status::InvalidDeviceState:
        return "invalid device state";
    case Status::InvalidParameter:
        return "invalid parameter";
    case Status::BufferTooSmall:
        return "buffer too small";
    case Status::DeletePending:
        return "delete pending";
    case Status::Unsuccessful:
        return "unsuccessful";
    case Status::InsufficientResources:
        return "insufficient resources";
    case Status::NoSuchDevice:
        return "no such device";
    case Status::ObjectNameCollision:
        return "name exists";
    case Status::ObjectNameNotFound:
        return "name not found";
    case Status::DeviceNotConnected:
        return "device not connected";
    case Status::DeviceBusy:
        return "device busy";
    case Status::UnsupportedInterface:
        return "unsupported interface: pipe 0 must be bulk-out and pipe 1 bulk-in";
    case Status::Stalled:
        return "stalled";
    case Status::IoError:
        return "i/o error";
    }
    // Reached only by a number that matches no enumerator, such as one produced by a cast.
    return "unknown";
}

} // namespace serlane
