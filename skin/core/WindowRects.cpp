/*
 * Computes rectangles that place a window relative to other windows: the registered skin window it
 * belongs to, any reference window, or its parent's client area. Other functions give the client
 * area inside the window's own frame and the page area of a tab control. Each one reads screen
 * rectangles with GetWindowRect and subtracts the reference's top-left corner, so results are in
 * the reference's coordinates. GetRectInSkinWindow and GetClientRectInSkinWindow answer an empty
 * rectangle when the registry has no skin window for the window.
 */
#include "skin/core/WindowRects.h"

#include "skin/core/SkinRegistry.h"

#include <commctrl.h>

namespace vendaxo::skin {
namespace {

// A failed GetWindowRect leaves the zero-initialised rectangle.
RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Moves by minus the offset, so passing a reference's top-left turns screen coordinates into the
// reference's.
RECT Shifted(RECT rect, int dx, int dy) {
    OffsetRect(&rect, -dx, -dy);
    return rect;
}

// Halves rounding toward negative infinity, not toward zero: 7 gives 3, -3 gives -2.
int FloorHalf(int value) {
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

// Width or height of the given scroll bar, or 0 when GetScrollBarInfo fails.
int ScrollBarExtent(HWND window, LONG objectId, bool width) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    if (!GetScrollBarInfo(window, objectId, &info)) {
        return 0;
    }
    return width ? info.rcScrollBar.right - info.rcScrollBar.left
                 : info.rcScrollBar.bottom - info.rcScrollBar.top;
}

}  // namespace

RECT GetRectInContainer(HWND window) {
    // A window with its own registry entry is a skin window itself and gets the empty rectangle.
    if (FindSkinEntry(window) >= 1) {
        return {};
    }
    const SkinRegistryEntry* entry = SkinEntryAt(FindSkinWindowIndex(window));
    HWND ancestor = window;
    // Climbs parents until it reaches the registered skin window. With no entry, or when that
    // window is not an ancestor, the climb ends at null.
    while (ancestor && (!entry || ancestor != entry->window)) {
        ancestor = GetParent(ancestor);
    }
    const RECT reference = WindowRectOf(ancestor);
    return Shifted(WindowRectOf(window), reference.left, reference.top);
}

RECT GetRectRelativeTo(HWND reference, HWND window) {
    const RECT origin = WindowRectOf(reference);
    return Shifted(WindowRectOf(window), origin.left, origin.top);
}

RECT GetRectInSkinWindow(HWND window) {
    const SkinRegistryEntry* entry = SkinEntryAt(FindSkinWindowIndex(window));
    if (!entry) {
        return {};
    }
    return GetRectRelativeTo(entry->window, window);
}

RECT GetClientAreaInWindow(HWND window) {
    const RECT outer = WindowRectOf(window);
    RECT client{};
    GetClientRect(window, &client);
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    int areaWidth = client.right - client.left;
    int areaHeight = client.bottom - client.top;
    // GetClientRect excludes the scroll bars, so their extents are added back: a client 180 wide
    // with a 17-pixel vertical bar gives 197.
    if (style & WS_VSCROLL) {
        areaWidth += ScrollBarExtent(window, OBJID_VSCROLL, true);
    }
    if (style & WS_HSCROLL) {
        areaHeight += ScrollBarExtent(window, OBJID_HSCROLL, false);
    }
    // What the outer size exceeds the area by is split between opposite borders: outer 200 and
    // area 197 give left 1.
    const int left = FloorHalf(outer.right - outer.left - areaWidth);
    const int top = FloorHalf(outer.bottom - outer.top - areaHeight);
    return {left, top, left + areaWidth, top + areaHeight};
}

RECT GetClientRectInSkinWindow(HWND window) {
    const SkinRegistryEntry* entry = SkinEntryAt(FindSkinWindowIndex(window));
    if (!entry) {
        return {};
    }
    const RECT outer = WindowRectOf(window);
    const RECT owner = WindowRectOf(entry->window);
    const RECT area = GetClientAreaInWindow(window);
    // The window's offset in its skin window, moved in by the border. The same left and top inset
    // is taken off the right and bottom.
    return {outer.left - owner.left + area.left, outer.top - owner.top + area.top,
            outer.right - owner.left - area.left, outer.bottom - owner.top - area.top};
}

RECT GetRectInParentClient(HWND window) {
    if (FindSkinEntry(window) >= 1) {
        return {};
    }
    // The parent's client origin in screen coordinates is the reference, so the result is in the
    // parent's client coordinates.
    const HWND parent = GetAncestor(window, GA_PARENT);
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    return Shifted(WindowRectOf(window), origin.x, origin.y);
}

RECT GetTabPageRect(HWND tabControl) {
    RECT client{};
    GetClientRect(tabControl, &client);
    const int rows = static_cast<int>(SendMessageA(tabControl, TCM_GETROWCOUNT, 0, 0));
    RECT item{};
    // The size of item 0 stands for every tab row.
    SendMessageA(tabControl, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    const int itemWidth = item.right - item.left;
    const int itemHeight = item.bottom - item.top;
    const LONG style = GetWindowLongA(tabControl, GWL_STYLE);
    const bool vertical = (style & TCS_VERTICAL) != 0;
    const bool rightOrBottom = (style & TCS_RIGHT) != 0;  // TCS_RIGHT is TCS_BOTTOM
    // Vertical tabs on the right: the page ends one pixel before the tab rows.
    if (vertical && rightOrBottom) {
        return {0, 0, client.right - rows * itemWidth - 1, client.bottom};
    }
    if (rightOrBottom) {
        return {0, 0, client.right, client.bottom - rows * itemHeight - 1};
    }
    if (vertical) {
        return {rows * itemWidth + 1, 0, client.right, client.bottom};
    }
    // Tabs at the top: 2 rows of 20-pixel items start the page at y 41.
    return {0, rows * itemHeight + 1, client.right, client.bottom};
}

}  // namespace vendaxo::skin
