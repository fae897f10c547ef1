#pragma once

// Where serial ports are found by their COM number.
//
// The port directory is $QOR_PORTS_DIR, else "qor-ports" in the user's
// run-time folder. A link COM<n> in it names a terminal device and an optional
// file COM<n>.description describes it; the USB serial driver and the
// simulator publish their ports there. A link whose target is gone is ignored.
// Only while $QOR_PORTS_DIR is unset do the other COM numbers map to the
// machine's own terminals: 1-32 are ttyS0 up, 33-64 ttyUSB0 up, 65-96 ttyACM0 up.

#include <QString>

#include <optional>
#include <vector>

namespace platform {

struct PortEntry
{
    int number = 0;
    QString devicePath;  // the terminal device
    QString description; // empty when none is known
};

[[nodiscard]] QString portDirectory();

// The number of a port name of the form COM<digits>, in any letter case, or
// nothing ("COM", "COM3A", "COM1 " and "LPT1" have none).
[[nodiscard]] std::optional<int> parseComName(const QString& name);

// The terminal device that COM n names, whether or not it exists now: the
// target of its link in the port directory, else (while $QOR_PORTS_DIR is
// unset) the machine's terminal of that number. Nothing when no device is
// named.
[[nodiscard]] std::optional<QString> comPortPath(int number);

// The terminal device of COM n, when it exists.
[[nodiscard]] std::optional<QString> comPortDevice(int number);

// Every port present, in ascending number: the port directory's links first
// choice, then (while $QOR_PORTS_DIR is unset) the machine's own terminals.
[[nodiscard]] std::vector<PortEntry> listComPorts();

// Publishes a terminal as COM n with an optional description; replaces what
// was there. False when the directory or link cannot be made.
bool publishComPort(int number, const QString& devicePath, const QString& description = {});
void withdrawComPort(int number);

} // namespace platform
