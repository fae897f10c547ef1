#pragma once

// What the network dialogs share when they save: writes that count only when
// the device took them, and address fields that must hold whole addresses.

#include "link/BusCode.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

class CQorDevice;
namespace widgets {
class CIpAddressEdit;
}

// True when the device took the write. The device reports a failed exchange
// itself, but not a write it refused: that is told here.
[[nodiscard]] bool deviceTook(devlink::BusCode code);

// Writes of one dialog to one device, each told once when it fails.
class CDeviceWrites
{
public:
    explicit CDeviceWrites(CQorDevice& device) : m_device(device) {}

    [[nodiscard]] bool number(std::uint16_t parameter, double value, int offset = 0);
    [[nodiscard]] bool text(std::uint16_t parameter, const QString& text, int offset = 0);

private:
    CQorDevice& m_device;
};

// True when every field holds a complete address (`blankAllowed` may also be
// empty); else tells the user and puts the focus on the first that does not.
[[nodiscard]] bool holdWholeAddresses(std::initializer_list<widgets::CIpAddressEdit*> fields,
                                      const widgets::CIpAddressEdit* blankAllowed = nullptr);
