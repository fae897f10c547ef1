#pragma once

// A check that a shown window shows its texts whole: every visible label and
// button at least as wide as its text asks, every list column as wide as its
// heading and its longest cell and all of them together within the list
// (no list scrolls sideways), every visible control inside its parent
// (scrolled contents aside), and the window within a 1280 x 800 screen.

class QWidget;

namespace test {

// Call after the window is shown and its layout has run; failures name the
// widget. The contents of a scrolled page (`onScreen` false) may be taller or
// wider than the screen.
void expectTextsFit(QWidget* window, bool onScreen = true);

} // namespace test
