#pragma once

// What this computer's network adapters tell about the local network.

#include <QHostAddress>
#include <QString>

#include <vector>

namespace platform {

// The IPv4 gateways of the adapters that have both an address and a gateway,
// in the order the system lists its routes. Empty when none is known.
[[nodiscard]] std::vector<QHostAddress> ipv4Gateways();

// The first IPv4 address of an adapter that is up and not the loopback, or
// nothing.
[[nodiscard]] QHostAddress firstOwnIpv4Address();

} // namespace platform
