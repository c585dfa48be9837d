/*
 * Requests one WM_MOUSELEAVE; the request lapses after that message, so callers repeat it on each
 * mouse move.
 */
#include "skin/controls/lists/HoverKinds.h"

namespace vendaxo::skin {

void TrackMouseLeave(HWND window) {
    TRACKMOUSEEVENT request{};
    request.cbSize = sizeof(request);
    request.dwFlags = TME_LEAVE;
    request.hwndTrack = window;
    TrackMouseEvent(&request);
}

}  // namespace vendaxo::skin
