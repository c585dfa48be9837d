#pragma once
#include <windows.h>

namespace vendaxo::app {

// The whole start-up, the message loop and the end; returns 0.
int StartProgram();

// The start-up up to the loaded main window (whose created event has run);
// StartProgram's first steps, which tests run without the loop.
HWND LoadMainProgram();

}  // namespace vendaxo::app
