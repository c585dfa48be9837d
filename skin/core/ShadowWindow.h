#pragma once

// The window procedure of the skin's drop-shadow windows (class yinyWindow). Painting
// the shadow belongs to the frame skin, which plugs its painter in here.

#include <windows.h>

namespace vendaxo::skin {

using ShadowPainter = void (*)(HWND shadowWindow);

// The routine that repaints a shadow window when its size changes; none by default.
void SetShadowPainter(ShadowPainter painter);

// WM_SIZE repaints the shadow; WM_LBUTTONDOWN starts a caption drag of the shadowed
// window when its entry lets the shadow drag it. Everything ends in DefWindowProcA.
LRESULT CALLBACK ShadowWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vendaxo::skin
