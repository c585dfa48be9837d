/*
 * Answers yes-or-no questions about a window's own style bits by reading GWL_STYLE once per call
 * and testing it against fixed masks.
 */
#include "skin/controls/basic/WindowStyleTests.h"

namespace vendaxo::skin {
namespace {

bool HasStyle(HWND window, LONG bits) {
    return (GetWindowLongA(window, GWL_STYLE) & bits) != 0;
}

}  // namespace

bool IsVisibleStyle(HWND window) {
    return HasStyle(window, WS_VISIBLE);
}

bool HasVScroll(HWND window) {
    return HasStyle(window, WS_VSCROLL);
}

bool HasHScroll(HWND window) {
    return HasStyle(window, WS_HSCROLL);
}

// The mask holds both scroll-bar bits, so a window with either one, or both, gives true.
bool HasAnyScrollBar(HWND window) {
    return HasStyle(window, WS_VSCROLL | WS_HSCROLL);
}

}  // namespace vendaxo::skin
