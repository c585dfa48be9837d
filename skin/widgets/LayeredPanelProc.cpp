// The layered panel's window procedure and the timers of its animated layers.
#include "skin/widgets/LayeredPanel.h"

#include "base/GdiObjects.h"
#include "skin/controls/basic/WindowStyleTests.h"
#include "skin/controls/basic/HoverTracking.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"
#include "skin/widgets/WindowProcSupport.h"

#include <algorithm>

namespace vendaxo::skin {
namespace {

constexpr UINT kMsPerDelayUnit = 10;
constexpr UINT kZeroDelayStandIn = 7;
constexpr int kIndexShift = 16;
constexpr UINT_PTR kLowWordMask = 0xFFFF;

}  // namespace

UINT FrameDelayMs(const AnimatedLayer& layer, int frame) {
    if (layer.delays.empty()) {
        return kZeroDelayStandIn * kMsPerDelayUnit;
    }
    // A picture may have fewer delays than frames.
    const int last = static_cast<int>(layer.delays.size());
    return layer.delays[static_cast<size_t>(std::clamp(frame, 1, last) - 1)] * kMsPerDelayUnit;
}

LRESULT LayeredPanel::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Read before anything runs: the panel may detach while it handles the message.
    const WNDPROC previous = PreviousProcedure(window, prop::kWxkHProc);
    if (window != window_) {
        return PassOn(previous, window, message, wParam, lParam);
    }
    switch (message) {
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        case WM_DESTROY:
            Close();
            break;
        case WM_MOVE: {
            const LRESULT result = PassOn(previous, window, message, wParam, lParam);
            if (window_ == window) {
                SetRedrawFlag(1);
                InvalidateRect(window, nullptr, FALSE);
            }
            return result;
        }
        case WM_SIZE:
            SetRedrawFlag(1);
            break;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return 1;
        case WM_SHOWWINDOW:
            OnShowWindow(wParam != 0);
            break;
        case WM_TIMER:
            OnTimer(wParam);
            break;
        case WM_MOUSEMOVE:
            if (!hovering_) {
                TrackHoverAndLeave(window);
            }
            break;
        case WM_MOUSEHOVER:
            hovering_ = 1;
            CallPanelRoutine(hoverHandler_, window);
            break;
        case WM_MOUSELEAVE:
            hovering_ = 0;
            CallPanelRoutine(leaveHandler_, window);
            break;
        default:
            break;
    }
    return PassOnHandled(previous, window_ == window, window, message, wParam, lParam);
}

void LayeredPanel::OnPaint() {
    // The paint DC only validates: the picture goes to the window with its children
    // clipped out.
    const base::PaintDc paint(window_);
    if (GetRedrawFlag()) {
        Repaint();
        SetRedrawFlag(0);
    } else {
        BlitCache();
    }
}

void LayeredPanel::OnShowWindow(bool shown) {
    for (AnimatedLayer& layer : animatedLayers_) {
        if (!shown) {
            layer.timer.reset();
        } else if (!layer.paused && !layer.free) {
            ArmTimer(layer);
        }
    }
    if (shown) {
        InvalidateRect(window_, nullptr, FALSE);
    }
}

void LayeredPanel::OnTimer(WPARAM timerId) {
    // Only the layers' own timers: any other timer of the window is left alone.
    const AnimatedLayer* layer = AnimatedAt(static_cast<int>(timerId >> kIndexShift));
    if ((timerId & kLowWordMask) == 0 && layer && !layer->free) {
        AnimationTimer(timerId);
    }
}

void LayeredPanel::ArmTimer(AnimatedLayer& layer) {
    // A new timer of the same id replaces the old one, which must not be killed after.
    layer.timer.reset();
    layer.timer = base::UniqueTimer::Start(window_, static_cast<UINT_PTR>(layer.timerId),
                                           FrameDelayMs(layer, layer.currentFrame));
}

void LayeredPanel::AnimationTimer(UINT_PTR timerId) {
    const int index = static_cast<int>(timerId >> kIndexShift);
    AnimatedLayer* layer = AnimatedAt(index);
    if (!layer) {
        return;
    }
    layer->timer.reset();
    // A hidden parent stops the animation until the panel is shown again.
    if (!IsVisibleStyle(GetParent(window_))) {
        return;
    }
    DrawAnimatedFrame(index);
    ++layer->currentFrame;
    if (layer->currentFrame > layer->frameCount) {
        layer->currentFrame = 1;
    }
    ArmTimer(*layer);
}

bool LayeredPanel::PauseAnimation(int index) {
    AnimatedLayer* layer = AnimatedAt(index);
    if (!layer) {
        return false;
    }
    layer->timer.reset();
    layer->paused = 1;
    DrawAnimatedFrame(index);
    return true;
}

bool LayeredPanel::ResumeAnimation(int index) {
    AnimatedLayer* layer = AnimatedAt(index);
    if (!layer || !layer->paused) {
        return false;
    }
    if (layer->currentFrame < 1 || layer->currentFrame > layer->frameCount) {
        layer->currentFrame = 1;
    }
    ArmTimer(*layer);
    layer->paused = 0;
    return true;
}

}  // namespace vendaxo::skin
