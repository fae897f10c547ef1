#pragma once

// Finding devices' network modules by a UDP broadcast.
//
// The search sends one datagram and listens for 5 s; every module that
// answers is offered to the user, who chooses one (a single answer is taken
// at once). The target is the broadcast address, port 30718, unless the
// setting "ModuleSearchAddress"/"ModuleSearchPort" of "Settings" or
// SetModuleSearchTarget names another (the simulator answers on loopback).

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace devlink {

// The 18-byte search datagram.
[[nodiscard]] QByteArray ModuleSearchDatagram();

// Overrides where the search datagram goes; an address of QHostAddress::Null
// returns to the setting or the default.
void SetModuleSearchTarget(const QHostAddress& address, std::uint16_t port);

// Searches the network; the chosen module's address, or "0.0.0.0" when none
// answered or the user cancelled.
[[nodiscard]] QString SearchNetworkModules();

} // namespace devlink
