#pragma once

// The picture of one paint of a control: the control's background composed into a
// pool DC, a GDI+ graphics on it, and the copies of the finished picture into the
// owner's background cache and onto the control.

#include "skin/core/DibCanvas.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/PictureMemo.h"

#include <functional>
#include <optional>
#include <string>

#include <windows.h>

namespace vendaxo::skin {

class ControlCanvas {
public:
    // `rect` is in the control's own coordinates; the canvas is its size.
    ControlCanvas(HWND control, const RECT& rect);
    ControlCanvas(const ControlCanvas&) = delete;
    ControlCanvas& operator=(const ControlCanvas&) = delete;

    // False when the control has no background to compose: nothing is to be painted.
    explicit operator bool() const { return static_cast<bool>(dc_); }
    gdiplus::GraphicsWrapper& graphics() { return graphics_; }
    HDC dc() const { return dc_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws through `draw`, unless `memo` holds the picture drawn with `looks` over the
    // same background, which is then copied in; either way the drawing ends, and the
    // memo keeps what the canvas now holds.
    void DrawOrRecall(PictureMemo& memo, const std::string& looks,
                      const std::function<void(gdiplus::GraphicsWrapper&)>& draw);
    // Ends the drawing: the graphics is deleted, so the DC holds the finished picture.
    void EndDrawing() { canvas_.reset(); }
    // Copies the finished picture into the owner's cache at the control's client area.
    void CopyToCache(bool wholeWindow = false);
    // Copies it onto `target` at (0, 0).
    void CopyTo(HDC target) const;
    // Both, onto the control's own client DC.
    void FinishOnWindow();
    // Hands the pool DC on (to a fade, or to CopyDcToBitmap).
    PooledMemoryDc TakeDc() {
        EndDrawing();
        return std::move(dc_);
    }

private:
    HWND control_;
    int width_;
    int height_;
    PooledMemoryDc dc_;
    gdiplus::GraphicsWrapper graphics_;
    // Declared after the graphics it binds: it goes first.
    std::optional<DibCanvas> canvas_;
};

}  // namespace vendaxo::skin
