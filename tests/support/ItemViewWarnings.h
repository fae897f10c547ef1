#pragma once

// Fails the running test when Qt reports that an item view was handed an
// in-place editor it does not hold: the sign of an edit that was lost or
// committed twice. Installed once for every test program; other messages go
// on to the handler that was there before.

namespace test {

void failOnForeignEditors();

} // namespace test
