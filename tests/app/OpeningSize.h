#pragma once

// The size that pages get when the program starts: the page area of the main
// window as it opens (1200 x 760, under the ribbon, beside the navigation bar
// of its first width), in the language installed now. It makes a program
// object of its own: call it while no other exists.

#include <QSize>

class CQorDeviceFormView;

namespace test {

[[nodiscard]] QSize openingPageAreaSize();

// A page as it is shown there: every text whole (expectTextsFit), none of its
// lists scrolling sideways, and the page no wider than its place (a page
// taller than its place scrolls).
void expectPageFits(CQorDeviceFormView& page);

} // namespace test
