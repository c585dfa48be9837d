/*
 * Keeps the owner's background cache DC in step with its controls. Pictures are copied in at the
 * control's place in the skin window and copied back out from its client area. The owner is found
 * through OwnerIndexOf, and every function here returns early for a window whose owner has no
 * registry entry.
 */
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
    const HDC cache = entry->backgroundCacheDc.get();
    // Whatever covers the window is clipped out of the cache first, so the cached pictures of
    // covering children and siblings stay as they are. The clip is cleared afterwards so that
    // later copies into the cache are not clipped.
    ExcludeWhatCoversWindow(window, cache);
    BitBlt(cache, place.left, place.top, place.right - place.left, place.bottom - place.top, dc, 0,
           0, SRCCOPY);
    SelectClipRgn(cache, nullptr);
}

void RepaintFromBackgroundCache(HWND window, bool genericControl, bool unskinnedChildrenOnly,
                                HDC dc) {
    if (!SkinEntryAt(OwnerIndexOf(window, genericControl))) {
        return;
    }
    // There are three sources of DC: a new DC clipping only unskinned children, the caller's DC
    // clipped of all children, or a new DC clipped of all children. The temporary WindowDc of the
    // first and third is released at the end of its statement.
    if (unskinnedChildrenOnly) {
        CopyFromBackgroundCache(window, ClipUnskinnedChildrenFromWindowDc(window).get(),
                                genericControl);
    } else if (dc) {
        ClipChildrenFromDc(window, dc);
        CopyFromBackgroundCache(window, dc, genericControl);
    } else {
        CopyFromBackgroundCache(window, ClipChildrenFromWindowDc(window).get(), genericControl);
    }
}

void CopyFromBackgroundCache(HWND window, HDC dc, bool genericControl) {
    const SkinRegistryEntry* entry = SkinEntryAt(OwnerIndexOf(window, genericControl));
    if (!entry || !dc) {
        return;
    }
    const RECT place = GetClientRectInSkinWindow(window);
    // The copy always starts at the client rectangle, even for a control cached with wholeWindow,
    // so its frame part is never restored here.
    BitBlt(dc, 0, 0, place.right - place.left, place.bottom - place.top,
           entry->backgroundCacheDc.get(), place.left, place.top, SRCCOPY);
}

}  // namespace vendaxo::skin
