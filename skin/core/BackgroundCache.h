#pragma once

// The owner's background cache: the frame picture plus the latest finished picture
// of every control, from which a control can show itself again without painting.

#include <windows.h>

namespace vendaxo::skin {

// Copies the picture at the DC's origin into the owner's cache at the control's place
// (its client area, or its whole window rectangle), its children keeping their own.
void BlitToBackgroundCache(HWND window, HDC dc, bool genericControl = false,
                           bool wholeWindow = false);
// Copies the window's client area from the owner's cache back onto the window. A
// given DC stays the caller's; one the routine takes itself is released.
void RepaintFromBackgroundCache(HWND window, bool genericControl = false,
                                bool unskinnedChildrenOnly = false, HDC dc = nullptr);
// Copies the window's client area from the owner's cache onto `dc` with the clip the DC
// already has.
void CopyFromBackgroundCache(HWND window, HDC dc, bool genericControl = false);

}  // namespace vendaxo::skin
