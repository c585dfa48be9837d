#pragma once

// Pieces of the painting mode in which a list control's client area is composed over
// the skin background instead of being painted by the control.

#include "skin/core/MemoryDcPool.h"

#include <windows.h>

namespace vendaxo::skin {

// The background behind the client area with the default control fill (white at
// defaultBackgroundAlpha) laid over it; empty when the window has no owner.
[[nodiscard]] PooledMemoryDc FillControlBackground(HWND window);
// The pixels of `dc` in the key colour become `colour`.
void PaintKeyedListBackground(HDC dc, COLORREF keyColour, COLORREF colour, int width, int height);
// A dot right of each Edit field of an IP-address control, halfway down.
void PaintIpAddressDots(HWND window, HDC dc);

}  // namespace vendaxo::skin
