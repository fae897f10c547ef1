#pragma once

// The serial ports present on this machine, with their descriptions, as the
// firmware update needs them to find the port of the USB serial driver.
// They come from the port directory (and, while $QOR_PORTS_DIR is unset, the
// machine's own terminals); see platform/PortDirectory.h.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace devlink {

// Empties both lists, then fills them in step: element k of each belongs to
// the same port. True also when no port is present.
bool EnumerateSerialPorts(std::vector<std::uint32_t>& numbers, QStringList& descriptions);

// False for an empty text; true when every character is a decimal digit.
[[nodiscard]] bool IsAllDigits(const QString& text);

} // namespace devlink
