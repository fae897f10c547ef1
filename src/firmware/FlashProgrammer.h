#pragma once

// Where the flash programmer is and what it knows, as the USB update needs it:
// its folder (also the drivers' folder shown to the user), the program
// itself, whether its chip file defines a chip, and its last result.

#include <QString>

namespace firmware {

// "Tools/Corvane Burnlink Programmer" below the program folder when it is
// installed there, else the program folder itself.
[[nodiscard]] QString flashProgrammerFolder();
// The programmer's full path; empty when it is not there.
[[nodiscard]] QString flashProgrammerProgram();
// True when the programmer's CHIPDEF.INI (its data folder's copy first) has a section of that name.
[[nodiscard]] bool flashProgrammerKnowsChip(const QString& chip);
// The programmer's result file (MESSFILE.TXT) as text; empty when there is none.
[[nodiscard]] QString flashProgrammerResult();

} // namespace firmware
