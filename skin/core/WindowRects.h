#pragma once

// Rectangles that place a window inside its owner. All are integer {left, top,
// right, bottom}; {0, 0, 0, 0} stands for "no owner".

#include <windows.h>

namespace vendaxo::skin {

RECT GetRectInContainer(HWND window);
RECT GetRectRelativeTo(HWND reference, HWND window);
RECT GetRectInSkinWindow(HWND window);
// The client area (scroll bars included) in window coordinates, assuming equal
// borders on opposite sides.
RECT GetClientAreaInWindow(HWND window);
RECT GetClientRectInSkinWindow(HWND window);
// {0, 0, 0, 0} for a registered top-level window.
RECT GetRectInParentClient(HWND window);
// The page area of a tab control's client rectangle.
RECT GetTabPageRect(HWND tabControl);

}  // namespace vendaxo::skin
