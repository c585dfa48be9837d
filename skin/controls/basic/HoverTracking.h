#pragma once

#include <windows.h>

namespace vendaxo::skin {

// Asks for WM_MOUSELEAVE when the pointer leaves the window.
inline void TrackMouseLeave(HWND window) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = window;
    TrackMouseEvent(&track);
}

// The update region DefWindowProc gets for a non-client paint the skin has done: the
// whole window.
inline const WPARAM kWholeWindowRegion = static_cast<WPARAM>(-1);

}  // namespace vendaxo::skin
