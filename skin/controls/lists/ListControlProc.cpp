/*
 * ListControlProc handles the messages of skinned list controls. It keeps hover, focus, scroll and
 * key state in the control's record, repaints the skin's frame through PaintListFrame, and keeps
 * the painted scroll-bar overlays in step with scrolling, showing and moving. Most handled
 * messages are then passed on to the previous procedure, while WM_NCPAINT and the scroll messages
 * return from their own handlers. Painting and passing messages on both run the control's code, so
 * the record is looked up again afterwards instead of reusing the earlier reference. On
 * WM_NCDESTROY the handler marks a tree view's image set destroyed and frees the list box brush.
 */
#include "skin/controls/basic/ScrollOverlays.h"
#include "skin/controls/basic/WindowStyleTests.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/HoverTracking.h"
#include "skin/controls/lists/ListBoxBrush.h"
#include "skin/controls/lists/ListControlSkin.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/Subclass.h"

#include <windowsx.h>

namespace vendaxo::skin {
namespace {

using ListRef = RecordRef<ListControlItem>;

// Looks up this window's record in its owner's entry; the result is empty once the record is gone.
ListRef FindList(HWND window) {
    return OwnRecord(window, &SkinRegistryEntry::listControlItems);
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPreviousProcedure(window, message, wParam, lParam);
}

// Which of the painted scroll bars a repaint is for.
struct Bars {
    bool vertical;
    bool horizontal;
};
// Selectors for which bars a repaint covers. kBothBars is used where the cause cannot be tied to
// one bar.
constexpr Bars kVerticalBar{true, false};
constexpr Bars kHorizontalBar{false, true};
constexpr Bars kBothBars{true, true};

// Repaints the painted scroll bars the control shows, with a hot part (0 for none).
void RepaintOverlays(HWND window, Bars bars, int hotPart = 0) {
    const ListRef list = FindList(window);
    if (!list) {
        return;
    }
    // A bar is painted only when it was asked for, the control currently shows it, and its overlay
    // exists. hotPart 0 paints it plain.
    const bool paintVertical = bars.vertical && HasVScroll(window) && list.item->verticalOverlay;
    const bool paintHorizontal =
        bars.horizontal && HasHScroll(window) && list.item->horizontalOverlay;
    if (paintVertical) {
        PaintVScrollBar(window, hotPart);
    }
    if (paintHorizontal) {
        PaintHScrollBar(window, hotPart);
    }
}

// Drops a hot scroll-bar part: both bars are painted plain again.
void ClearHotScrollPart(HWND window) {
    const ListRef list = FindList(window);
    // Nothing to do unless a scroll-bar part is hot, meaning 1 or more.
    if (!list || list.item->hotScrollPart < 1) {
        return;
    }
    RepaintOverlays(window, kBothBars);
    // The hot part is cleared on a fresh lookup, since the repaint may have removed the record.
    if (const ListRef again = FindList(window)) {
        again.item->hotScrollPart = 0;
    }
}

// Stores the client position and marks this control as the hovered child. The hot frame is painted
// only when another child was painted hot last, or when the last hover was of another kind. For
// example, moving within the same list box leaves lastHoveredChild equal to the index and the kind
// equal to 4, so there is no repaint.
void OnMouseMove(HWND window, ListRef list, LPARAM lParam) {
    list.item->mouseX = GET_X_LPARAM(lParam);
    list.item->mouseY = GET_Y_LPARAM(lParam);
    SkinRegistryEntry& entry = *list.entry;
    entry.hoveredChild = list.index;
    if ((list.index >= 1 && entry.lastHoveredChild != entry.hoveredChild) ||
        entry.hoveredChildKind != kListControlHover) {
        list.item->hot = 1;
        PaintListFrame(list.owner, list.index, 1);
        list = FindList(window);
        if (!list) {
            return;
        }
        list.entry->lastHoveredChild = list.entry->hoveredChild;
        list.entry->hoveredChildKind = kListControlHover;
    }
    // The mouse is in the client area, so any hot scroll-bar part is dropped.
    ClearHotScrollPart(window);
}

void OnMouseLeave(HWND window, const ListRef& list) {
    list.item->hoverRested = 0;
    // Both coordinates are set to -1 while the mouse is outside the control.
    list.item->mouseX = -1;
    list.item->mouseY = -1;
    list.entry->lastHoveredChild = 0;
    list.item->hot = 0;
    PaintListFrame(list.owner, list.index, 0);
    // The hot part is kept: the next move over the client area clears it.
    const ListRef again = FindList(window);
    if (again && again.item->hotScrollPart >= 1) {
        RepaintOverlays(window, kBothBars);
    }
}

// A frame render starts the owner's cache afresh and invalidates only the client area:
// the frame goes back into the new cache before the control paints. Other paints leave
// the frame where it is, so they cost nothing more.
void OnPaint(const ListRef& list) {
    if (list.item->frameCacheGeneration != list.entry->cacheGeneration) {
        PaintListFrame(list.owner, list.index);
    }
}

void SetFocusFlag(const ListRef& list, int focused) {
    // Stores the focus flag as 1 or 0 and repaints the frame to match.
    list.item->focused = focused;
    PaintListFrame(list.owner, list.index);
}

// The system frame first (for the whole window: the update region is not handed on),
// then the skin's frame and painted bars over it, so that the frame shows from the
// non-client paint on and the client paint that follows need not paint it again.
LRESULT OnNcPaint(HWND window, const ListRef& list, LPARAM lParam) {
    const int owner = list.owner;
    const int index = list.index;
    const LRESULT result = DefWindowProcA(window, WM_NCPAINT, kWholeWindowRegion, lParam);
    PaintListFrame(owner, index);
    // The overlays are repainted only when the control shows at least one scroll bar.
    if (HasAnyScrollBar(window)) {
        RepaintOverlays(window, kBothBars);
    }
    return result;
}

// Scrolling: the control moves first, then its painted bars follow with the hot part.
LRESULT OnScroll(HWND window, const ListRef& list, UINT message, WPARAM wParam, LPARAM lParam,
                 Bars bars) {
    list.item->repaintDue = 1;
    const LRESULT result = PassOn(window, message, wParam, lParam);
    const ListRef again = FindList(window);
    if (!again) {
        return result;
    }
    // The hot part comes from the fresh record, so a part held hot stays hot while the content
    // scrolls.
    RepaintOverlays(window, bars, again.item->hotScrollPart);
    return result;
}

void OnKeyDown(HWND window, const ListRef& list, WPARAM key) {
    list.item->repaintDue = 1;
    // VK_LEFT through VK_DOWN are the four arrow keys. Any other key only marks a repaint due.
    if (key >= VK_LEFT && key <= VK_DOWN) {
        list.item->arrowKeyDown = 1;
        RepaintOverlays(window, kBothBars);
    }
}

// A click on a bar repaints that bar with the clicked part hot. The part is not stored, and other
// hit areas are ignored.
void OnNcButtonDown(HWND window, WPARAM hitArea, LPARAM point) {
    if (hitArea == HTVSCROLL) {
        RepaintOverlays(window, kVerticalBar, HitTestVScroll(window, point));
    } else if (hitArea == HTHSCROLL) {
        RepaintOverlays(window, kHorizontalBar, HitTestHScroll(window, point));
    }
}

// Over a bar that shows an overlay, the part under the mouse is stored and painted hot. Over any
// other non-client area, the hot part is cleared.
void OnNcMouseMove(HWND window, const ListRef& list, WPARAM hitArea, LPARAM point) {
    if (hitArea == HTVSCROLL) {
        if (HasVScroll(window) && list.item->verticalOverlay) {
            list.item->hotScrollPart = HitTestVScroll(window, point);
            RepaintOverlays(window, kVerticalBar, list.item->hotScrollPart);
        }
    } else if (hitArea == HTHSCROLL) {
        if (HasHScroll(window) && list.item->horizontalOverlay) {
            list.item->hotScrollPart = HitTestHScroll(window, point);
            RepaintOverlays(window, kHorizontalBar, list.item->hotScrollPart);
        }
    } else {
        ClearHotScrollPart(window);
    }
}

// show is WM_SHOWWINDOW's flag, or -1 after a move or resize.
void SyncOverlays(const ListRef& list, int show) {
    SyncScrollOverlays(list.item->window, list.item->horizontalOverlay, list.item->verticalOverlay,
                       show);
}

}  // namespace

LRESULT CALLBACK ListControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window with no record passes every message straight to the previous procedure.
    const ListRef list = RecordOnArrival(window, &SkinRegistryEntry::listControlItems);
    if (!list) {
        return PassOn(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_NCDESTROY:
            // The cleanup runs before WM_NCDESTROY reaches the control's own procedure.
            MarkTreeImagesDestroyed(window);
            FreeListBoxBrush(window);
            break;
        case WM_MOUSEMOVE:
            OnMouseMove(window, list, lParam);
            break;
        case WM_MOUSEHOVER:
            list.item->hoverRested = 1;
            break;
        case WM_MOUSELEAVE:
            OnMouseLeave(window, list);
            break;
        case WM_SHOWWINDOW:
            SyncOverlays(list, static_cast<int>(wParam));
            break;
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        case WM_WINDOWPOSCHANGED:
            SyncOverlays(list, -1);
            // SyncOverlays may run the control's code, so the record is fetched again before the
            // repaint is marked.
            if (const ListRef again = FindList(window)) {
                again.item->repaintDue = 1;
            }
            break;
        case WM_PAINT:
            OnPaint(list);
            break;
        case WM_SETFOCUS:
            SetFocusFlag(list, 1);
            break;
        case WM_KILLFOCUS:
            SetFocusFlag(list, 0);
            break;
        case WM_SETTEXT:
            list.item->repaintDue = 1;
            break;
        case WM_NCPAINT:
            return OnNcPaint(window, list, lParam);
        case WM_VSCROLL:
            return OnScroll(window, list, message, wParam, lParam, kVerticalBar);
        case WM_HSCROLL:
            return OnScroll(window, list, message, wParam, lParam, kHorizontalBar);
        case WM_MOUSEWHEEL:
            return OnScroll(window, list, message, wParam, lParam, kBothBars);
        case WM_KEYDOWN:
            OnKeyDown(window, list, wParam);
            break;
        case WM_KEYUP:
            list.item->repaintDue = 1;
            list.item->arrowKeyDown = 0;
            break;
        case WM_NCLBUTTONDOWN:
            OnNcButtonDown(window, wParam, lParam);
            break;
        case WM_NCMOUSEMOVE:
            OnNcMouseMove(window, list, wParam, lParam);
            break;
        case WM_NCMOUSELEAVE:
            ClearHotScrollPart(window);
            break;
        default:
            return PassOnUntouched(list, window, message, wParam, lParam);
    }
    // Handled messages still reach the control's own procedure, so its native behaviour is kept.
    return PassOn(window, message, wParam, lParam);
}

void MarkTreeImagesDestroyed(HWND window) {
    // Sets the destroyed flag on the image set recorded for this tree window, when there is one.
    const int index = treeImageSets.FindIndex(
        [window](const TreeImageSet& set) { return set.treeWindow == window; });
    if (TreeImageSet* set = treeImageSets.At(index)) {
        set->destroyed = 1;
    }
}

}  // namespace vendaxo::skin
