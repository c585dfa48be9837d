#pragma once

// The window procedure of every skinned frame window: it keeps the window's registry entry
// in step with the window, renders or blits the frame on WM_PAINT, runs the close
// sequence, keeps the shadow, docked children and followers with the window, and hands
// owner-draw, menu, notification, mouse and timer messages on to their handlers.

#include <windows.h>

namespace vendaxo::skin {

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vendaxo::skin
