#pragma once

// Nerevo's start-up, its main loop and its shutdown.

#include <QStringList>

// Runs the program; its exit code.
int RunNerevo(int argc, char** argv);

// Start-up, main loop and shutdown inside an application object that already
// exists, with the command line's arguments after the program's name.
int RunNerevoLoop(const QStringList& arguments);
