#pragma once

// The Tab order of a window, taken from its layouts: top to bottom, and left
// to right within a row, so that it never depends on the order in which the
// window made its controls.
//
// Each layout gives its items in their places (a grid by row, then column; a
// form by row, label before field; a box in its direction), and a nested
// layout or a widget with a layout of its own brings its controls at its
// place. Hidden and disabled controls take their place too, so the order
// holds when they appear; Tab passes over them while they are away.

#include <vector>

class QWidget;

namespace widgets {

// Returns the window's controls in that order.
std::vector<QWidget*> orderTabsByLayout(QWidget* window);

} // namespace widgets
