/*
 * Paints the frames and backgrounds of skinned edits and copies keyed pictures into the owner's
 * background cache. GetNonClientInsets estimates where the client area lies in window coordinates.
 * PaintEditBorder fills a window-sized canvas white, adds the frame from PaintEditFrame, and blits
 * only the ring around the client area and the scroll bars to the window. It then keys the client
 * area out in magenta and copies the rest to the cache. EraseEditBackground fills the client area
 * with white at an alpha over the composed background.
 */
#include "skin/controls/basic/EditFrame.h"

#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/KeyedCopy.h"
#include "skin/controls/basic/ControlCanvas.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/WindowStyleTests.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/EdgeBands.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowRects.h"

#include "base/GdiObjects.h"

namespace vendaxo::skin {
namespace {

constexpr int kScrollBarAllowance = 17;
constexpr COLORREF kMagenta = 0xFF00FF;
constexpr COLORREF kWhite = 0xFFFFFF;
// The outlines lie on the two outermost rows; a band of three holds them with a row to spare.
constexpr int kFrameBand = 3;

// Rounds towards negative infinity: 5 gives 2, and -3 gives -2.
int FloorHalf(int value) {
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

SIZE WindowSizeOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// rcScrollBar is in screen coordinates, so the window's top-left is subtracted to reach window-DC
// coordinates.
void ExcludeScrollBar(HDC dc, HWND window, LONG objectId, const RECT& windowRect) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    if (!GetScrollBarInfo(window, objectId, &info)) {
        return;
    }
    ExcludeClipRect(dc, info.rcScrollBar.left - windowRect.left,
                    info.rcScrollBar.top - windowRect.top, info.rcScrollBar.right - windowRect.left,
                    info.rcScrollBar.bottom - windowRect.top);
}

// A solid fill of an opaque canvas through GDI: GDI+ clears a clipped area pixel by
// pixel through a region, many times slower.
void FillSolid(HDC dc, const RECT& box, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace

// WS_BORDER is tested first, so it wins over any edge style.
int GetBorderKind(HWND window) {
    if (GetWindowLongA(window, GWL_STYLE) & WS_BORDER) {
        return kPlainBorder;
    }
    const LONG extended = GetWindowLongA(window, GWL_EXSTYLE);
    if (extended & (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME)) {
        return kEdgeBorder;
    }
    return kNoBorder;
}

// Assumes equal borders on opposite sides and a 17-wide scroll bar on the right or bottom. A 120
// by 24 window with a 116 by 20 client area and no scroll bars gives {2, 2, 118, 22}; with a
// vertical bar and a 99-wide client area, left is still 2.
RECT GetNonClientInsets(HWND window) {
    const SIZE size = WindowSizeOf(window);
    RECT client{};
    GetClientRect(window, &client);
    const int vertical = HasVScroll(window) ? kScrollBarAllowance : 0;
    const int horizontal = HasHScroll(window) ? kScrollBarAllowance : 0;
    const int left = FloorHalf(size.cx - client.right - vertical);
    const int top = FloorHalf(size.cy - client.bottom - horizontal);
    return {left, top, left + client.right, top + client.bottom};
}

void TransparentBlitToCache(HWND window, HDC sourceDc, COLORREF keyColour, bool useKjFuId) {
    // `useKjFuId` picks which property names the owner entry.
    const SkinRegistryEntry* entry = SkinEntryAt(OwnerIndexOf(window, useKjFuId));
    if (!entry) {
        return;
    }
    const RECT place = GetRectInSkinWindow(window);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const HDC cache = entry->backgroundCacheDc.get();
    // What covers the window is clipped out of the copy. SelectClipRgn afterwards clears that
    // clip, so later drawing into the cache is not clipped.
    ExcludeWhatCoversWindow(window, cache);
    KeyedCopy(cache, place.left, place.top, width, height, sourceDc, keyColour);
    SelectClipRgn(cache, nullptr);
}

void PaintEditFrame(HWND edit, std::optional<int> focused, std::optional<int> hovered, HDC dc) {
    // Edits that are not inside a skinned window are left alone.
    if (FindSkinWindowIndex(edit) == 0) {
        return;
    }
    if (!focused) {
        const EditItem* item = EditItemOf(edit);
        focused = item ? item->focused : 0;
    }
    const SIZE size = WindowSizeOf(edit);
    const float w = static_cast<float>(size.cx);
    const float h = static_cast<float>(size.cy);
    // Only edge borders show hover; a plain border never does.
    const bool hot = hovered.value_or(0) && GetBorderKind(edit) == kEdgeBorder;
    DrawInEdgeBands(dc, {0, 0, size.cx, size.cy}, kFrameBand, [&](gdiplus::GraphicsWrapper& g) {
        // DrawRectangle covers width + 1 pixels, hence the w - 1 and h - 1 sizes below.
        const auto outline = [&](float x, float y, float width, float height, Argb colour) {
            gdiplus::PenWrapper pen;
            pen.CreatePen1(colour, 1);
            g.DrawRectangle(pen, x, y, width, height);
        };
        // Hot draws White(60) and the theme at alpha 90 on the outer row and the theme at 180 one
        // row in. Focus draws the theme at 180 on the outer row only, and the idle state draws
        // Black(80).
        if (hot) {
            outline(0, 0, w - 1, h - 1, White(60));
            outline(0, 0, w - 1, h - 1, RgbToArgb(themeColour, 90));
            outline(1, 1, w - 3, h - 3, RgbToArgb(themeColour, 180));
        } else if (*focused) {
            outline(0, 0, w - 1, h - 1, RgbToArgb(themeColour, 180));
        } else {
            outline(0, 0, w - 1, h - 1, Black(80));
        }
    });
}

void PaintEditBorder(HWND edit, std::optional<int> focused, std::optional<int> hovered) {
    if (!focused) {
        const EditItem* item = EditItemOf(edit);
        focused = item ? item->focused : 0;
    }
    const SIZE size = WindowSizeOf(edit);
    const RECT client = GetNonClientInsets(edit);
    ControlCanvas canvas(edit, {0, 0, size.cx, size.cy});
    if (!canvas) {
        return;
    }
    // Only GDI fills and the band painter draw from here on, so the canvas's own graphics is ended
    // at once.
    canvas.EndDrawing();
    // The ring outside the client area turns white, with the frame on it. The client
    // area turns white too, unseen: it goes magenta before the cache takes the picture.
    FillSolid(canvas.dc(), {0, 0, size.cx, size.cy}, kWhite);
    if (GetBorderKind(edit) != kNoBorder) {
        PaintEditFrame(edit, focused, hovered.value_or(0), canvas.dc());
    }

    // Only the ring reaches the screen: the client area and the scroll bars (under their
    // overlays) are left out.
    RECT windowRect{};
    GetWindowRect(edit, &windowRect);
    const base::WindowDc windowDc = base::WindowDc::OfWholeWindow(edit);
    // ExcludeClipRect takes left, top, right and bottom, which is the layout the inset rect
    // already has.
    ExcludeClipRect(windowDc.get(), client.left, client.top, client.right, client.bottom);
    if (HasVScroll(edit)) {
        ExcludeScrollBar(windowDc.get(), edit, OBJID_VSCROLL, windowRect);
    }
    if (HasHScroll(edit)) {
        ExcludeScrollBar(windowDc.get(), edit, OBJID_HSCROLL, windowRect);
    }
    BitBlt(windowDc.get(), 0, 0, size.cx, size.cy, canvas.dc(), 0, 0, SRCCOPY);

    // Into the cache goes the ring alone: the client area is keyed out.
    FillSolid(canvas.dc(), client, kMagenta);
    TransparentBlitToCache(edit, canvas.dc(), kMagenta);
}

void EraseEditBackground(HWND window, HDC dc, std::optional<int> alpha) {
    const RECT client = GetNonClientInsets(window);
    // The canvas covers only the client area, placed by GetNonClientInsets. Alpha defaults to
    // defaultBackgroundAlpha.
    ControlCanvas canvas(window, client);
    if (!canvas) {
        return;
    }
    paint::FillRectSolid(canvas.graphics(), 0, 0, static_cast<float>(canvas.width()),
                         static_cast<float>(canvas.height()),
                         White(static_cast<BYTE>(alpha.value_or(defaultBackgroundAlpha))));
    canvas.EndDrawing();
    if (dc) {
        // A given DC gets the picture at (0, 0); otherwise it goes to the whole-window DC at the
        // client area's offset.
        canvas.CopyTo(dc);
        return;
    }
    const base::WindowDc windowDc = base::WindowDc::OfWholeWindow(window);
    BitBlt(windowDc.get(), client.left, client.top, canvas.width(), canvas.height(), canvas.dc(), 0,
           0, SRCCOPY);
}

}  // namespace vendaxo::skin
