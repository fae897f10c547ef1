#pragma once

// The number in a control's text, read the way the program reads every
// number text (link/util/MyString.h: StringToDouble).

class QWidget;

namespace widgets {

// The text of an edit, label, button or combo box (else the window title),
// converted by StringToDouble: 0 when it does not start with a number.
[[nodiscard]] double GetWindowDouble(const QWidget* window);

} // namespace widgets
