#pragma once

#include <windows.h>

namespace vendaxo::skin {

// The kind numbers a skinned window's hover fields name, so that a control knows whether
// the child painted hot last was of its own kind.
enum ListHoverKind {
    kTrackbarHover = 2,
    kListControlHover = 4,
    kUpDownHover = 8,
    kHeaderHover = 9,
};

// Asks for WM_MOUSELEAVE when the mouse leaves the window.
void TrackMouseLeave(HWND window);

}  // namespace vendaxo::skin
