#pragma once

// GDI+ drawing straight into the pixels of a memory DC's 32-bit DIB section, rather than
// through the DC: the same picture, without GDI+ copying every drawn area out of the DC
// and back.

#include "gdiplus/Graphics.h"
#include "gdiplus/Images.h"

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

enum class CanvasPixels {
    Opaque,         // read as opaque, as GDI+ reads a DC: frame pictures
    Premultiplied,  // per-pixel alpha, as layered windows take it
};

// Binds `graphics` to the DC's pixels for its life (to the DC itself when it holds no
// 32-bit DIB section) and deletes the graphics when it goes.
class DibCanvas {
public:
    DibCanvas(HDC dc, gdiplus::GraphicsWrapper& graphics,
              CanvasPixels pixels = CanvasPixels::Opaque);
    // Opaque pixels of `area` alone (inside the DC), drawn to in the DC's coordinates: GDI+
    // works over that area only, not the whole picture.
    DibCanvas(HDC dc, gdiplus::GraphicsWrapper& graphics, const RECT& area);
    ~DibCanvas();
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

private:
    DibCanvas(HDC dc, gdiplus::GraphicsWrapper& graphics, CanvasPixels pixels,
              const std::optional<RECT>& area);

    gdiplus::GraphicsWrapper& graphics_;
    gdiplus::BitmapWrapper surface_;
};

}  // namespace vendaxo::skin
