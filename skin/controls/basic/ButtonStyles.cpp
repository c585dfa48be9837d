/*
 * Sorts BUTTON controls by the type bits of their style and switches them to owner-drawn. A null
 * window reads style 0, which counts as a push button and as nothing else.
 */
#include "skin/controls/basic/ButtonStyles.h"

namespace vendaxo::skin {
namespace {

LONG StyleOf(HWND window) {
    return window ? GetWindowLongA(window, GWL_STYLE) : 0;
}

}  // namespace

bool IsPushButtonStyle(HWND window) {
    const LONG style = StyleOf(window);
    // BS_PUSHBUTTON (0) and BS_DEFPUSHBUTTON (1) pass; a style with 0x2 or 0x4 set, or with both
    // 0x1 and 0x8 set, fails.
    if ((style & 0x2) || (style & 0x9) == 0x9 || (style & 0x4)) {
        return false;
    }
    return true;
}

bool IsAutoRadioButton(HWND window) {
    const LONG style = StyleOf(window);
    return !(style & 0x2) && (style & 0x9) == 0x9 && !(style & 0x4);
}

bool IsCheckBox(HWND window) {
    const LONG style = StyleOf(window);
    return (style & 0x2) && !(style & 0x4);
}

bool IsOwnerDrawButtonStyle(LONG style) {
    return (style & BS_OWNERDRAW) == BS_OWNERDRAW;
}

bool MakeOwnerDrawn(HWND button) {
    const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
    SetWindowLongPtrA(button, GWL_STYLE, style | BS_OWNERDRAW);
    // Tests the style read before the change, so a button that is already owner-drawn answers
    // false.
    return (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

WPARAM KeepOwnerDrawType(WPARAM requested) {
    // A requested BS_DEFPUSHBUTTON (1) becomes BS_OWNERDRAW (0xB), and the bits outside the type
    // mask are kept.
    return (requested & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW;
}

}  // namespace vendaxo::skin
