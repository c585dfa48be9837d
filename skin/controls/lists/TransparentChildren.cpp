/*
 * Subclasses the direct children of a skinned window that are marked transparent, so that each
 * child's painted picture is also copied into its owner's background cache.
 * SkinTransparentChildren walks the children, installs TransparentChildProc, lists each child in
 * the owner's registry entry and writes its properties. The procedure removes the child from every
 * entry's list when the window is destroyed.
 */
#include "skin/controls/lists/TransparentChildren.h"

#include "base/GdiObjects.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

#include <algorithm>
#include <vector>

namespace vendaxo::skin {
namespace {

constexpr COLORREF kDisabledTextColour = 0x606060;

// Edit boxes have their own skin; a window that already runs a skin procedure keeps it.
bool TakesTransparentSkin(HWND child) {
    // A child with a recorded previous procedure is already subclassed and is left as it is.
    if (!IsTransparentWindow(child) || PreviousProcedure(child) != nullptr) {
        return false;
    }
    const std::string className = GetClassNameText(child);
    return className != "RichEdit20A" && className != "Edit";
}

void ForgetTransparentChild(HWND child) {
    // Every registry entry is searched, not only the one that registered the child, because the
    // child keeps no index that is sure to be current; erase-remove also drops any duplicate
    // handles.
    skinRegistry.ForEach([child](SkinRegistryEntry& entry) {
        std::vector<HWND>& children = entry.transparentChildren;
        children.erase(std::remove(children.begin(), children.end(), child), children.end());
    });
}

}  // namespace

void SkinTransparentChildren(int registryIndex, HWND parent) {
    if (!childSkinningEnabled) {
        return;
    }
    // FindWindowExA with a null class and title returns each direct child in turn; passing the
    // previous child continues the walk, and null ends it.
    for (HWND child = FindWindowExA(parent, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(parent, child, nullptr, nullptr)) {
        if (!TakesTransparentSkin(child)) {
            continue;
        }
        SubclassWindow(child, &TransparentChildProc);
        // If the index names no entry, the child is still subclassed and given its properties, but
        // no list holds it.
        if (SkinRegistryEntry* entry = SkinEntryAt(registryIndex)) {
            entry->transparentChildren.push_back(child);
        }
        WriteProp(child, prop::kHwLbId, 0);
        // This starts as the registering index; TransparentChildProc rewrites it on every paint.
        WriteProp(child, prop::kHwFuId, registryIndex);
        WriteProp(child, prop::kKjZtys, 0);
        WriteProp(child, prop::kKjJzzts, kDisabledTextColour);
    }
}

LRESULT CALLBACK TransparentChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The child is forgotten before the previous procedure handles its own teardown, so no entry
    // keeps a handle to a window that is going away.
    if (message == WM_NCDESTROY) {
        ForgetTransparentChild(window);
    }
    // The previous procedure's result is returned unchanged for every message, including WM_PAINT.
    const LRESULT result = CallPreviousProcedure(window, message, wParam, lParam);
    if (message == WM_PAINT) {
        // The child keeps no record: its owner is found afresh, since entries may have
        // been renumbered since it was registered.
        WriteProp(window, prop::kHwFuId, FindSkinWindowIndex(window));
        const base::WindowDc dc = base::WindowDc::OfClient(window);
        BlitToBackgroundCache(window, dc.get());
    }
    return result;
}

}  // namespace vendaxo::skin
