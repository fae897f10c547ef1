#pragma once

// The size that pages get when the program starts: the page area of the main
// window as it opens (1200 x 760, under the ribbon, beside the navigation bar
// of its first width), in the language installed now. It makes a program
// object of its own: call it while no other exists.

#include <QSize>

namespace test {

[[nodiscard]] QSize openingPageAreaSize();

} // namespace test
