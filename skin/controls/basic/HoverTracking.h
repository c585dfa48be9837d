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

// Asks for WM_MOUSEHOVER after 1 ms of rest and for WM_MOUSELEAVE.
inline void TrackHoverAndLeave(HWND window) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = window;
    track.dwHoverTime = 1;
    TrackMouseEvent(&track);
}

// The update region DefWindowProc gets for a non-client paint the skin has done: the
// whole window.
inline const WPARAM kWholeWindowRegion = static_cast<WPARAM>(-1);

}  // namespace vendaxo::skin
