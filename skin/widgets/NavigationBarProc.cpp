// The navigation bar's window procedure, hit testing and hover fades.
#include "skin/widgets/NavigationBar.h"

#include "base/GdiObjects.h"
#include "gdiplus/Graphics.h"
#include "skin/controls/basic/HoverTracking.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/Subclass.h"
#include "skin/widgets/WindowProcSupport.h"

#include <windowsx.h>

namespace vendaxo::skin {
namespace {

// HitTest counts a point on a box's left or right edge as outside and one on its top or bottom
// edge as inside. For box.X 10 and width 50, x 10 gives 0, which is not above 1e-7, and x 60 gives
// 0, which is not below -1e-7, so both miss; y equal to box.Y passes.
constexpr float kBoxTolerance = 1e-7f;
// A fade-in draws at 20 × step and a fade-out at 160 − 20 × step. At step 3 these are 60 and 100.
constexpr int kFadeAlphaStep = 20;
constexpr int kFadeOutStartAlpha = 160;

// The window handle is the timer id, so each bar window gets its own id, and WM_TIMER only reacts
// to that id.
UINT_PTR HoverTimerId(HWND window) {
    return reinterpret_cast<UINT_PTR>(window);
}

}  // namespace

LRESULT NavigationBar::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Read before anything runs: the bar may detach while it handles the message.
    const WNDPROC previous = PreviousProcedure(window, prop::kHwHProc);
    // A message for a window other than the one the bar is attached to goes straight to the
    // previous procedure.
    if (window != window_) {
        return PassOn(previous, window, message, wParam, lParam);
    }
    switch (message) {
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        case WM_MOVE:
            // After a move, the next WM_PAINT repaints fully instead of blitting the kept picture.
            SetRedrawFlag(1);
            InvalidateRect(window, nullptr, FALSE);
            LayoutPages();
            break;
        case WM_SIZE:
            SetRedrawFlag(1);
            break;
        case WM_DESTROY:
            // The hover timer is stopped while the bar is still attached, before Detach.
            StopHoverTimer();
            Detach();
            break;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            // Returning 1 reports the background as erased, so the system does not clear it before
            // OnPaint.
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return 1;
        case WM_MOUSEMOVE:
            OnMouseMove(lParam);
            break;
        case WM_MOUSEHOVER:
            OnMouseHover();
            break;
        case WM_MOUSELEAVE:
            OnMouseLeave();
            break;
        case WM_TIMER:
            if (wParam == HoverTimerId(window)) {
                OnHoverTimer();
            }
            break;
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(lParam);
            break;
        case WM_LBUTTONUP:
            OnLeftButtonUp(lParam);
            break;
        default:
            break;
    }
    // Messages the bar handled here, except paint and erase, still reach the previous procedure.
    return PassOnHandled(previous, window_ == window, window, message, wParam, lParam);
}

void NavigationBar::OnPaint() {
    const base::PaintDc paint(window_);
    if (GetRedrawFlag()) {
        Repaint(paint.get());
    } else {
        BlitToWindow();
    }
}

void NavigationBar::OnMouseMove(LPARAM point) {
    TrackHover(point);
    // hoverArmed_ is set only by WM_MOUSEHOVER, so hover and leave tracking is requested again on
    // every move until then.
    if (!hoverArmed_) {
        TrackHoverAndLeave(window_);
    }
}

void NavigationBar::OnMouseHover() {
    hoverArmed_ = 1;
    // A new timer of the same id replaces a running one.
    StopHoverTimer();
    hoverTimer_ = base::UniqueTimer::Start(window_, HoverTimerId(window_), kHoverTickMs);
}

void NavigationBar::OnMouseLeave() {
    ReleaseCapture();
    hoverArmed_ = 0;
    fadeIn_ = {};
    itemUnderMouse_ = 0;
    if (hoveredItem_ > 0) {
        StartFadeOut(hoveredItem_);
    }
    hoveredItem_ = 0;
}

void NavigationBar::OnHoverTimer() {
    // Each tick moves the fade-in and the fade-out one step each and redraws their items at the
    // new alpha.
    if (fadeIn_.item > 0 && fadeIn_.step < kFadeSteps) {
        ++fadeIn_.step;
        gdiplus::GraphicsWrapper graphics;
        DrawItem(fadeIn_.item, graphics, 0, true, false, kFadeAlphaStep * fadeIn_.step);
    }
    if (fadeOut_.item > 0 && fadeOut_.step < kFadeSteps) {
        ++fadeOut_.step;
        gdiplus::GraphicsWrapper graphics;
        DrawItem(fadeOut_.item, graphics, 0, false, false,
                 kFadeOutStartAlpha - kFadeAlphaStep * fadeOut_.step);
    }
    // The timer runs on while the mouse hovers or a fade-out is unfinished, and stops once both
    // are over.
    if (fadeOut_.step >= kFadeSteps && !hoverArmed_) {
        fadeIn_ = {};
        fadeOut_ = {};
        StopHoverTimer();
    }
}

void NavigationBar::OnLeftButtonDown(LPARAM point) {
    fadeIn_ = {};
    // A press cancels any fade-in and draws the item under the point in its pressed look.
    itemUnderMouse_ = HitTest(point);
    if (itemUnderMouse_ > 0) {
        gdiplus::GraphicsWrapper graphics;
        DrawItem(itemUnderMouse_, graphics, 0, false, true);
    }
    buttonDown_ = 1;
}

void NavigationBar::OnLeftButtonUp(LPARAM point) {
    // A release makes a click only after a press on this bar; a release without one does nothing.
    if (buttonDown_) {
        Click(point);
        buttonDown_ = 0;
    }
}

int NavigationBar::HitTest(LPARAM point) const {
    const float x = static_cast<float>(GET_X_LPARAM(point));
    const float y = static_cast<float>(GET_Y_LPARAM(point));
    // Items are numbered from 1 and 0 means none. The first box that contains the point decides,
    // so a disabled item there yields 0 even if a later box also contains the point.
    for (int i = 1; i <= static_cast<int>(itemRects_.size()); ++i) {
        const Gdiplus::RectF& box = *BoxAt(i);
        const bool inside = x - box.X > kBoxTolerance && x - (box.X + box.Width) < -kBoxTolerance &&
                            y - box.Y >= -kBoxTolerance &&
                            y - (box.Y + box.Height) <= kBoxTolerance;
        if (inside) {
            const NavigationItem* item = ItemAt(i);
            return item && !item->disabled ? i : 0;
        }
    }
    return 0;
}

void NavigationBar::TrackHover(LPARAM point) {
    itemUnderMouse_ = HitTest(point);
    // Moving onto a new item fades the old one out and starts the new one's fade-in at step 0.
    if (itemUnderMouse_ > 0 && itemUnderMouse_ != hoveredItem_) {
        if (hoveredItem_ > 0) {
            StartFadeOut(hoveredItem_);
        }
        hoveredItem_ = itemUnderMouse_;
        fadeIn_ = {itemUnderMouse_, 0};
    } else if (itemUnderMouse_ == 0 && hoveredItem_ > 0) {
        StartFadeOut(hoveredItem_);
        hoveredItem_ = 0;
    }
}

void NavigationBar::StartFadeOut(int item) {
    fadeIn_ = {};
    // A fade-out that has not finished is cut short: its item gets its normal look now.
    if (fadeOut_.step < kFadeSteps) {
        RedrawItem(fadeOut_.item, false);
    }
    // The new fade-out starts at step 0, so its first tick draws at alpha 140.
    fadeOut_ = {item, 0};
}

}  // namespace vendaxo::skin
