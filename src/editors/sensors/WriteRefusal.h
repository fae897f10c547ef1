#pragma once

// The sensor tools write at once. The device reports a lost link or a wrong
// answer itself, but not a write it did not acknowledge: that is told here.

#include "link/BusCode.h"

namespace sensors {

// True when the device took the write; tells the user once when it refused it.
[[nodiscard]] bool tookWrite(devlink::BusCode code);

} // namespace sensors
