/*
 * Plays close animations: the window is captured once, then for ten frames that picture is
 * stretched into a memory DC and shown as a layered window with a changing box, alpha and pause.
 * Each animation is one Animation record handed to Run. Capture, presentation and pausing go
 * through hooks set with SetCloseAnimationOutput; when a hook is unset, the real window capture,
 * layered presentation or Sleep is used instead. Run blocks the calling thread until the last
 * frame.
 */
#include "skin/frame/CloseAnimations.h"

#include "skin/frame/FrameEntry.h"
#include "skin/frame/FramePictures.h"

#include "gdiplus/Wrappers.h"

namespace vendaxo::skin {
namespace {

constexpr int kFrames = 10;
constexpr int kAlphaStep = 25;
constexpr double kPulseShare = 0.02;
constexpr int kPulseTurn = 5;
constexpr int kFadeFirstDelay = 80;

CloseAnimationOutput& Output() {
    static CloseAnimationOutput output;
    return output;
}

base::Bytes Capture(HWND window) {
    return Output().capture ? Output().capture(window) : CaptureWindowPicture(window);
}

void Present(HWND window, const LayeredPresentation& frame) {
    if (Output().present) {
        Output().present(window, frame);
    } else {
        PresentLayeredWindow(window, frame);
    }
}

void Pause(DWORD milliseconds) {
    if (Output().pause) {
        Output().pause(milliseconds);
    } else {
        Sleep(milliseconds);
    }
}

struct FrameBox {
    int x;
    int y;
    int width;
    int height;
};

// Moves by half a step, the result truncated toward zero.
int HalfStep(int position, int step) {
    return static_cast<int>(position + step / 2.0);
}

enum class Source { ClearLayered, ClearLayeredIfSet, KeepLayered };

// The choices for one animation: how to treat WS_EX_LAYERED before the capture, the step per frame
// as a share of the window size, whether the target starts as an empty bitmap, and whether to make
// the window layered. A null hook means no movement, FallingAlpha or ShortDelay.
struct Animation {
    Source source = Source::ClearLayered;
    double stepShare = 0.1;  // of the window's width and height
    bool emptyTarget = false;
    bool ensureLayered = true;
    void (*advance)(FrameBox& box, int dx, int dy, int frame) = nullptr;
    DWORD (*delay)(int frame, DWORD previous) = nullptr;
    BYTE (*alpha)(int frame) = nullptr;
};

// Alpha falls by 25 per frame, from 230 at frame 1 to 5 at frame 10.
BYTE FallingAlpha(int frame) {
    return static_cast<BYTE>(255 - kAlphaStep * frame);
}

// Delays run from 19 down to 10 milliseconds, 145 in all; the previous delay is ignored.
DWORD ShortDelay(int frame, DWORD) {
    return static_cast<DWORD>(20 - frame);
}

void Run(HWND window, const Animation& animation) {
    const RECT client = ClientRectOf(window);
    const bool layered = IsLayeredWindow(window);
    if (animation.source == Source::ClearLayered ||
        (animation.source == Source::ClearLayeredIfSet && layered)) {
        ClearLayeredExStyle(window);
    }
    PooledMemoryDc source = BitmapToMemoryDc(client.right, client.bottom, Capture(window), true);
    PooledMemoryDc target = animation.emptyTarget
                                ? BitmapToMemoryDc(client.right, client.bottom, {}, false)
                                : CreateMemoryDcForRect(client);
    const RECT place = WindowRectOf(window);
    const int width0 = place.right - place.left;
    const int height0 = place.bottom - place.top;
    // Steps are truncated: a 505 by 305 window with a share of 0.1 steps 50 and 30 pixels.
    const int dx = static_cast<int>(width0 * animation.stepShare);
    const int dy = static_cast<int>(height0 * animation.stepShare);
    FrameBox box{place.left, place.top, width0, height0};
    if (animation.ensureLayered) {
        EnsureLayeredStyle(window);
    }
    // The first `previous` given to a delay hook is 80; only the fade's hook uses it.
    DWORD delay = kFadeFirstDelay;
    for (int frame = 1; frame <= kFrames; ++frame) {
        if (animation.advance) {
            animation.advance(box, dx, dy, frame);
        }
        const BYTE alpha = animation.alpha ? animation.alpha(frame) : FallingAlpha(frame);
        // Each frame stretches the whole original picture, never the last frame, into the box's
        // size at the target's origin.
        StretchBlt(target.get(), 0, 0, box.width, box.height, source.get(), 0, 0, width0, height0,
                   SRCCOPY);
        LayeredPresentation presentation;
        presentation.sourceDc = target.get();
        presentation.alpha = alpha;
        presentation.position = POINT{box.x, box.y};
        presentation.size = SIZE{box.width, box.height};
        Present(window, presentation);
        delay = animation.delay ? animation.delay(frame, delay) : ShortDelay(frame, delay);
        Pause(delay);
    }
}

// Moving the corner by half a step while the size drops by a whole step keeps the centre nearly
// fixed. With x 100, width 500 and dx 50, the first frame gives x 125 and width 450, and after ten
// frames the width is 0.
void Shrink(FrameBox& box, int dx, int dy, int) {
    box.x = HalfStep(box.x, dx);
    box.y = HalfStep(box.y, dy);
    box.width -= dx;
    box.height -= dy;
}

}  // namespace

void SetCloseAnimationOutput(CloseAnimationOutput output) {
    Output() = std::move(output);
}

void CloseAnimationShrink(HWND window) {
    Animation shrink;
    shrink.advance = &Shrink;
    Run(window, shrink);
}

void CloseAnimationPulse(HWND window) {
    Animation pulse;
    pulse.source = Source::ClearLayeredIfSet;
    pulse.stepShare = kPulseShare;
    // Shrinks for frames 1 to 5 and grows back by the same step for frames 6 to 10. A share of
    // 0.02 of a 500-pixel width steps 10, so the width goes from 490 down to 450 and then back to
    // 500.
    pulse.advance = [](FrameBox& box, int dx, int dy, int frame) {
        if (frame <= kPulseTurn) {
            Shrink(box, dx, dy, frame);
            return;
        }
        box.x = HalfStep(box.x, -dx);
        box.y = HalfStep(box.y, -dy);
        box.width += dx;
        box.height += dy;
    };
    pulse.delay = [](int frame, DWORD) { return static_cast<DWORD>(30 - 2 * frame); };
    Run(window, pulse);
}

void CloseAnimationFade(HWND window, bool skipLayering) {
    Animation fade;
    fade.source = Source::KeepLayered;
    fade.emptyTarget = true;
    fade.ensureLayered = !skipLayering;
    // Each delay is the previous one less three times the frame, with a floor of 1. Starting from
    // 80 this gives 77, 71, 62, 50, 35, 17, then 1 for frames 7 to 10.
    fade.delay = [](int frame, DWORD previous) {
        const int next = static_cast<int>(previous) - 3 * frame;
        return static_cast<DWORD>(next <= 0 ? 1 : next);
    };
    // The last frame is fully transparent.
    fade.alpha = [](int frame) { return frame == kFrames ? BYTE{0} : FallingAlpha(frame); };
    Run(window, fade);
}

void CloseAnimationSquashVertical(HWND window) {
    Animation squash;
    squash.advance = [](FrameBox& box, int, int dy, int) {
        box.y = HalfStep(box.y, dy);
        box.height -= dy;
    };
    Run(window, squash);
}

void CloseAnimationCollapseUp(HWND window) {
    Animation collapse;
    // The top edge stays put while the height shrinks. CollapseDown moves the top so the bottom
    // edge stays put, and Left and Right do the same sideways.
    collapse.advance = [](FrameBox& box, int, int dy, int) { box.height -= dy; };
    Run(window, collapse);
}

void CloseAnimationCollapseDown(HWND window) {
    Animation collapse;
    collapse.advance = [](FrameBox& box, int, int dy, int) {
        box.y += dy;
        box.height -= dy;
    };
    Run(window, collapse);
}

void CloseAnimationCollapseLeft(HWND window) {
    Animation collapse;
    collapse.advance = [](FrameBox& box, int dx, int, int) { box.width -= dx; };
    Run(window, collapse);
}

void CloseAnimationCollapseRight(HWND window) {
    Animation collapse;
    collapse.advance = [](FrameBox& box, int dx, int, int) {
        box.x += dx;
        box.width -= dx;
    };
    Run(window, collapse);
}

void CloseAnimationSquashHorizontal(HWND window) {
    Animation squash;
    squash.advance = [](FrameBox& box, int dx, int, int) {
        box.x = HalfStep(box.x, dx);
        box.width -= dx;
    };
    Run(window, squash);
}

// Numbers 1 to 9 pick the nine animations; any other number does nothing.
void PlayCloseAnimation(HWND window, int animation) {
    switch (animation) {
        case 1:
            return CloseAnimationShrink(window);
        case 2:
            return CloseAnimationPulse(window);
        case 3:
            return CloseAnimationFade(window);
        case 4:
            return CloseAnimationSquashVertical(window);
        case 5:
            return CloseAnimationCollapseUp(window);
        case 6:
            return CloseAnimationCollapseDown(window);
        case 7:
            return CloseAnimationCollapseLeft(window);
        case 8:
            return CloseAnimationCollapseRight(window);
        case 9:
            return CloseAnimationSquashHorizontal(window);
        default:
            return;
    }
}

void ClearLayeredExStyle(HWND window) {
    // Reads the extended style, clears only WS_EX_LAYERED and writes it back, so the other
    // extended styles are kept.
    SetWindowLongA(window, GWL_EXSTYLE, GetWindowLongA(window, GWL_EXSTYLE) & ~WS_EX_LAYERED);
}

base::Bytes CaptureWindowPicture(HWND window) {
    const RECT place = WindowRectOf(window);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const base::WindowDc windowDc = base::WindowDc::OfWholeWindow(window);
    const base::UniqueDc copyDc(CreateCompatibleDC(windowDc.get()));
    const base::UniqueBitmap copy(CreateCompatibleBitmap(windowDc.get(), width, height));
    {
        const base::SelectionGuard selected(copyDc.get(), copy.get());
        BitBlt(copyDc.get(), 0, 0, width, height, windowDc.get(), 0, 0, SRCCOPY);
    }
    gdiplus::BitmapWrapper picture;
    // If GDI+ can't build the picture, empty bytes are returned; otherwise the picture is encoded
    // as BMP.
    if (!picture.CreateBitmapFromHBITMAP(copy.get())) {
        return {};
    }
    return picture.SaveImageToBytes(std::string(gdiplus::kImageFormatBmp));
}

}  // namespace vendaxo::skin
