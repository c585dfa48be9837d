#pragma once

// The window procedure of every skinned Edit control: the frame in the theme, the
// owner's background cache kept up to date, focus, hover and press, and the simulated
// scroll bars placed, shown and repainted with the edit.

#include <windows.h>

namespace vendaxo::skin {

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vendaxo::skin
