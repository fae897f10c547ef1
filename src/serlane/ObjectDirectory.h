#pragma once

// Where a device becomes visible: its device object, the link from a port
// name to it, and the entry that lists it among the serial ports.

#include "serlane/Status.h"

#include <string>

namespace serlane {

class CPortDevice;

class IObjectDirectory
{
public:
    virtual ~IObjectDirectory() = default;

    // ObjectNameCollision when a device of that name exists.
    virtual Status createDevice(const std::string& deviceName) = 0;
    virtual void deleteDevice(const std::string& deviceName) = 0;
    // Makes the device reachable under the port name; requests that arrive
    // there go to `device`. ObjectNameCollision when the name is taken.
    virtual Status createLink(const std::string& portName, const std::string& deviceName,
                              CPortDevice& device) = 0;
    // True for a link of ours whose device is gone, which may be replaced.
    [[nodiscard]] virtual bool isStaleOwnLink(const std::string& portName) = 0;
    virtual Status deleteLink(const std::string& portName) = 0;
    virtual void serialCommAdd(const std::string& portName) = 0;
    virtual void serialCommRemove(const std::string& portName) = 0;
};

} // namespace serlane
