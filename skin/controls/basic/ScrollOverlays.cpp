/*
 * Lays skinned overlays over a control's system scroll bars and keeps them matched to those bars.
 * CreateOverlay makes each overlay a disabled Static sibling of the control and subclasses it, so
 * its WM_PAINT calls the bar painter for the control read back from the overlay's kMngdZct
 * property. Hit tests and SyncScrollOverlays find the overlay handles and part rectangles through
 * ScrollBarSlotsOf, so both do nothing for a control without a record. SyncScrollOverlays is what
 * shows, hides and moves overlays after the control or its bars change.
 */
#include "skin/controls/basic/ScrollOverlays.h"

#include "skin/controls/basic/ScrollBarRecords.h"
#include "skin/controls/basic/WindowStyleTests.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"

#include "base/GdiObjects.h"

#include <windowsx.h>

namespace vendaxo::skin {
namespace {

constexpr DWORD kVisibleOverlayStyle = WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_CLIPCHILDREN;
constexpr DWORD kHiddenOverlayStyle = WS_CHILD | WS_DISABLED | WS_CLIPCHILDREN;
constexpr int kHiddenOverlaySize = 10;

RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// The bar's rectangle relative to the control's parent's window rectangle.
RECT BarInParent(HWND control, LONG objectId) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    GetScrollBarInfo(control, objectId, &info);
    const RECT parent = WindowRectOf(GetParent(control));
    RECT bar = info.rcScrollBar;
    // rcScrollBar is in screen coordinates, so subtracting the parent's window origin localises
    // it: a bar at (500, 300) under a parent at (400, 200) gives (100, 100).
    OffsetRect(&bar, -parent.left, -parent.top);
    return bar;
}

HWND CreateOverlay(HWND control, bool visible, LONG objectId, WNDPROC procedure) {
    // A hidden overlay gets a placeholder rectangle; MoveOverBar places it once a synchronisation
    // shows it.
    RECT place{0, 0, kHiddenOverlaySize, kHiddenOverlaySize};
    if (visible) {
        place = BarInParent(control, objectId);
    }
    const HWND overlay =
        CreateWindowExA(0, "Static", "", visible ? kVisibleOverlayStyle : kHiddenOverlayStyle,
                        place.left, place.top, place.right - place.left, place.bottom - place.top,
                        GetParent(control), nullptr, GetModuleHandleA(nullptr), nullptr);
    // On a failed creation no property is written and no subclass is installed.
    if (!overlay) {
        return nullptr;
    }
    // The overlay procedure reads this back to learn which control's bar to paint.
    WriteHandleProp(overlay, prop::kMngdZct, control);
    WriteProp(overlay, prop::kHwFuId, FindSkinWindowIndex(overlay));
    // Subclassed before the window is placed and raised, so WM_PAINT from then on reaches
    // OverlayProc.
    SubclassWindow(overlay, procedure);
    // Above the control, its sibling.
    SetWindowPos(overlay, HWND_TOP, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, 0);
    return overlay;
}

LRESULT OverlayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                    void (*paint)(HWND, int)) {
    // Only painting is taken over; every other message keeps the Static behaviour.
    if (message != WM_PAINT) {
        return CallPreviousProcedure(window, message, wParam, lParam);
    }
    // The paint DC is held for the whole call but not drawn on; the painter draws the control's
    // bar with no part hot.
    const base::PaintDc validation(window);
    paint(ReadHandleProp<HWND>(window, prop::kMngdZct), kNoScrollPart);
    return 0;
}

bool Contains(const RECT& part, POINT point) {
    // Edges count as inside: with a thumb spanning 0..16 horizontally, x = 16 still hits it.
    return part.left <= point.x && point.x <= part.right && part.top <= point.y &&
           point.y <= part.bottom;
}

