#pragma once
#include "DeviceProfile.h"

#include <optional>
#include <QStringList>

namespace families {

// The devices qorsim can be: vantorix3, vantorix4, vazu, halvaro, kv6, kv7, raror2, raror3.
QStringList deviceNames();
std::optional<DeviceProfile> profile(const QString& device);

} // namespace families
