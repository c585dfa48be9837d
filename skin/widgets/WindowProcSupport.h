#pragma once

// What the procedures of the navigation bar and the layered panel share.

#include <windows.h>

namespace vendaxo::skin {

// Hands a message to the previous procedure; DefWindowProc when there is none, nothing
// for a window that is gone.
LRESULT PassOn(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// After a control handled a message: to the previous procedure read before it did, while
// the control is still on the window; else to the procedure the window runs now, which
// detaching has put back.
LRESULT PassOnHandled(WNDPROC previous, bool stillAttached, HWND window, UINT message,
                      WPARAM wParam, LPARAM lParam);

}  // namespace vendaxo::skin
