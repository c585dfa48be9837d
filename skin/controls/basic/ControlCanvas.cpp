/*
 * The constructor composes the control's background into a pool DC and binds a drawing canvas only
 * when that worked. The copying methods end the drawing first, so GDI reads finished pixels.
 */
#include "skin/controls/basic/ControlCanvas.h"

#include "skin/core/BackgroundCache.h"
#include "skin/core/BackgroundComposition.h"

#include "base/GdiObjects.h"

namespace vendaxo::skin {

ControlCanvas::ControlCanvas(HWND control, const RECT& rect)
    : control_(control),
      width_(rect.right - rect.left),
      height_(rect.bottom - rect.top),
      dc_(ComposeControlBackground(control, rect)) {
    if (dc_) {
        canvas_.emplace(dc_.get(), graphics_);
    }
}

void ControlCanvas::DrawOrRecall(PictureMemo& memo, const std::string& looks,
                                 const std::function<void(gdiplus::GraphicsWrapper&)>& draw) {
    // On a memo hit, `draw` never runs. On a miss, KeepPicture comes after EndDrawing, so the memo
    // stores finished pixels.
    if (RecallPicture(dc_.get(), memo, looks)) {
        EndDrawing();
        return;
    }
    draw(graphics_);
    EndDrawing();
    KeepPicture(dc_.get(), memo, looks);
}

void ControlCanvas::CopyToCache(bool wholeWindow) {
    EndDrawing();
    BlitToBackgroundCache(control_, dc_.get(), false, wholeWindow);
}

void ControlCanvas::CopyTo(HDC target) const {
    BitBlt(target, 0, 0, width_, height_, dc_.get(), 0, 0, SRCCOPY);
}

void ControlCanvas::FinishOnWindow() {
    // The cache gets its copy before the control's client DC does.
    CopyToCache();
    const base::WindowDc windowDc = base::WindowDc::OfClient(control_);
    CopyTo(windowDc.get());
}

}  // namespace vendaxo::skin
