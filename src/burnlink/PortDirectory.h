#pragma once

#include <QString>

namespace burnlink {

// The terminal device behind COM<number>: the link COM<n> in the port
// directory ($QOR_PORTS_DIR, else qor-ports in the run-time folder); while
// $QOR_PORTS_DIR is unset, COM1-32 are ttyS0 up, COM33-64 ttyUSB0 up and
// COM65-96 ttyACM0 up. Empty when the number names no device.
[[nodiscard]] QString devicePathOfPort(int number);

} // namespace burnlink
