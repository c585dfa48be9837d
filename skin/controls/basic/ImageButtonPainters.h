#pragma once

// The painters of image buttons (kind 3: a picture per state, or a framed fallback)
// and picture buttons (kind 7: one picture per check state).

#include <windows.h>

namespace vendaxo::skin {

// `dc` stays the caller's; `rect` is the button's rectangle.
void PaintImageButton(HWND window, HDC dc, int state, const RECT& rect);
void PaintPictureButton(HWND window, int state);

}  // namespace vendaxo::skin
