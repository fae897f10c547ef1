#pragma once

// Nerevo's start-up, its main loop and its shutdown.

// Runs the program; its exit code.
int RunNerevo(int argc, char** argv);
