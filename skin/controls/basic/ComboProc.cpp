/*
 * The window procedure subclassed onto registered combo boxes. It first checks that the Hw_FuID
 * and Hw_lbID properties still name this window's record; if they do not, the message passes
 * straight to the previous procedure. Focus is kept in the item's focused flag. Hover is kept in
 * the owner entry's hoveredChild, lastHoveredChild and hoveredChildKind. The item's beginningPaint
 * flag stops WM_NCPAINT from repainting while OnPaint's paint DC is being made.
 */
#include "skin/controls/basic/ComboSkin.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/HoverTracking.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/Subclass.h"

#include "base/GdiObjects.h"

namespace vendaxo::skin {
namespace {

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPreviousProcedure(window, message, wParam, lParam);
}

// Paints the combo box by its own links, if they still name it.
void Repaint(HWND combo, int hover = 0, std::optional<int> focus = std::nullopt) {
    // The link is checked again at every repaint, and both indices are read fresh from the
    // properties.
    if (ComboItemOf(combo)) {
        PaintCombo(ReadNumberProp(combo, prop::kHwFuId), ReadNumberProp(combo, prop::kHwLbId),
                   hover, focus);
    }
}

void MarkBeginningPaint(HWND combo, int beginning) {
    if (ComboItem* item = ComboItemOf(combo)) {
        item->beginningPaint = beginning;
    }
}

void OnPaint(HWND combo) {
    // The flag covers only the making of the paint DC, so any WM_NCPAINT sent during it skips its
    // own repaint.
    MarkBeginningPaint(combo, 1);
    const base::PaintDc validation(combo);
    MarkBeginningPaint(combo, 0);
    Repaint(combo);
}

bool HasEditChild(HWND combo) {
    return FindWindowExA(combo, nullptr, "Edit", nullptr) != nullptr;
}

void OnMouseMove(HWND combo) {
    TrackMouseLeave(combo);
    SkinRegistryEntry* entry = OwnerEntryOf(combo);
    const int index = ReadNumberProp(combo, prop::kHwLbId);
    // Repaints hot only when the index is 1 or more and differs from the last hovered one, or when
    // the last hot child was not a combo box. A move that stays within the same combo box repaints
    // nothing.
    entry->hoveredChild = index;
    if ((index >= 1 && entry->lastHoveredChild != index) ||
        entry->hoveredChildKind != kComboHover) {
        Repaint(combo, 1);
    }
    // The entry is looked up again after the repaint before it is written.
    if ((entry = OwnerEntryOf(combo)) != nullptr) {
        entry->lastHoveredChild = index;
        entry->hoveredChildKind = kComboHover;
    }
}

void OnMouseLeave(HWND combo) {
    Repaint(combo, 0);
    if (SkinRegistryEntry* entry = OwnerEntryOf(combo)) {
        // Clearing the last hovered child makes the next mouse move repaint hot.
        entry->lastHoveredChild = 0;
    }
}

LRESULT OnKillFocus(HWND combo, ComboItem& item, WPARAM wParam, LPARAM lParam) {
    item.focused = 0;
    // With an edit child, the previous procedure's result is returned and no repaint happens.
    // Otherwise the repaint follows it and 0 is returned.
    if (HasEditChild(combo)) {
        return PassOn(combo, WM_KILLFOCUS, wParam, lParam);
    }
    PassOn(combo, WM_KILLFOCUS, wParam, lParam);
    Repaint(combo);
    return 0;
}

LRESULT OnSetText(HWND combo, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = PassOn(combo, WM_SETTEXT, wParam, lParam);
    if (HasEditChild(combo)) {
        // An edit child gets its whole client area invalidated and erased before the repaint.
        InvalidateRect(combo, nullptr, TRUE);
    }
    Repaint(combo);
    return result;
}

}  // namespace

LRESULT CALLBACK ComboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboItem* item = ComboItemOf(window);
    if (!item) {
        return PassOn(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(window);
            break;
        case WM_MOUSELEAVE:
            OnMouseLeave(window);
            break;
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        case WM_MOVE:
            Repaint(window);
            break;
        case WM_ERASEBKGND:
            // Returning 1 reports the background as erased, so the previous procedure never erases
            // it.
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return 1;
        case WM_PAINT:
            OnPaint(window);
            return 0;
        case WM_SETFOCUS:
            item->focused = 1;
            Repaint(window, 0, 1);
            break;
        case WM_KILLFOCUS:
            return OnKillFocus(window, *item, wParam, lParam);
        case WM_SETTEXT:
            return OnSetText(window, wParam, lParam);
        case WM_NCPAINT:
            // The repaint is skipped only while OnPaint is making its paint DC. The default
            // procedure then gets kWholeWindowRegion in place of the message's own region.
            if (!item->beginningPaint) {
                Repaint(window);
            }
            return DefWindowProcA(window, WM_NCPAINT, kWholeWindowRegion, lParam);
        case CB_RESETCONTENT:
            // The previous procedure's result is dropped and 0 is returned.
            PassOn(window, message, wParam, lParam);
            Repaint(window);
            return 0;
        default:
            break;
    }
    // Unhandled messages, and those whose handlers break out of the switch, reach the previous
    // procedure after any repaint.
    return PassOn(window, message, wParam, lParam);
}

}  // namespace vendaxo::skin
