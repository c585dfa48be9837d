#pragma once

#include <windows.h>

namespace vendaxo::skin {

// Whether the window has a frame or scroll bars around its client area. The painters
// that paint the whole window on WM_PAINT skip a WM_NCPAINT of a window without one:
// there is nothing outside the client area to paint.
inline bool HasNonClientArea(HWND window) {
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    return outer.right - outer.left != client.right || outer.bottom - outer.top != client.bottom;
}

}  // namespace vendaxo::skin
