/*
 * Forwards messages from a replaced window procedure. They go to the saved previous procedure, to
 * DefWindowProcA when none was saved, or, once detached, to the window's current procedure.
 */
#include "skin/widgets/WindowProcSupport.h"

namespace vendaxo::skin {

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

}  // namespace vendaxo::skin
