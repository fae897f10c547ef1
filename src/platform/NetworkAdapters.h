#pragma once

// What this computer's network adapters tell about the local network.

#include <QHostAddress>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

// The IPv4 gateways of the adapters that have both an address and a gateway,
// in the order the system lists its routes. Empty when none is known.
[[nodiscard]] std::vector<QHostAddress> ipv4Gateways();

// The first IPv4 address of an adapter that is up and not the loopback, or
// nothing.
[[nodiscard]] QHostAddress firstOwnIpv4Address();

// One adapter that reaches a router: its own first IPv4 address and its
// default gateway.
struct Ipv4Adapter
{
    QHostAddress address;
    QHostAddress gateway;
};

// The adapters with a default gateway, in the order the system lists its
// routes; an adapter appears once. Tests may put their own list in place.
[[nodiscard]] std::vector<Ipv4Adapter> ipv4Adapters();
void setIpv4AdaptersForTesting(std::optional<std::vector<Ipv4Adapter>> adapters);

} // namespace platform
