/*
 * Handles the drop-shadow window's messages. Size changes go to a painter set at run time, and a
 * left click on the shadow becomes a caption drag of the window that owns the shadow.
 */
#include "skin/core/ShadowWindow.h"

#include "skin/core/SkinRegistry.h"
#include "skin/core/WindowProps.h"

namespace vendaxo::skin {
namespace {

// Stays null until SetShadowPainter runs, so WM_SIZE repaints nothing before then.
ShadowPainter shadowPainter = nullptr;

}  // namespace

void SetShadowPainter(ShadowPainter painter) {
    shadowPainter = painter;
}

LRESULT CALLBACK ShadowWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE && shadowPainter) {
        shadowPainter(window);
    } else if (message == WM_LBUTTONDOWN) {
        // The owner comes from the shadow's kYyckGlck property, and its entry from the owner's
        // kHwLbId. With no entry, the result is null and no drag starts.
        const HWND owner = ReadHandleProp<HWND>(window, prop::kYyckGlck);
        const SkinRegistryEntry* entry = SkinEntryAt(ReadNumberProp(owner, prop::kHwLbId));
        if (entry && entry->shadowDrag) {
            SendMessageA(owner, WM_NCLBUTTONDOWN, HTCAPTION, 0);
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace vendaxo::skin
