#include "skin/core/ChildClipping.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/ControlTable.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinState.h"
#include "skin/core/SkinnedControlBase.h"
#include "skin/core/WindowProps.h"
#include "skin/core/WindowRects.h"

#include <algorithm>
#include <optional>

namespace vendaxo::skin {
namespace {

struct ClipLimits {
    int width = 0;
    int height = 0;
};

std::optional<ClipLimits> ClipLimitsOf(HWND window) {
    if (const SkinRegistryEntry* entry = SkinEntryAt(FindSkinEntry(window))) {
        return ClipLimits{entry->renderedClientWidth, entry->renderedClientHeight};
    }
    if (const int panelIndex = ReadNumberProp(window, prop::kWxkLbId); panelIndex > 0) {
        const LONG_PTR size = CallControlCommand(panelIndex, kGetClipSizeCommand, 0, 0);
        return ClipLimits{static_cast<short>(LowWord(static_cast<LONG>(size))),
                          static_cast<short>(HighWord(static_cast<LONG>(size)))};
    }
    const int owner = ReadNumberProp(window, prop::kHwFuId);
    if (const SkinRegistryEntry* entry = SkinEntryAt(owner)) {
        if (const ContainerItem* container =
                entry->containerItems.At(FindContainerIndex(owner, window))) {
            return ClipLimits{container->paintedWidth, container->paintedHeight};
        }
        return ClipLimits{};
    }
    return std::nullopt;
}

template <typename Visit>
void ForEachVisibleChild(HWND window, Visit visit) {
    for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(window, child, nullptr, nullptr)) {
        if (IsWindowVisible(child)) {
            visit(child);
        }
    }
}

void Exclude(HDC dc, const RECT& rect) {
    ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
}

base::WindowDc ClippedClientDc(HWND window, void (*clip)(HWND, HDC)) {
    base::WindowDc dc = base::WindowDc::OfClient(window);
    if (dc) {
        clip(window, dc.get());
    }
    return dc;
}

}  // namespace

bool IsTransparentWindow(HWND window) {
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0;
}

void ClipChildrenFromDc(HWND window, HDC dc) {
    const std::optional<ClipLimits> limits = ClipLimitsOf(window);
    ForEachVisibleChild(window, [&](HWND child) {
        RECT rect = GetRectInParentClient(child);
        rect.left = std::max<LONG>(rect.left, 0);
        rect.top = std::max<LONG>(rect.top, 0);
        if (limits) {
            rect.right = std::min<LONG>(rect.right, limits->width);
            rect.bottom = std::min<LONG>(rect.bottom, limits->height);
        }
        rect.right = std::max(rect.right, rect.left);
        rect.bottom = std::max(rect.bottom, rect.top);
        if (!IsTransparentWindow(child) || childSkinOption != 0) {
            Exclude(dc, rect);
        }
    });
}

base::WindowDc ClipChildrenFromWindowDc(HWND window) {
    return ClippedClientDc(window, &ClipChildrenFromDc);
}

base::WindowDc ClientDcWithoutChildren(HWND window) {
    // A cache DC: its clip goes with it, whatever the window class keeps.
    DWORD flags = DCX_CACHE | DCX_CLIPCHILDREN;
    if (GetWindowLongA(window, GWL_STYLE) & WS_CLIPSIBLINGS) {
        flags |= DCX_CLIPSIBLINGS;
    }
    return base::WindowDc::Ex(window, nullptr, flags);
}

void ClipUnskinnedChildren(HWND window, HDC dc) {
    ForEachVisibleChild(window, [&](HWND child) {
        if (IsTransparentWindow(child)) {
            return;
        }
        if (ReadNumberProp(child, prop::kHwFuId) == 0 || GetClassNameText(child) == "Edit" ||
            ReadNumberProp(child, prop::kZqkLbId) > 0) {
            Exclude(dc, GetRectInParentClient(child));
        }
    });
}

base::WindowDc ClipUnskinnedChildrenFromWindowDc(HWND window) {
    return ClippedClientDc(window, &ClipUnskinnedChildren);
}

HDC ExcludeVisibleChildren(HWND window, HDC dc) {
    ForEachVisibleChild(window, [&](HWND child) {
        if (!IsTransparentWindow(child)) {
            Exclude(dc, GetRectInSkinWindow(child));
        }
    });
    return dc;
}

namespace {

// Whether the visible region the window manager keeps for a DC of the window, asked for
// with `flags`, is all of `expected` (in screen coordinates): one request.
bool VisibleRegionIs(HWND window, DWORD flags, const RECT& expected) {
    const base::WindowDc dc = base::WindowDc::Ex(window, nullptr, DCX_CACHE | flags);
    const base::UniqueRegion visible(CreateRectRgn(0, 0, 0, 0));
    // SYSRGN comes in screen coordinates; 1 means a region was there to copy.
    if (!dc || !visible || GetRandomRgn(dc.get(), visible.get(), SYSRGN) != 1) {
        return false;
    }
    const base::UniqueRegion whole(CreateRectRgnIndirect(&expected));
    return whole && EqualRgn(visible.get(), whole.get());
}

}  // namespace

bool NoSiblingAboveCovers(HWND window) {
    RECT own{};
    return GetWindowRect(window, &own) &&
           VisibleRegionIs(window, DCX_WINDOW | DCX_CLIPSIBLINGS, own);
}

bool NothingCoversWindow(HWND window) {
    RECT own{};
    RECT client{};
    if (!GetWindowRect(window, &own) || !GetClientRect(window, &client)) {
        return false;
    }
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // A DC of the whole window keeps its children in: only a window that is all client
    // area can be asked about both at once.
    return EqualRect(&own, &client) &&
           VisibleRegionIs(window, DCX_CLIPCHILDREN | DCX_CLIPSIBLINGS, own);
}

void ExcludeWhatCoversWindow(HWND window, HDC dc) {
    if (NothingCoversWindow(window)) {
        return;
    }
    ExcludeVisibleChildren(window, dc);
    ExcludeSiblingsAbove(window, dc);
}

void ExcludeSiblingsAbove(HWND window, HDC dc) {
    constexpr LONG kChildClippingSiblings = WS_CHILD | WS_CLIPSIBLINGS;
    if ((GetWindowLongA(window, GWL_STYLE) & kChildClippingSiblings) != kChildClippingSiblings ||
        NoSiblingAboveCovers(window)) {
        return;
    }
    RECT own{};
    GetWindowRect(window, &own);
    for (HWND sibling = GetWindow(window, GW_HWNDPREV); sibling;
         sibling = GetWindow(sibling, GW_HWNDPREV)) {
        RECT above{};
        RECT overlap{};
        if (IsWindowVisible(sibling) && !IsTransparentWindow(sibling) &&
            GetWindowRect(sibling, &above) && IntersectRect(&overlap, &own, &above)) {
            Exclude(dc, GetRectInSkinWindow(sibling));
        }
    }
}

void InvalidateVisibleChildren(HWND window) {
    ForEachVisibleChild(window, [](HWND child) { InvalidateRect(child, nullptr, TRUE); });
}

void MarkContainerDirty(HWND control) {
    const HWND parent = GetParent(control);
    const int owner = ReadNumberProp(parent, prop::kHwFuId);
    SkinRegistryEntry* entry = SkinEntryAt(owner);
    if (!entry || ReadNumberProp(parent, prop::kWxkLbId) != 0) {
        return;
    }
    if (ContainerItem* container = entry->containerItems.At(FindContainerIndex(owner, parent))) {
        container->faceInvalidated = 1;
    }
}

}  // namespace vendaxo::skin