// The screen point is made relative to the overlay's window origin and tested against the first
// arrow, then the second arrow, then the thumb. A point lying in two rectangles takes the earlier
// part. Example: (510, 320) over an overlay at (500, 300) is tested as (10, 20).
int HitTest(HWND control, LPARAM screenPoint, bool vertical) {
    const ScrollBarSlots slots = ScrollBarSlotsOf(control);
    if (!slots) {
        return kNoScrollPart;
    }
    const HWND overlay = vertical ? *slots.verticalOverlay : *slots.horizontalOverlay;
    const ScrollBarParts& parts = vertical ? *slots.verticalParts : *slots.horizontalParts;
    const RECT origin = WindowRectOf(overlay);
    const POINT point{GET_X_LPARAM(screenPoint) - origin.left,
                      GET_Y_LPARAM(screenPoint) - origin.top};
    if (Contains(parts.firstArrow, point)) {
        return kFirstArrowPart;
    }
    if (Contains(parts.secondArrow, point)) {
        return kSecondArrowPart;
    }
    if (Contains(parts.thumb, point)) {
        return kThumbPart;
    }
    return kNoScrollPart;
}

// Showing a shown window still costs a trip through the window manager; every
// synchronisation would pay it.
void ShowOverlay(HWND overlay, bool show) {
    // Skips the call when the overlay's visibility already matches.
    if (IsVisibleStyle(overlay) != show) {
        ShowWindow(overlay, show ? SW_SHOWNA : SW_HIDE);
    }
}

// An edit's overlay follows the edit's visibility; a list control's follows `show`
// when it is given. Either is hidden when the control has lost the bar.
void SyncVisibility(HWND control, HWND overlay, bool hasBar, bool isEdit, int show) {
    if (!overlay) {
        return;
    }
    // Once the control loses this bar, the overlay is hidden whatever `show` says.
    if (!hasBar) {
        if (IsVisibleStyle(overlay)) {
            ShowOverlay(overlay, false);
        }
        return;
    }
    // Edits always follow the control; list controls do so only for show == -1.
    if (isEdit || show == -1) {
        ShowOverlay(overlay, IsVisibleStyle(control));
    } else {
        // Any show of 0 or less hides, so -2 hides too.
        ShowOverlay(overlay, show >= 1);
    }
}

// A hidden overlay stays where it is: the synchronisation that shows it again moves it.
void MoveOverBar(HWND control, HWND overlay, LONG objectId) {
    if (!overlay || !IsVisibleStyle(overlay)) {
        return;
    }
    const RECT bar = BarInParent(control, objectId);
    // HWND_TOP keeps the overlay above its sibling control after each move.
    SetWindowPos(overlay, HWND_TOP, bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top,
                 0);
}

}  // namespace

HWND CreateVScrollOverlay(HWND control, bool visible) {
    return CreateOverlay(control, visible, OBJID_VSCROLL, &VScrollOverlayProc);
}

HWND CreateHScrollOverlay(HWND control, bool visible) {
    return CreateOverlay(control, visible, OBJID_HSCROLL, &HScrollOverlayProc);
}

LRESULT CALLBACK VScrollOverlayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return OverlayProc(window, message, wParam, lParam, &PaintVScrollBar);
}

LRESULT CALLBACK HScrollOverlayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return OverlayProc(window, message, wParam, lParam, &PaintHScrollBar);
}

int HitTestVScroll(HWND control, LPARAM screenPoint) {
    return HitTest(control, screenPoint, true);
}

int HitTestHScroll(HWND control, LPARAM screenPoint) {
    return HitTest(control, screenPoint, false);
}

// Visibility is settled before moving, so an overlay shown here is placed over its bar in the same
// call.
void SyncScrollOverlays(HWND control, HWND horizontalOverlay, HWND verticalOverlay, int show) {
    const ScrollBarSlots slots = ScrollBarSlotsOf(control);
    if (!slots) {
        return;
    }
    // A handle passed in wins over the one stored in the record.
    const HWND vertical = verticalOverlay ? verticalOverlay : *slots.verticalOverlay;
    const HWND horizontal = horizontalOverlay ? horizontalOverlay : *slots.horizontalOverlay;
    SyncVisibility(control, vertical, HasVScroll(control), slots.isEdit, show);
    SyncVisibility(control, horizontal, HasHScroll(control), slots.isEdit, show);
    // While the control is hidden, its overlays keep their last positions.
    if (IsVisibleStyle(control)) {
        MoveOverBar(control, vertical, OBJID_VSCROLL);
        MoveOverBar(control, horizontal, OBJID_HSCROLL);
    }
}

}  // namespace vendaxo::skin
