#pragma once

// A walk of a window with the Tab key, as a user makes it: the key goes to the
// window through the window system, and the focus must visit the focusable,
// visible, enabled controls in the order the window lays them out, top to
// bottom and then left to right, and never land on nothing.
//
// The expected order is read off the window as it is shown: the nesting of its
// layouts decides what belongs together (a group box, a row, a column), and
// within each layout the places of the items on the screen decide their order.

#include <QString>

#include <vector>

class QWidget;

namespace test {

// The controls the walk must visit, in order.
[[nodiscard]] std::vector<QWidget*> controlsInLayoutOrder(QWidget* window);

// A control as a failure message names it.
[[nodiscard]] QString describe(const QWidget* widget);

// Activates the window, presses Tab once for each control and once more, and
// expects the focus to go round the controls in their order, from the first
// control on unless the window chose another. Call with the window shown and
// laid out.
void expectTabOrderFollowsLayout(QWidget* window, bool opensOnFirstControl = true);

} // namespace test
