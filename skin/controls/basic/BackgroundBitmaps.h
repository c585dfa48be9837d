#pragma once

// Places and pictures of what lies behind a control, for the painters and for the
// pattern brushes that answer WM_CTLCOLOR* messages.

#include "skin/core/MemoryDcPool.h"

#include "base/GdiObjects.h"

#include <windows.h>

namespace vendaxo::skin {

// The window's rectangle relative to its parent's window rectangle; all zero for a
// skinned top-level window.
RECT GetRectInParent(HWND window);

// A 32-bit DIB of what a transparent control shows behind its text: the owner's
// background at the control's client area under white at defaultBackgroundAlpha. A
// window outside every skinned window gets its full size in white tinted with
// themeBaseColour.
[[nodiscard]] base::UniqueBitmap MakeBackgroundBitmap(HWND window);

// A new 32-bit DIB of the top-left width x height pixels of a pool DC, which is freed.
[[nodiscard]] base::UniqueBitmap CopyDcToBitmap(PooledMemoryDc dc, int width, int height);

}  // namespace vendaxo::skin
