/*
 * Window procedure for containers, plus helpers that repaint from the background cache and
 * re-place docked children. Each message first looks up the container's record; without one it
 * goes straight to the previous procedure. Showing, moving, sizing, tab changes and background
 * erases set faceDirty. The next WM_PAINT then either recomposes the face or copies the update
 * area from the cache and refreshes the transparent children. Unhandled messages go through
 * PassOnUntouched, and handled ones that fall out of the switch reach the previous procedure
 * through PassOn.
 */
#include "skin/controls/lists/ContainerProc.h"

#include "base/GdiObjects.h"
#include "skin/controls/basic/OwnerDraw.h"
#include "skin/controls/lists/ContainerFaces.h"
#include "skin/controls/lists/Containers.h"
#include "skin/controls/lists/ListBoxBrush.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/PopupMenuSkin.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

#include <commctrl.h>

#include <vector>

namespace vendaxo::skin {
namespace {

using ContainerRef = RecordRef<ContainerItem>;

ContainerRef FindContainer(HWND window) {
    return OwnRecord(window, &SkinRegistryEntry::containerItems);
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPreviousProcedure(window, message, wParam, lParam);
}

LRESULT OnNcDestroy(HWND window, const ContainerRef& container, WPARAM wParam, LPARAM lParam) {
    // Un-skinning takes the previous procedure's property away; it still gets the message.
    const WNDPROC previous = PreviousProcedure(window);
    UnskinContainer(container.owner, container.index);
    // With no previous procedure left, the default procedure finishes the destruction message.
    return previous ? CallWindowProcA(previous, window, WM_NCDESTROY, wParam, lParam)
                    : DefWindowProcA(window, WM_NCDESTROY, wParam, lParam);
}

LRESULT OnShowWindow(HWND window, WPARAM wParam, LPARAM lParam) {
    // Any wParam other than TRUE, such as a hide, is passed on and its result returned.
    if (wParam != TRUE) {
        return PassOn(window, WM_SHOWWINDOW, wParam, lParam);
    }
    // The previous procedure sees the show first, and the record is looked up afresh afterwards; a
    // show always returns 0.
    PassOn(window, WM_SHOWWINDOW, wParam, lParam);
    if (const ContainerRef container = FindContainer(window);
        container && container.item->drawsFace) {
        container.item->faceDirty = 1;
    }
    return 0;
}

void OnMove(HWND window, const ContainerRef& container) {
    if (!container.item->drawsFace) {
        return;
    }
    container.item->faceDirty = 1;
    // This marks every cached picture of the owner's top-level window stale, not only this face,
    // and the invalidation asks for a repaint without erasing.
    MarkCachesDirty(container.entry->window);
    InvalidateRect(window, nullptr, FALSE);
}

void OnPaint(HWND window, const ContainerRef& container) {
    // Staleness is read before the paint DC opens. On the stale path the function returns inside
    // the block, so transparent children are refreshed only after a cache copy, once the paint DC
    // has been released.
    const bool faceStale = container.item->faceDirty || container.item->faceInvalidated;
    {
        base::PaintDc paint(window);
        if (faceStale) {
            PaintContainerFace(container.owner, container.index);
            return;
        }
        RepaintContainerBackground(window, paint.updateRect());
    }
    RefreshTransparentChildren(window);
}

LRESULT OnEraseBackground(const ContainerRef& container, WPARAM wParam) {
    ContainerItem& item = *container.item;
    // Only a clean face is re-marked, and only while the owner is not moving: it becomes dirty
    // when the owner is active and stays clean otherwise.
    if (item.drawsFace && item.faceDirty == 0 && container.entry->moving == 0) {
        item.faceDirty = container.entry->active ? 1 : 0;
    }
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    // Returning 1 reports the background as erased, so no default erase paints over the face; the
    // transparent mode keeps later text from filling its own background.
    return 1;
}

bool IsSkinnedControl(HWND window) {
    // A control counts as skinned only when both index properties are at least 1, since 0 means no
    // record.
    return ReadNumberProp(window, prop::kHwFuId) >= 1 && ReadNumberProp(window, prop::kHwLbId) >= 1;
}

// Skinned buttons and the items of skinned menus go to their painters; every other
// owner-drawn child (list boxes, combo boxes, list views) to the previous procedure.
bool OnDrawItem(const ContainerRef& container, LPARAM lParam) {
    const DRAWITEMSTRUCT item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    const bool skinnedButton = item.CtlType == ODT_BUTTON && IsSkinnedControl(item.hwndItem);
    const bool skinnedMenu =
        item.CtlType == ODT_MENU && FindSkinnedMenu(reinterpret_cast<HMENU>(item.hwndItem)) >= 1;
    if (!skinnedButton && !skinnedMenu) {
        return false;
    }
    DispatchDrawItem(container.owner, item);
    return true;
}

void MarkTabFaceDirty(HWND tabControl) {
    if (const ContainerRef tab = FindContainer(tabControl)) {
        // A tab control without a container record is left alone.
        tab.item->faceDirty = 1;
    }
}

void OnNotify(LPARAM lParam) {
    const NMHDR header = *reinterpret_cast<const NMHDR*>(lParam);
    switch (header.code) {
        case TVN_ITEMEXPANDEDA:
        case TVN_ITEMEXPANDINGA:
            // Expanding or collapsing a tree item invalidates the whole tree view with erasing.
            InvalidateRect(header.hwndFrom, nullptr, TRUE);
            break;
        case TCN_SELCHANGING:
            // The tab face is marked before the selection changes, so the next paint recomposes
            // the tabs.
            MarkTabFaceDirty(header.hwndFrom);
            break;
        case UDN_DELTAPOS: {
            // The scroll arrows of a tab control.
            const HWND parent = GetParent(header.hwndFrom);
            if (GetClassNameText(parent) == "SysTabControl32") {
                MarkTabFaceDirty(parent);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const ContainerRef container = RecordOnArrival(window, &SkinRegistryEntry::containerItems);
    if (!container) {
        return PassOn(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_NCDESTROY:
            return OnNcDestroy(window, container, wParam, lParam);
        case WM_SHOWWINDOW:
            return OnShowWindow(window, wParam, lParam);
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        case WM_MOVE:
            OnMove(window, container);
            break;
        case WM_PAINT:
            // Containers that draw no face leave WM_PAINT to the previous procedure.
            if (!container.item->drawsFace) {
                break;
            }
            OnPaint(window, container);
            return 0;
        case WM_ERASEBKGND:
            return OnEraseBackground(container, wParam);
        case WM_DRAWITEM:
            if (OnDrawItem(container, lParam)) {
                return TRUE;
            }
            break;
        case WM_CTLCOLORLISTBOX: {
            const HWND listBox = reinterpret_cast<HWND>(lParam);
            if (childSkinningEnabled && GetClassNameText(listBox) == "ListBox") {
                // A null brush falls through to the previous procedure's answer.
                if (HBRUSH brush = AnswerListBoxColour(reinterpret_cast<HDC>(wParam), listBox)) {
                    return reinterpret_cast<LRESULT>(brush);
                }
            }
            break;
        }
        case WM_SIZE:
            // The face is marked and docked children re-placed before the previous procedure sees
            // the new size.
            container.item->faceDirty = 1;
            DockChildPanels(container.owner, container.index);
            break;
        case WM_NOTIFY:
            // Marks and invalidations only, which run no window's code: list views send
            // one of these for every row they add.
            OnNotify(lParam);
            return PassOnUntouched(container, window, message, wParam, lParam);
        default:
            return PassOnUntouched(container, window, message, wParam, lParam);
    }
    return PassOn(window, message, wParam, lParam);
}

void RepaintContainerBackground(HWND window, const RECT& area) {
    const base::WindowDc dc = ClientDcWithoutChildren(window);
    if (dc) {
        // Clipping to `area` limits the cache copy to that rectangle; without a DC nothing is
        // copied.
        IntersectClipRect(dc.get(), area.left, area.top, area.right, area.bottom);
        CopyFromBackgroundCache(window, dc.get());
    }
}

void DockChildPanels(int registryIndex, int containerIndex) {
    const RecordRef<ContainerItem> container =
        RecordAt(registryIndex, containerIndex, &SkinRegistryEntry::containerItems);
    if (!container) {
        return;
    }
    RECT client{};
    GetClientRect(container.item->window, &client);
    // Moving a window runs its code: work from a copy of the list.
    std::vector<DockedChild> docked;
    container.item->dockedChildren.ForEach([&](const DockedChild& child) {
        // Entries with a null window are skipped.
        if (child.window) {
            docked.push_back(child);
        }
    });
    for (const DockedChild& child : docked) {
        // With a client of 300 by 200 and a child top of 30, a nonzero mode gives x 2, width 296
        // and height 170. Mode 0 with left 10 gives width 288 and height 168, leaving a 2-pixel
        // margin on the right and bottom.
        if (child.mode != 0) {
            MoveWindow(child.window, 2, child.top, client.right - 4, client.bottom - child.top,
                       TRUE);
        } else {
            MoveWindow(child.window, child.left, child.top, client.right - child.left - 2,
                       client.bottom - child.top - 2, TRUE);
        }
    }
}

}  // namespace vendaxo::skin
