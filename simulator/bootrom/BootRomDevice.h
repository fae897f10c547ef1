#pragma once

// The boot ROM device of qorsim: a chip behind a pseudo-terminal that is
// published as COM<n> in the port directory.
//
//   qorsim --device bootrom-windowed|bootrom-linear|bootrom-linear24 --com N
//          [--baud 38400] [--baud2 RATE] [--baud-pace line|RATE] [--guard HEX8]
//          [--cr HEX8] [--cr-backup HEX8] [--flash FILE] [--trace FILE]
//          [--fault KIND[=STEP][@N]]... [--seed N] [--usb] [--reset-when-idle MS]
//
// With --reset-when-idle, a sync byte that arrives after that long a pause, at
// the boot ROM's speed (or over USB), while the control program runs, finds
// the chip reset: the demonstration has no reset button to press.
//
// Standard input takes "reset" (the user presses the chip's reset button;
// answered by "reset-done") and "quit"; at its end the flash is saved to FILE
// (the windows one after another) and the CR to FILE.cr. Standard output says
// "ready", "reset-done" and "fault KIND STEP" when a fault strikes.

#include <QStringList>

namespace bootrom {

[[nodiscard]] bool isBootRomDevice(const QString& device);
int run(const QStringList& arguments);

} // namespace bootrom
