#pragma once
// The demonstration (qorsim --aquarium): each family's device as an owner
// has set it up on a reef tank, with sensors at work, sockets with their
// functions, a running clock and some days of measurements. The tests keep
// the plain profiles; this one only changes what a user would have set.
#include "DeviceProfile.h"
#include "ParameterTable.h"

#include <QString>

namespace aquarium {

// Changes the profile before its table is built: block shapes, the clock,
// the front panel, the measurement memory.
void shape(DeviceProfile& profile);
// Puts the owner's settings into the built table, and says in the profile
// what drives the outputs. A setting of a parameter the device does not have
// is a fault of the profile: its reason is returned.
QString settle(DeviceProfile& profile, CParameterTable& table);

} // namespace aquarium
