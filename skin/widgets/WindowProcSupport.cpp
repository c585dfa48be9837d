#include "skin/widgets/WindowProcSupport.h"

namespace vendaxo::skin {
namespace {

constexpr DWORD kHoverTimeMs = 1;

}  // namespace

LRESULT PassOn(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(window)) {
        return 0;
    }
    return previous ? CallWindowProcA(previous, window, message, wParam, lParam)
                    : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT PassOnHandled(WNDPROC previous, bool stillAttached, HWND window, UINT message,
                      WPARAM wParam, LPARAM lParam) {
    if (!stillAttached) {
        previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    }
    return PassOn(previous, window, message, wParam, lParam);
}

void TrackHoverAndLeave(HWND window) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = window;
    track.dwHoverTime = kHoverTimeMs;
    TrackMouseEvent(&track);
}

}  // namespace vendaxo::skin
