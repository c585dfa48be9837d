/*
 * Skins up-down controls. SkinUpDowns finds them under a parent, records whether each is
 * horizontal and routes its messages through UpDownProc. The procedure keeps the record's hot,
 * pressed and click-point fields current from mouse messages and takes over all painting.
 * PaintUpDown composes the background and draws a translucent rounded body with two halves, each
 * with a gradient and an arrow picture. It then copies the result to the background cache and the
 * whole window. Which half is active follows from the hot flag and a point compared with the
 * middle of the window.
 */
#include "skin/controls/lists/UpDownSkin.h"

#include "base/GdiObjects.h"
#include "resources/pictures/ScrollDownArrow.h"
#include "resources/pictures/ScrollLeftArrow.h"
#include "resources/pictures/ScrollRightArrow.h"
#include "resources/pictures/ScrollUpArrow.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/HoverTracking.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

#include <windowsx.h>
#include <commctrl.h>

namespace vendaxo::skin {
namespace {

using UpDownRef = RecordRef<UpDownItem>;

struct Size {
    int width;
    int height;
};

// The window size is used rather than the client size, since painting covers the whole window.
Size WindowSize(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// GET_X_LPARAM sign-extends, so points left of or above the window stay negative instead of
// becoming large positive values.
int SignedX(LPARAM point) {
    return GET_X_LPARAM(point);
}
int SignedY(LPARAM point) {
    return GET_Y_LPARAM(point);
}

// One half of the control: its box, the line its gradient runs along, its chevron.
struct Half {
    float x;
    float y;
    float width;
    float height;
    Gdiplus::PointF from;
    Gdiplus::PointF to;
    const std::uint8_t* picture;
    std::size_t pictureSize;
    BYTE idleAlpha;  // of the white end of an inactive half's gradient
};

// An inactive half gets a grey outline and a gradient from white at idleAlpha to the theme colour.
// An active half gets a theme-colour outline; hovering runs white to theme, and pressing reverses
// it to theme to white. The chevron is centred in the half, and the outline is stroked last, over
// it.
void PaintHalf(gdiplus::GraphicsWrapper& graphics, const Half& half, bool active, bool pressed) {
    const gdiplus::GraphicsPathWrapper path =
        paint::RoundRectF(half.x, half.y, half.width - 1, half.height - 1, 3);
    Argb pen = RgbToArgb(0, 100);
    Argb first = RgbToArgb(0xFFFFFF, half.idleAlpha);
    Argb second = RgbToArgb(themeColour, 100);
    if (active) {
        pen = RgbToArgb(themeColour, 200);
        first = pressed ? RgbToArgb(themeColour, 100) : RgbToArgb(0xFFFFFF, 100);
        second = pressed ? RgbToArgb(0xFFFFFF, 150) : RgbToArgb(themeColour, 150);
    }
    paint::FillGradient(graphics, path, {half.from, half.to, first, second});
    const paint::Picture chevron = LibraryPicture(half.picture, half.pictureSize);
    const paint::PictureSize size = chevron.size();
    chevron.Draw(graphics, half.x + (half.width - size.width) / 2,
                 half.y + (half.height - size.height) / 2);
    paint::Stroke(graphics, path, pen);
}

// Returns without painting while the pointer stays in the same half of the same up-down. Otherwise
// it paints the control as hot at the current point and only then stores the hover fields.
void OnMouseMove(HWND window, UpDownRef upDown, LPARAM lParam) {
    TrackMouseLeave(window);
    upDown.entry->hoveredChild = upDown.index;
    const int half = HitTestUpDown(upDown.owner, upDown.index, lParam);
    const bool unchanged = upDown.entry->lastHoveredChild == upDown.entry->hoveredChild &&
                           upDown.entry->hoveredChildKind == kUpDownHover &&
                           half == upDown.item->hotHalf;
    if (unchanged) {
        return;
    }
    PaintUpDown(upDown.owner, upDown.index, 1, upDown.item->pressed, lParam);
    // The record is looked up again after painting instead of reusing the one passed in; if that
    // lookup fails, the hover fields stay unwritten.
    upDown = OwnRecord(window, &SkinRegistryEntry::upDownItems);
    if (!upDown) {
        return;
    }
    upDown.item->hot = 1;
    upDown.entry->lastHoveredChild = upDown.entry->hoveredChild;
    upDown.entry->hoveredChildKind = kUpDownHover;
    upDown.item->hotHalf = half;
}

// Repaints with hot forced to 0, keeping the stored pressed state and point.
void OnMouseLeave(const UpDownRef& upDown) {
    upDown.entry->lastHoveredChild = 0;
    upDown.item->hot = 0;
    PaintUpDown(upDown.owner, upDown.index, 0);
}

}  // namespace

void SkinUpDowns(int registryIndex, HWND parent) {
    RegisterChildrenOfClass(
        registryIndex, parent, UPDOWN_CLASSA, &SkinRegistryEntry::upDownItems,
        [&](UpDownItem& item, HWND child, int index) {
            item.horizontal = (GetWindowLongA(child, GWL_STYLE) & UDS_HORZ) ? 1 : 0;
            // The callback runs once for each found child with its list index; the procedure that
            // LinkSkinnedControl returns is stored to chain to.
            item.previousProc = LinkSkinnedControl(child, &UpDownProc, registryIndex, index);
        });
}

LRESULT CALLBACK UpDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages for a window without a record go straight to the previous procedure.
    const UpDownRef upDown = RecordOnArrival(window, &SkinRegistryEntry::upDownItems);
    if (!upDown) {
        return CallPreviousProcedure(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(window, upDown, lParam);
            break;
        case WM_MOUSELEAVE:
            OnMouseLeave(upDown);
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            // Both button messages record the pressed state and the point, then still reach the
            // previous procedure below, so the control keeps its own click handling.
            upDown.item->pressed = message == WM_LBUTTONDOWN ? 1 : 0;
            upDown.item->clickPoint = static_cast<LONG>(lParam);
            break;
        case WM_MOVE:
            PaintUpDown(upDown.owner, upDown.index);
            break;
        case WM_WINDOWPOSCHANGING:
            // Flags the container before the move happens.
            MarkContainerDirty(window);
            break;
        case WM_PAINT: {
            // The paint DC object is held while PaintUpDown draws through its own window DC; the
            // previous procedure never sees WM_PAINT.
            const base::PaintDc paint(window);
            PaintUpDown(upDown.owner, upDown.index);
            return 0;
        }
        case WM_ERASEBKGND:
            // Returning nonzero reports the background as erased, so nothing is filled under the
            // skin's picture.
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return 1;
        case WM_NCPAINT:
            // Non-client painting is swallowed; PaintUpDown covers the whole window itself.
            return 1;
        default:
            return PassOnUntouched(upDown, window, message, wParam, lParam);
    }
    return CallPreviousProcedure(window, message, wParam, lParam);
}

// Returns 1 for the right or lower half, and 0 for the other half or when there is no record. With
// a width of 17, x 8 gives 0 and x 9 gives 1.
int HitTestUpDown(int registryIndex, int listIndex, LPARAM point) {
    const UpDownRef upDown = RecordAt(registryIndex, listIndex, &SkinRegistryEntry::upDownItems);
    if (!upDown) {
        return 0;
    }
    const Size size = WindowSize(upDown.item->window);
    if (upDown.item->horizontal) {
        return SignedX(point) > size.width / 2 ? 1 : 0;
    }
    return SignedY(point) > size.height / 2 ? 1 : 0;
}

// Each optional argument overrides the stored value for this paint only and leaves the record
// unchanged, which lets OnMouseMove paint as hot before it stores hot.
void PaintUpDown(int registryIndex, int listIndex, std::optional<int> hot,
                 std::optional<int> pressed, std::optional<LPARAM> point) {
    const UpDownRef upDown = RecordAt(registryIndex, listIndex, &SkinRegistryEntry::upDownItems);
    if (!upDown || !upDown.item->window) {
        return;
    }
    const UpDownItem& item = *upDown.item;
    const HWND window = item.window;
    const bool isHot = hot.value_or(item.hot) != 0;
    const bool isPressed = pressed.value_or(item.pressed) != 0;
    // With no point given, the stored click point is used.
    const LPARAM at = point.value_or(static_cast<LPARAM>(item.clickPoint));
    const bool horizontal = item.horizontal != 0;
    const Size size = WindowSize(window);
    const PooledMemoryDc picture =
        ComposeControlBackground(window, {0, 0, size.width, size.height});
    if (!picture) {
        return;
    }
    const float W = static_cast<float>(size.width);
    const float H = static_cast<float>(size.height);
    // The halves use integer half sizes, so with an odd size they fall one pixel short of the
    // whole: 17 wide gives two halves of 8. The body fill underneath still spans all 17.
    const int halfWidth = size.width / 2;
    const int halfHeight = size.height / 2;
    const float w = static_cast<float>(halfWidth);
    const float h = static_cast<float>(halfHeight);
    Half halves[2];
    // Each gradient runs along the control's direction, across its own half.
    if (horizontal) {
        halves[0] = {0,
                     0,
                     w,
                     H,
                     MakePointF(0, 0),
                     MakePointF(w - 1, 0),
                     pictures::scrollLeftArrowPng,
                     pictures::scrollLeftArrowPngSize,
                     20};
        halves[1] = {w,
                     0,
                     w,
                     H,
                     MakePointF(w - 1, 0),
                     MakePointF(W, 0),
                     pictures::scrollRightArrowPng,
                     pictures::scrollRightArrowPngSize,
                     20};
    } else {
        halves[0] = {0,
                     0,
                     W,
                     h,
                     MakePointF(0, 0),
                     MakePointF(0, h - 1),
                     pictures::scrollUpArrowPng,
                     pictures::scrollUpArrowPngSize,
                     60};
        halves[1] = {0,
                     h,
                     W,
                     h,
                     MakePointF(0, h),
                     MakePointF(0, H),
                     pictures::scrollDownArrowPng,
                     pictures::scrollDownArrowPngSize,
                     20};
    }
    // Only a hot control has an active half; the point decides which.
    int active = -1;
    if (isHot) {
        // This is the same split as in HitTestUpDown: with a height of 20, y 10 activates the
        // upper half and y 11 the lower.
        const bool second = horizontal ? SignedX(at) > halfWidth : SignedY(at) > halfHeight;
        active = second ? 1 : 0;
    }
    {
        gdiplus::GraphicsWrapper graphics;
        const DibCanvas canvas(picture.get(), graphics);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        graphics.SetCompositingQuality(Gdiplus::CompositingQualityHighQuality);
        // The body fill spans the whole window, under both halves.
        paint::FillSolid(graphics, paint::RoundRectF(0, 0, W - 1, H - 1, 3),
                         RgbToArgb(0xFFFFFF, 160));
        for (int half = 0; half < 2; ++half) {
            PaintHalf(graphics, halves[half], half == active, isPressed);
        }
    }
    BlitToBackgroundCache(window, picture.get(), false, true);
    // A whole-window DC is used, so the picture also covers the non-client area that WM_NCPAINT
    // leaves unpainted.
    const base::WindowDc screen = base::WindowDc::OfWholeWindow(window);
    BitBlt(screen.get(), 0, 0, size.width, size.height, picture.get(), 0, 0, SRCCOPY);
}

}  // namespace vendaxo::skin
