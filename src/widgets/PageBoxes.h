#pragma once

// The number and time boxes of the device pages, named for tests and the
// screenshot run. A number box takes any number up to `top` as it is typed;
// the page's binding holds it within the setting's limits when the user
// leaves it.

#include <QString>

class QSpinBox;
class QTimeEdit;

namespace widgets {

[[nodiscard]] QSpinBox* numberBox(const char* name, const QString& unit = {}, int top = 999);
// Hours and minutes.
[[nodiscard]] QTimeEdit* timeBox(const char* name);

} // namespace widgets
