#pragma once

#include <QProcessEnvironment>

// The environment the Fenix programs run in: this process's, plus SDL's
// dummy drivers where the real ones would do harm. A choice the user's
// environment makes already is kept.

// The compiler initialises SDL although it never draws or plays anything:
// without a display some builds print terminal escapes into their output.
QProcessEnvironment compilerEnvironment();

// A game draws on the user's display; on a machine without one (a build
// server, a test) it runs with the dummy video and audio drivers.
QProcessEnvironment gameEnvironment();
