#pragma once

#include "gdiplus/Graphics.h"
#include "gdiplus/Images.h"

#include <windows.h>

namespace vendaxo::skin {

// A GDI+ graphics that draws into a DC. A DC holding a 32-bit DIB section is drawn
// through a bitmap over the section's own pixels: the same picture, without a trip
// through GDI for every figure. Any other DC gets a graphics made from it.
class DcGraphics {
public:
    explicit DcGraphics(HDC dc);
    DcGraphics(const DcGraphics&) = delete;
    DcGraphics& operator=(const DcGraphics&) = delete;

    gdiplus::GraphicsWrapper& get() { return graphics_; }
    // Ends the drawing: the DC holds the finished picture, and nothing refers to its
    // pixels any more.
    void End();

private:
    // Declared first: it goes after the graphics that draws into it.
    gdiplus::BitmapWrapper surface_;
    gdiplus::GraphicsWrapper graphics_;
};

}  // namespace vendaxo::skin
