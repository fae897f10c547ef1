#pragma once

// Small pieces that many pages build their forms from.

#include <QString>

#include <initializer_list>

class QLineEdit;
class QTimeEdit;
class QWidget;

namespace widgets {

// The control with its unit on its right, the rest of the row left empty.
[[nodiscard]] QWidget* withUnit(QWidget* control, const QString& unit);
// A time of day as hours and minutes, named for the tests.
[[nodiscard]] QTimeEdit* hourMinuteEdit(const char* name);
// A number field (CEditEx) of the given width, named for the tests.
[[nodiscard]] QLineEdit* numberEdit(const char* name, int width);
// The controls of one column grow to the widest of them, so that they line up.
void sameWidth(std::initializer_list<QWidget*> controls);

} // namespace widgets
