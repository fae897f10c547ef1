#pragma once

// The names of the LED colour types that light and controller pages show.

#include <QString>
#include <QStringList>

namespace devlink {

// Types 0 to 17; other values give an empty text.
[[nodiscard]] QString GetBasicLedColourName(int type);
// Types 0 to 17 and 20 to 25; other values give an empty text.
[[nodiscard]] QString GetLedColourName(int type);

// Mode 1 or 3: the names of types 0 to 9 (mode 3 with `allTypes`: 0 to 17).
// Any other mode: "Splitter 1 - Kanal 1" to "Splitter 2 - Kanal 7".
void FillLedColourList(QStringList& list, int mode, bool allTypes);

} // namespace devlink
