#pragma once

// The program's looks, offered in the ribbon's "Stil" menu: colour sets of our
// own for the whole window and for the ribbon.
//
// A look is stored by its number (the setting "ApplicationLook"); numbers of
// looks that this version does not offer fall back to a plain one, and
// numbers that mean nothing keep the current look.

#include <QColor>
#include <QPalette>
#include <QString>

#include <vector>

namespace widgets {

enum class ApplicationLook
{
    Blue = 215,
    Black = 216,
    Silver = 217,
    Aqua = 218,
    WindowsXP = 207,
    Windows7 = 219,
};

inline constexpr ApplicationLook kDefaultLook = ApplicationLook::Black;

// The looks in the order of the "Stil" menu.
[[nodiscard]] std::vector<ApplicationLook> allLooks();
// "Blau", "Schwarz", "Silber", "Aqua", "Windows XP", "Windows 7".
[[nodiscard]] QString lookName(ApplicationLook look);
[[nodiscard]] int lookId(ApplicationLook look);
// The look a stored number stands for; `current` when it stands for none.
[[nodiscard]] ApplicationLook lookFromId(int id, ApplicationLook current = kDefaultLook);

struct LookColours
{
    QColor ribbon;     // behind the tabs
    QColor ribbonText; // tab texts on it
    QColor panel;      // the selected tab and its panels
    QColor panelTitle; // panel captions
    QColor border;     // lines between panels, around the selected tab
    QColor window;     // dialogs and pages
    QColor base;       // edits and lists
    QColor highlight;  // selection
};
[[nodiscard]] LookColours lookColours(ApplicationLook look);
// The palette of windows and controls in a look.
[[nodiscard]] QPalette lookPalette(ApplicationLook look);
// Gives the whole program the look: its widget style and palette.
void applyApplicationLook(ApplicationLook look);

} // namespace widgets
