#include "skin/core/ChildClipping.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/ControlTable.h"
#include "skin/core/RecordedWindows.h"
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

// The visible region the window manager gave `dc`, in screen coordinates; none when it
// cannot be read.
base::UniqueRegion VisibleRegionOf(HDC dc) {
    base::UniqueRegion visible(CreateRectRgn(0, 0, 0, 0));
    // 1 means a region was there to copy.
    if (!dc || !visible || GetRandomRgn(dc, visible.get(), SYSRGN) != 1) {
        return {};
    }
    return visible;
}

// The same for a DC of the window asked for with `flags`: one request, where each step of
// a walk over windows is one too, and dearer under Wine.
base::UniqueRegion VisibleRegionOf(HWND window, DWORD flags) {
    const base::WindowDc dc = base::WindowDc::Ex(window, nullptr, DCX_CACHE | flags);
    return VisibleRegionOf(dc.get());
}

bool IsEmptyRegion(const base::UniqueRegion& region) {
    RECT box{};
    return GetRgnBox(region.get(), &box) == NULLREGION;
}

bool RegionIsAllOf(const base::UniqueRegion& region, const RECT& expected) {
    const base::UniqueRegion whole(CreateRectRgnIndirect(&expected));
    return region && whole && EqualRgn(region.get(), whole.get());
}

bool VisibleRegionIs(HWND window, DWORD flags, const RECT& expected) {
    return RegionIsAllOf(VisibleRegionOf(window, flags), expected);
}

RECT ClientRectOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// No visible child lies over any part of the client area: the visible region of a DC
// that clips the children is all of it. A hidden window has none, and is walked.
bool NoChildShows(HWND window) {
    return VisibleRegionIs(window, DCX_CLIPCHILDREN, ClientRectOnScreen(window));
}

// Where the window's visible children lie over its visible client area, in screen
// coordinates: what a DC that clips them loses. Two requests, where a walk asks once
// for every child. None when a region cannot be read or the window shows nothing.
base::UniqueRegion AreaOfVisibleChildren(HWND window) {
    base::UniqueRegion shown = VisibleRegionOf(window, 0);
    const base::UniqueRegion uncovered = VisibleRegionOf(window, DCX_CLIPCHILDREN);
    if (!shown || !uncovered || IsEmptyRegion(shown)) {
        return {};
    }
    CombineRgn(shown.get(), shown.get(), uncovered.get(), RGN_DIFF);
    return shown;
}

// No sibling above lies over any part of the window, and it lies inside its parents.
bool NoSiblingAboveCovers(HWND window) {
    RECT own{};
    return GetWindowRect(window, &own) &&
           VisibleRegionIs(window, DCX_WINDOW | DCX_CLIPSIBLINGS, own);
}

// The children a walk would find on the screen; none without a walk when none shows.
template <typename Visit>
void ForEachVisibleChild(HWND window, Visit visit) {
    if (NoChildShows(window)) {
        return;
    }
    // Step by step: FindWindowExA lists all the children again for every step.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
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

std::vector<HWND> RecordedTransparentChildren(const SkinRegistryEntry& entry, HWND parent) {
    // Few are transparent, so the style is asked first.
    std::vector<HWND> transparent;
    ForEachRecordedWindow(entry, [&](HWND child) {
        if (IsTransparentWindow(child) && GetParent(child) == parent &&
            std::find(transparent.begin(), transparent.end(), child) == transparent.end()) {
            transparent.push_back(child);
        }
    });
    return transparent;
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
    // Where no child shows, the system's own clip is the whole answer, in one request.
    base::WindowDc dc = ClientDcWithoutChildren(window);
    if (RegionIsAllOf(VisibleRegionOf(dc.get()), ClientRectOnScreen(window))) {
        return dc;
    }
    dc.reset();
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
    const SkinRegistryEntry* entry = SkinEntryAt(OwnerIndexOf(window));
    base::UniqueRegion covered = entry ? AreaOfVisibleChildren(window) : base::UniqueRegion();
    if (!covered) {
        ForEachVisibleChild(window, [&](HWND child) {
            if (!IsTransparentWindow(child)) {
                Exclude(dc, GetRectInSkinWindow(child));
            }
        });
        return dc;
    }
    if (IsEmptyRegion(covered)) {
        return dc;
    }
    // Transparent children show what lies under them: the cache keeps that, wherever the
    // system clips them.
    for (const HWND child : RecordedTransparentChildren(*entry, window)) {
        RECT rect{};
        if (GetWindowRect(child, &rect)) {
            const base::UniqueRegion transparent(CreateRectRgnIndirect(&rect));
            CombineRgn(covered.get(), covered.get(), transparent.get(), RGN_DIFF);
        }
    }
    RECT onScreen{};
    GetWindowRect(window, &onScreen);
    const RECT inOwner = GetRectInSkinWindow(window);
    OffsetRgn(covered.get(), inOwner.left - onScreen.left, inOwner.top - onScreen.top);
    ExtSelectClipRgn(dc, covered.get(), RGN_DIFF);
    return dc;
}

void ExcludeWhatCoversWindow(HWND window, HDC dc) {
    RECT own{};
    GetWindowRect(window, &own);
    const RECT client = ClientRectOnScreen(window);
    // A window that is all client area is asked about children and siblings at once.
    if (EqualRect(&own, &client) &&
        VisibleRegionIs(window, DCX_CLIPCHILDREN | DCX_CLIPSIBLINGS, own)) {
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
