#pragma once

// The one way the skin subclasses a window: the previous procedure is kept in a named
// window property, and a window is never subclassed twice by the same chain.
//
// Every skin procedure has the same shape:
//   - it looks its record up through the window's properties, and again after every
//     call that can run other code (CallPreviousProcedure, SendMessage, a callback),
//     since that code may have removed or moved the record;
//   - a `switch` hands each message it handles to a small OnXxx function;
//   - everything else, WM_COMMAND and WM_NOTIFY above all, goes to
//     CallPreviousProcedure: the window layer's procedure beneath raises the
//     template's events from them.

#include "skin/core/WindowProps.h"

#include <windows.h>

namespace vendaxo::skin {

enum class SubclassResult { Installed, Replaced, AlreadyInstalled, Failed };

// Installs `procedure` on `window`, keeping the previous procedure in `previousProperty`.
// Already running `procedure`: nothing changes (AlreadyInstalled). The window already
// carries `previousProperty` (another skin procedure of the same chain sits on it):
// `procedure` takes its place and the property keeps the original previous procedure
// (Replaced).
SubclassResult SubclassWindow(HWND window, WNDPROC procedure,
                              const char* previousProperty = prop::kHwHProc);
// Puts the previous procedure back and removes the property; nothing when it is not set.
void RemoveSubclass(HWND window, const char* previousProperty = prop::kHwHProc);
WNDPROC PreviousProcedure(HWND window, const char* previousProperty = prop::kHwHProc);
// CallWindowProcA to the previous procedure; DefWindowProcA when there is none.
LRESULT CallPreviousProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                              const char* previousProperty = prop::kHwHProc);

}  // namespace vendaxo::skin
