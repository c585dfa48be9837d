#pragma once

// The background behind a window's client area. The core composes in window
// coordinates; these take client ones, which differ by the border of a bordered window.

#include "skin/core/MemoryDcPool.h"

#include <windows.h>

namespace vendaxo::skin {

// A pool DC of the client size holding what lies behind the client area; a blank one
// for a window outside any skinned window, so that it still paints.
[[nodiscard]] PooledMemoryDc ComposeClientBackground(HWND window);
// Paints the background behind `clientRect` into `target` at that rectangle.
void PaintClientBackgroundBehind(HWND window, HDC target, const RECT& clientRect);

}  // namespace vendaxo::skin
