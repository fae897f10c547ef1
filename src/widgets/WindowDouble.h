#pragma once

// The number in a control's text, read like any other text of the program
// (the number at the start, in the user's locale; 0 when there is none).

class QWidget;

[[nodiscard]] double GetWindowDouble(const QWidget* window);
