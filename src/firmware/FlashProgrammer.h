#pragma once

// Where the flash programmer is and what it knows, as the USB update needs it:
// its folder (also the drivers' folder shown to the user), the program
// itself, whether its chip file defines a chip, and its last result.

#include <QDateTime>
#include <QString>

namespace firmware {

// "Tools/Corvane Burnlink Programmer" below the program folder when it is
// installed there, else the program folder itself.
[[nodiscard]] QString flashProgrammerFolder();
// The programmer's full path; empty when it is not there.
[[nodiscard]] QString flashProgrammerProgram();
// True when the programmer's CHIPDEF.INI (its data folder's copy first) has a section of that name.
[[nodiscard]] bool flashProgrammerKnowsChip(const QString& chip);
// When the programmer's result file (MESSFILE.TXT) was last written; invalid when there is none.
[[nodiscard]] QDateTime flashProgrammerResultTime();
// The result file as text when it was written after `before` (a time from
// flashProgrammerResultTime() taken before the run); empty when the run left none.
[[nodiscard]] QString flashProgrammerResult(const QDateTime& before);

} // namespace firmware
