#pragma once

#include <windows.h>

#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"

namespace vendaxo::skin::test {

// The skin's global lists for the life of the object.
class SkinGlobalsScope {
public:
    SkinGlobalsScope() { CreateSkinGlobals(); }
    ~SkinGlobalsScope() { DestroySkinGlobals(); }
    SkinGlobalsScope(const SkinGlobalsScope&) = delete;
    SkinGlobalsScope& operator=(const SkinGlobalsScope&) = delete;
};

// Stands in for SkinWindow: a registry entry in its creation form for a plain window.
inline int RegisterPlainWindow(HWND window) {
    return AppendSkinEntry(NewBlankSkinEntry(window));
}

inline HWND CreateChild(HWND parent, int x, int y, int width, int height,
                        const char* className = "Static", DWORD exStyle = 0,
                        DWORD style = WS_VISIBLE) {
    return CreateWindowExA(exStyle, className, "", WS_CHILD | style, x, y, width, height, parent,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

// A borderless popup with its top-left corner at the given screen position.
// Shown without activation: with no window manager, activating a window costs seconds.
inline HWND CreatePopup(int x, int y, int width, int height, bool visible = true) {
    HWND window =
        CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "Static", "", WS_POPUP, x, y, width,
                        height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window && visible) {
        ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    return window;
}

}  // namespace vendaxo::skin::test
