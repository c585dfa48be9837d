#pragma once

// A 32-bit premultiplied picture that GDI+ draws into and GDI blends onto a DC.

#include "base/GdiObjects.h"
#include "gdiplus/Images.h"

#include <windows.h>

#include <memory>

namespace vendaxo::skin {

class BlendPicture {
public:
    // A transparent picture; null when it cannot be made.
    static std::unique_ptr<BlendPicture> Create(int width, int height);

    // The GDI+ view of the pixels, to draw into with a graphics of its own.
    gdiplus::BitmapWrapper& bitmap() { return bitmap_; }
    // Lays the picture over the DC with its top-left corner at (x, y).
    void BlendOnto(HDC target, int x, int y) const;

private:
    BlendPicture() = default;

    int width_ = 0;
    int height_ = 0;
    base::BitmapDc surface_;
    // Over the surface's pixels: declared after it, so that it goes first.
    gdiplus::BitmapWrapper bitmap_;
};

}  // namespace vendaxo::skin
