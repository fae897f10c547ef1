#pragma once

// Counts the calls that change files while armed; call number `at` (from 0)
// stops the program, or fails when `fail`.
namespace filehook {

void arm(long at, bool fail);
// Ends the counting; the number of calls counted.
long disarm();

} // namespace filehook
