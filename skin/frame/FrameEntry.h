#pragma once

// Finding the registry entry of a skinned frame window or message box, and the
// conventions of its colour fields.

#include "skin/core/SkinRecords.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/WindowProps.h"

#include "base/GdiObjects.h"

#include <windows.h>

namespace vendaxo::skin {

// Colour fields that may hold "none" keep it as -1.
inline constexpr COLORREF kNoColour = 0xFFFFFFFF;
inline bool IsColourGiven(COLORREF colour) {
    return static_cast<LONG>(colour) >= 0;
}

// The window's registry index as its Hw_lbID property gives it.
inline int FrameIndexOf(HWND window) {
    return ReadNumberProp(window, prop::kHwLbId);
}

// The entry at `index` when it is the entry of `window`; nullptr for an index that names
// no entry or the entry of another window.
inline SkinRegistryEntry* FrameEntryAt(int index, HWND window) {
    SkinRegistryEntry* entry = SkinEntryAt(index);
    return entry && entry->window == window ? entry : nullptr;
}

inline SkinRegistryEntry* FrameEntryOf(HWND window) {
    return FrameEntryAt(FrameIndexOf(window), window);
}

// Frees the GDI object a window property holds (a control's brush or bitmap) and sets the
// property to 0.
inline void FreePropertyObject(HWND window, const char* property) {
    const base::UniqueGdiObject object(ReadHandleProp<HGDIOBJ>(window, property));
    WriteProp(window, property, 0);
}

inline RECT ClientRectOf(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

inline RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

}  // namespace vendaxo::skin
