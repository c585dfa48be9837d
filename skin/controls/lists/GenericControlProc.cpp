/*
 * Window procedure for generic skinned controls and their paint paths. Mouse moves, clicks, mouse
 * leaves and toolbar resizes set repaintDue, and leave tracking is requested only once until
 * WM_MOUSELEAVE resets it. With child skinning enabled, WM_PAINT is split three ways by class.
 * Toolbars are repainted when due and copied from the cache otherwise. Classes that paint into a
 * supplied DC draw into a composed background picture. The rest paint on the screen and are laid
 * over a composed background through a colour key. The last two paths also store their result in
 * the background cache.
 */
#include "base/GdiObjects.h"
#include "resources/pictures/ScrollDownArrow.h"
#include "skin/controls/basic/KeyedCopy.h"
#include "skin/controls/lists/GenericControlSkin.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/HoverTracking.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/controls/lists/ToolbarPainter.h"
#include "skin/controls/lists/TransparentListPainting.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

#include <commctrl.h>

#include <string>

namespace vendaxo::skin {
namespace {

using GenericRef = RecordRef<GenericControlItem>;

GenericRef FindGeneric(HWND window) {
    return OwnRecord(window, &SkinRegistryEntry::genericControlItems, kGenericLinks);
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The previous procedure is read from the kKjHProc property.
    return CallPreviousProcedure(window, message, wParam, lParam, prop::kKjHProc);
}

// Classes that paint into the DC given with WM_PAINT.
bool PaintsIntoGivenDc(const std::string& className) {
    return className == "SysMonthCal32" || className == "SysTabControl32" ||
           className == "msctls_statusbar32" || className == "Button" ||
           className == "msctls_trackbar32";
}

void OnMouseMove(HWND window, const GenericRef& control) {
    control.item->repaintDue = 1;
    // The flag makes TrackMouseLeave run once per entry; WM_MOUSELEAVE clears it again.
    if (control.item->leaveTracking == 0) {
        control.item->leaveTracking = 1;
        TrackMouseLeave(window);
    }
}

LRESULT PaintToolbarWindow(HWND window, const GenericRef& control) {
    const base::PaintDc paint(window);
    // The toolbar is redrawn in full only when a repaint is due; otherwise its picture comes from
    // the background cache.
    if (control.item->repaintDue == 1) {
        PaintToolbar(window);
    } else {
        RepaintControlBackground(window, paint.get());
    }
    return 0;
}

// The control paints into a picture of its background; its own background colour is
// then keyed out onto the default control fill.
LRESULT PaintIntoComposedPicture(HWND window, UINT message, WPARAM, LPARAM lParam) {
    RECT client{};
    GetClientRect(window, &client);
    // The background is composed before the paint DC opens. If composing fails, the paint DC is
    // still opened and closed, and 0 is returned.
    const PooledMemoryDc picture = ComposeControlBackground(window, client);
    const base::PaintDc paint(window);
    if (!picture) {
        return 0;
    }
    // The picture's DC goes in as wParam, so the control draws onto the composed background
    // instead of the screen.
    const LRESULT result = PassOn(window, message, reinterpret_cast<WPARAM>(picture.get()), lParam);
    const PooledMemoryDc ground = FillControlBackground(window);
    // The record is looked up only after the control has painted.
    const GenericRef control = FindGeneric(window);
    if (!ground || !control) {
        return result;
    }
    COLORREF key = control.item->colourKey;
    if (control.item->dropButtonOverlay == 1) {
        PaintDropButtonOverlay(window, picture.get());
        // The overlay's ring is white, so the key becomes white and the keyed copy removes the
        // ring along with any white the control drew.
        key = 0xFFFFFF;
    }
    // The painted picture is copied onto the default fill without its key-coloured pixels, and the
    // result goes to the screen and the cache.
    KeyedCopy(ground.get(), 0, 0, client.right, client.bottom, picture.get(), key);
    BitBlt(paint.get(), 0, 0, client.right, client.bottom, ground.get(), 0, 0, SRCCOPY);
    BlitToBackgroundCache(window, ground.get(), true);
    return result;
}

// The control paints itself on the screen; what it painted is laid, without its own
// background colour, on the composed background.
LRESULT PaintOverComposedBackground(HWND window, UINT message, WPARAM, LPARAM lParam,
                                    COLORREF colourKey) {
    LRESULT result = 0;
    RECT update{};
    // Read before the paint DC opens. An empty update rectangle skips all drawing, but the paint
    // DC below still ends the paint cycle.
    GetUpdateRect(window, &update, FALSE);
    const int width = update.right - update.left;
    const int height = update.bottom - update.top;
    if (width > 0 && height > 0) {
        const base::WindowDc screen = base::WindowDc::OfClient(window);
        const PooledMemoryDc picture = ComposeControlBackground(window, update);
        result = PassOn(window, message, reinterpret_cast<WPARAM>(picture.get()), lParam);
        if (picture) {
            // What the control painted on the screen is copied into the composed picture without
            // pixels of colourKey, so the background shows through there.
            TransparentBlt(picture.get(), 0, 0, width, height, screen.get(), update.left,
                           update.top, width, height, colourKey);
            BitBlt(screen.get(), update.left, update.top, width, height, picture.get(), 0, 0,
                   SRCCOPY);
            // Visible children are invalidated after the blit so they repaint over it.
            InvalidateVisibleChildren(window);
            BlitToBackgroundCache(window, picture.get(), true);
        }
    }
    const base::PaintDc paint(window);
    return result;
}

LRESULT OnPaint(HWND window, const GenericRef& control, WPARAM wParam, LPARAM lParam) {
    const std::string className = GetClassNameText(window);
    if (className == TOOLBARCLASSNAMEA) {
        return PaintToolbarWindow(window, control);
    }
    if (PaintsIntoGivenDc(className)) {
        return PaintIntoComposedPicture(window, WM_PAINT, wParam, lParam);
    }
    return PaintOverComposedBackground(window, WM_PAINT, wParam, lParam, control.item->colourKey);
}

}  // namespace

LRESULT CALLBACK GenericControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const GenericRef control =
        RecordOnArrival(window, &SkinRegistryEntry::genericControlItems, kGenericLinks);
    if (!control) {
        return PassOn(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(window, control);
            break;
        case WM_LBUTTONDOWN:
            control.item->repaintDue = 1;
            break;
        case WM_MOUSELEAVE:
            control.item->leaveTracking = 0;
            control.item->repaintDue = 1;
            break;
        case WM_SIZE:
            if (GetClassNameText(window) == TOOLBARCLASSNAMEA) {
                control.item->repaintDue = 1;
            }
            break;
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        case WM_VSCROLL:
        case WM_HSCROLL:
            // A RichEdit20A control is fully invalidated without erasing when it scrolls.
            if (GetClassNameText(window) == "RichEdit20A") {
                InvalidateRect(window, nullptr, FALSE);
            }
            break;
        case WM_PAINT:
            // With child skinning off, the previous procedure paints alone.
            if (childSkinningEnabled) {
                return OnPaint(window, control, wParam, lParam);
            }
            break;
        default:
            return PassOnUntouched(control, window, message, wParam, lParam);
    }
    return PassOn(window, message, wParam, lParam);
}

void RepaintControlBackground(HWND window, HDC dc) {
    RepaintFromBackgroundCache(window, true, false, dc);
}

void PaintDropButtonOverlay(HWND window, HDC dc) {
    RECT client{};
    GetClientRect(window, &client);
    const float left = static_cast<float>(client.left);
    const float top = static_cast<float>(client.top);
    const float width = static_cast<float>(client.right - client.left);
    const float height = static_cast<float>(client.bottom - client.top);
    gdiplus::GraphicsWrapper graphics;
    graphics.CreateFromHDC(dc);
    // A ring three pixels wide along the edges: white, which the keyed copy removes,
    // under a thin frame.
    graphics.SetClipPath(paint::Rectangle(left, top, width, height));
    // XOR of the full rectangle with one inset by 3 leaves a 3-pixel ring as the clip.
    graphics.SetClipRect(left + 3, top + 3, width - 6, height - 6, Gdiplus::CombineModeXor);
    graphics.GraphicsClear(RgbToArgb(0xFFFFFF));
    paint::Stroke(graphics, paint::Rectangle(left, top, width - 1, height - 1), RgbToArgb(0, 120));
    paint::Stroke(graphics, paint::Rectangle(left + 1, top + 1, width - 3, height - 3),
                  RgbToArgb(0, 10));
    graphics.ResetClip();
    const gdiplus::GraphicsPathWrapper button =
        paint::Rectangle(width - 20, top + 3, 17, height - 7);
    paint::FillSolid(graphics, button, RgbToArgb(0xFF8800, 80));
    paint::Stroke(graphics, button, RgbToArgb(0, 100));
    // Drawn at the picture's stored resolution.
    gdiplus::BitmapWrapper arrow =
        LoadPicture(pictures::scrollDownArrowPng, pictures::scrollDownArrowPngSize);
    // With height 21 the arrow's top is at top + 5 + 3, the 11-pixel arrow centred and moved 3
    // down, at x width - 15.
    graphics.DrawImage(arrow, width - 15, top + (height - 11) / 2 + 3);
}

}  // namespace vendaxo::skin
