#include "skin/core/BackgroundCache.h"

#include "skin/core/ChildClipping.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/WindowRects.h"

namespace vendaxo::skin {

void BlitToBackgroundCache(HWND window, HDC dc, bool genericControl, bool wholeWindow) {
    const SkinRegistryEntry* entry = SkinEntryAt(OwnerIndexOf(window, genericControl));
    if (!entry) {
        return;
    }
    const RECT place =
        wholeWindow ? GetRectInSkinWindow(window) : GetClientRectInSkinWindow(window);
    const HDC cache = entry->backgroundCacheDc;
    ExcludeVisibleChildren(window, cache);
    BitBlt(cache, place.left, place.top, place.right - place.left, place.bottom - place.top, dc, 0,
           0, SRCCOPY);
    SelectClipRgn(cache, nullptr);
}

void RepaintFromBackgroundCache(HWND window, bool genericControl, bool unskinnedChildrenOnly,
                                HDC dc) {
    const SkinRegistryEntry* entry = SkinEntryAt(OwnerIndexOf(window, genericControl));
    if (!entry) {
        return;
    }
    const RECT place = GetClientRectInSkinWindow(window);
    HDC target = nullptr;
    bool tookDc = false;
    if (unskinnedChildrenOnly) {
        target = ClipUnskinnedChildren(window);
        tookDc = true;
    } else {
        target = ClipChildrenFromDc(window, dc);
        tookDc = dc == nullptr;
    }
    BitBlt(target, 0, 0, place.right - place.left, place.bottom - place.top,
           entry->backgroundCacheDc, place.left, place.top, SRCCOPY);
    if (tookDc) {
        ReleaseDC(window, target);
    }
}

}  // namespace vendaxo::skin
