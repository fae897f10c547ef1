#pragma once
#include "DeviceProfile.h"

#include <optional>
#include <QStringList>

namespace families {

// The devices qorsim can be: vantorix3, vantorix4, vazu, halvaro, kv6, kv7, raror2, raror3.
QStringList deviceNames();
std::optional<DeviceProfile> profile(const QString& device);
// The SMS module's settings and status, its values from `v` and its texts from
// `s` on; `connection` 0 serial bus, 1 accessory bus.
QList<SingleSpec> smsModule(int v, int s, int connection);

} // namespace families
