/*
 * Swaps window procedures through GWLP_WNDPROC and keeps the replaced one in a named skin
 * property, which RemoveSubclass and CallPreviousProcedure read back.
 */
#include "skin/core/Subclass.h"

namespace vendaxo::skin {
namespace {

WNDPROC CurrentProcedure(HWND window) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

// The procedure it replaced; 0 when it failed (a window always has one).
LONG_PTR SetProcedure(HWND window, WNDPROC procedure) {
    return SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

}  // namespace

SubclassResult SubclassWindow(HWND window, WNDPROC procedure, const char* previousProperty) {
    if (window == nullptr || procedure == nullptr) {
        return SubclassResult::Failed;
    }
    if (CurrentProcedure(window) == procedure) {
        return SubclassResult::AlreadyInstalled;
    }
    // Checked before the swap: with the property already set, it keeps the first procedure it
    // recorded rather than the one just replaced.
    const bool chainPresent = PreviousProcedure(window, previousProperty) != nullptr;
    const LONG_PTR previous = SetProcedure(window, procedure);
    if (previous == 0) {
        return SubclassResult::Failed;
    }
    if (chainPresent) {
        return SubclassResult::Replaced;
    }
    WriteProp(window, previousProperty, previous);
    return SubclassResult::Installed;
}

void RemoveSubclass(HWND window, const char* previousProperty) {
    const WNDPROC previous = PreviousProcedure(window, previousProperty);
    // Skipped when no property is set, so a window is never given a null procedure.
    if (previous == nullptr) {
        return;
    }
    SetProcedure(window, previous);
    RemoveSkinProp(window, previousProperty);
}

WNDPROC PreviousProcedure(HWND window, const char* previousProperty) {
    return ReadHandleProp<WNDPROC>(window, previousProperty);
}

LRESULT CallPreviousProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                              const char* previousProperty) {
    if (const WNDPROC previous = PreviousProcedure(window, previousProperty)) {
        // CallWindowProcA rather than a direct call, since the stored value may be a procedure
        // handle and not a callable address.
        return CallWindowProcA(previous, window, message, wParam, lParam);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace vendaxo::skin
