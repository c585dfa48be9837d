/*
 * Runs the subclassed procedure of skinned edit controls: a window without an edit record gets
 * every message passed straight to the previous procedure. For recorded edits it updates the
 * record's focus, press and ringFresh flags, repaints the skin's frame through PaintEditBorder and
 * the simulated bars through PaintVScrollBar and PaintHScrollBar, and then passes most messages
 * on. Hover state lives in the owner's registry entry, so hovering is shared by all children of
 * one owner. A paint draws the frame first, lets the edit paint its client area, then copies that
 * client area into the owner's background cache.
 */
#include "skin/controls/basic/EditProc.h"

#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/EditFrame.h"
#include "skin/controls/basic/HoverTracking.h"
#include "skin/controls/basic/ScrollOverlays.h"
#include "skin/controls/basic/WindowStyleTests.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/Subclass.h"

#include "base/GdiObjects.h"

namespace vendaxo::skin {
namespace {

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPreviousProcedure(window, message, wParam, lParam);
}

// Repaints the vertical bar with 0 as its hot part, and only when the edit has a record, a
// vertical overlay and a vertical scroll bar.
void RepaintVerticalBar(HWND edit) {
    const EditItem* item = EditItemOf(edit);
    if (item && item->verticalOverlay && HasVScroll(edit)) {
        PaintVScrollBar(edit, 0);
    }
}

void RepaintHorizontalBar(HWND edit) {
    const EditItem* item = EditItemOf(edit);
    if (item && item->horizontalOverlay && HasHScroll(edit)) {
        PaintHScrollBar(edit, 0);
    }
}

// Used after messages that can move the text without a scroll message, such as typing, the wheel,
// new text or a click on a bar.
void RepaintOverlays(HWND edit) {
    RepaintVerticalBar(edit);
    RepaintHorizontalBar(edit);
}

// The pattern brush and its bitmap go with the edit; the properties are cleared so
// that nothing frees them a second time.
void OnDestroy(HWND edit) {
    base::UniqueGdiObject brush(ReadHandleProp<HGDIOBJ>(edit, prop::kKjDxjb));
    base::UniqueGdiObject bitmap(ReadHandleProp<HGDIOBJ>(edit, prop::kKjWtjb));
    RemoveSkinProp(edit, prop::kKjDxjb);
    RemoveSkinProp(edit, prop::kKjWtjb);
}

// The bars follow the pointer over the non-client area: each one is repainted with the part that
// the screen point hits as its hot part.
void OnNonClientMouseMove(HWND edit, LPARAM screenPoint) {
    const EditItem* item = EditItemOf(edit);
    if (item->verticalOverlay && HasVScroll(edit)) {
        PaintVScrollBar(edit, HitTestVScroll(edit, screenPoint));
    }
    item = EditItemOf(edit);
    if (item && item->horizontalOverlay && HasHScroll(edit)) {
        PaintHScrollBar(edit, HitTestHScroll(edit, screenPoint));
    }
}

// The hover look is painted once per entry: again only after the pointer has left, or
// when the last hot child was of another kind or under another parent.
void OnMouseMove(HWND edit) {
    // Re-armed on every move so that WM_MOUSELEAVE always arrives, and OnMouseLeave resets
    // lastHoveredChild.
    TrackMouseLeave(edit);
    SkinRegistryEntry* entry = OwnerEntryOf(edit);
    // hoveredChild is written on every move, but lastHoveredChild only when the hover look is
    // painted. Example: two moves over the same edit paint once. After a leave sets it to 0, the
    // next move paints again.
    const int index = ReadNumberProp(edit, prop::kHwLbId);
    const HWND parent = GetParent(edit);
    entry->hoveredChild = index;
    const bool alreadyHot = entry->lastHoveredChild == index &&
                            entry->hoveredChildKind == kEditHover &&
                            entry->hoveredChildParent == parent;
    if (!alreadyHot) {
        // The focus comes from the record and the hover is 1.
        PaintEditBorder(edit, std::nullopt, 1);
        // The entry is looked up again after painting, and the hot marks are written only when it
        // is found.
        if ((entry = OwnerEntryOf(edit)) != nullptr) {
            entry->lastHoveredChild = index;
            entry->hoveredChildKind = kEditHover;
            entry->hoveredChildParent = parent;
        }
    }
    const EditItem* item = EditItemOf(edit);
    if (item && item->pressed) {
        // The bars follow a selection drag that scrolls.
        RepaintOverlays(edit);
    }
}

// Clearing lastHoveredChild makes the next move repaint the hover look; the frame is redrawn now
// with the recorded focus and a hover of 0.
void OnMouseLeave(HWND edit) {
    OwnerEntryOf(edit)->lastHoveredChild = 0;
    PaintEditBorder(edit, EditItemOf(edit)->focused, 0);
}

void MarkRingFresh(HWND edit, int fresh) {
    if (EditItem* item = EditItemOf(edit)) {
        item->ringFresh = fresh;
    }
}

LRESULT OnPaint(HWND edit, WPARAM wParam, LPARAM lParam) {
    // ringFresh is 1 only while the edit's own procedure paints, so a WM_NCPAINT raised inside
    // that call skips a second frame; it is back to 0 afterwards, so later non-client paints draw
    // the frame.
    PaintEditBorder(edit);
    MarkRingFresh(edit, 1);
    const LRESULT result = PassOn(edit, WM_PAINT, wParam, lParam);
    MarkRingFresh(edit, 0);
    // The record is checked again because the edit's own paint has run since the top of the
    // procedure.
    if (EditItemOf(edit)) {
        const base::WindowDc dc = base::WindowDc::OfClient(edit);
        BlitToBackgroundCache(edit, dc.get());
    }
    return result;
}

}  // namespace

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    EditItem* item = EditItemOf(window);
    if (!item) {
        return PassOn(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_DESTROY:
            OnDestroy(window);
            break;
        case WM_MOVE:
        case WM_SHOWWINDOW:
        case WM_WINDOWPOSCHANGED:
            SyncScrollOverlays(window);
            break;
        // The container is marked before the move takes place; the overlays are placed once
        // WM_WINDOWPOSCHANGED reports the new position.
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        case WM_SETFOCUS:
            // Only the flag changes here; the frame shows the focus at the next paint.
            item->focused = 1;
            break;
        case WM_KILLFOCUS:
            // The next paint draws the frame without the focus.
            item->focused = 0;
            InvalidateRect(window, nullptr, TRUE);
            break;
        case WM_SETTEXT:
        case WM_KEYDOWN:
        case WM_MOUSEWHEEL:
        case WM_NCLBUTTONDOWN:
            RepaintOverlays(window);
            break;
        case WM_PAINT:
            return OnPaint(window, wParam, lParam);
        case WM_NCPAINT:
            // The frame is the skin's; the edit's own procedure never paints it.
            if (!item->ringFresh) {
                // Skipped while OnPaint is inside the edit's own paint, where the frame was just
                // drawn.
                PaintEditBorder(window);
            }
            // The message goes to DefWindowProcA with the whole window as its region, not to the
            // previous procedure.
            return DefWindowProcA(window, WM_NCPAINT, kWholeWindowRegion, lParam);
        case WM_HSCROLL: {
            // Passed on first, so that the repainted bar shows the new scroll position.
            const LRESULT result = PassOn(window, message, wParam, lParam);
            RepaintHorizontalBar(window);
            return result;
        }
        case WM_VSCROLL: {
            const LRESULT result = PassOn(window, message, wParam, lParam);
            RepaintVerticalBar(window);
            return result;
        }
        case WM_NCMOUSEMOVE:
            OnNonClientMouseMove(window, lParam);
            break;
        case WM_NCMOUSELEAVE:
            RepaintOverlays(window);
            break;
        case WM_MOUSEMOVE:
            OnMouseMove(window);
            break;
        // OnMouseMove reads this flag to keep the bars in step with a selection drag.
        case WM_LBUTTONDOWN:
            item->pressed = 1;
            break;
        case WM_LBUTTONUP:
            item->pressed = 0;
            break;
        case WM_MOUSELEAVE:
            OnMouseLeave(window);
            break;
        default:
            break;
    }
    // After its bookkeeping, every message except WM_PAINT, WM_NCPAINT, WM_HSCROLL and WM_VSCROLL
    // reaches the previous procedure here.
    return PassOn(window, message, wParam, lParam);
}

}  // namespace vendaxo::skin
