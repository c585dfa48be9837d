/*
 * Wraps the Win32 layered-window calls the skin makes: a GDI blend with one constant alpha,
 * pushing a picture through UpdateLayeredWindow, setting the WS_EX_LAYERED style, and applying a
 * colour key together with a constant alpha.
 */
#include "skin/core/LayeredWindows.h"

#include "skin/core/SkinRegistry.h"
#include "skin/core/WindowProps.h"

namespace vendaxo::skin {

bool AlphaBlendConstant(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                        int sourceY, int sourceWidth, int sourceHeight, BYTE alpha) {
    // With no AC_SRC_ALPHA flag, every source pixel is scaled by the one alpha value and the
    // source's own alpha channel is ignored.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, 0};
    return GdiAlphaBlend(target, x, y, width, height, source, sourceX, sourceY, sourceWidth,
                         sourceHeight, blend) != FALSE;
}

void PresentLayeredWindow(HWND window, const LayeredPresentation& presentation) {
    HDC source = presentation.sourceDc;
    if (!source) {
        // With no source DC given, the frame DC of the registry entry whose number is stored in
        // the window's property is used. With no such entry the source stays null.
        if (const SkinRegistryEntry* entry = SkinEntryAt(ReadNumberProp(window, prop::kHwLbId))) {
            source = entry->frameDc.get();
        }
    }
    RECT current{};
    GetWindowRect(window, &current);
    POINT position = presentation.position.value_or(POINT{current.left, current.top});
    SIZE size = presentation.size.value_or(
        SIZE{current.right - current.left, current.bottom - current.top});
    POINT sourcePoint = presentation.sourcePoint;
    // AC_SRC_ALPHA makes each source pixel's own alpha count, combined with the presentation's
    // constant alpha.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, presentation.alpha, AC_SRC_ALPHA};
    UpdateLayeredWindow(window, nullptr, &position, &size, source, &sourcePoint, 0, &blend,
                        ULW_ALPHA);
}

void EnsureLayeredStyle(HWND window, bool clickThrough) {
    const LONG style = GetWindowLongA(window, GWL_EXSTYLE);
    if (!clickThrough) {
        if (!(style & WS_EX_LAYERED)) {
            SetWindowLongA(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
        }
        return;
    }
    if (!(style & (WS_EX_LAYERED | WS_EX_TRANSPARENT))) {
        SetWindowLongA(window, GWL_EXSTYLE, style | WS_EX_LAYERED | WS_EX_TRANSPARENT);
    }
}

void SetLayeredAlpha(HWND window, BYTE alpha, COLORREF colourKey) {
    EnsureLayeredStyle(window);
    // Both flags are passed, so pixels of colourKey become fully transparent and all other pixels
    // take the constant alpha.
    SetLayeredWindowAttributes(window, colourKey, alpha, LWA_COLORKEY | LWA_ALPHA);
}

bool IsLayeredWindow(HWND window) {
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
}

}  // namespace vendaxo::skin
