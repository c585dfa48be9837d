/*
 * Binds a GDI+ graphics wrapper to a device context. When the DC's selected bitmap is a 32-bit DIB
 * section, the graphics draws straight into that DIB's pixels through a bitmap laid over them;
 * otherwise it draws through the DC itself.
 */
#include "skin/frame/FrameCanvas.h"

#include "gdiplus/Graphics.h"

namespace vendaxo::skin {
namespace {

constexpr int kDibBits = 32;

}  // namespace

FrameCanvas::FrameCanvas(HDC dc, gdiplus::GraphicsWrapper& graphics, CanvasPixels pixels)
    : graphics_(graphics) {
    // GDI may still hold drawing for these pixels.
    GdiFlush();
    DIBSECTION dib{};
    const HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    // Only a DIB section with bits in memory and 32 bits a pixel can be wrapped; anything else
    // falls back to the DC.
    if (GetObjectA(bitmap, sizeof(dib), &dib) == sizeof(dib) && dib.dsBm.bmBits &&
        dib.dsBm.bmBitsPixel == kDibBits) {
        const int width = dib.dsBm.bmWidth;
        const int height = dib.dsBm.bmHeight;
        const int rowBytes = dib.dsBm.bmWidthBytes;
        auto* bits = static_cast<BYTE*>(dib.dsBm.bmBits);
        // A bottom-up DIB starts with its last row.
        const bool bottomUp = dib.dsBmih.biHeight > 0;
        // A bottom-up DIB 100 rows high with 400 bytes a row has its top row at byte 39600, and
        // the stride of -400 steps back from there.
        BYTE* firstRow = bottomUp ? bits + static_cast<size_t>(height - 1) * rowBytes : bits;
        const int format =
            pixels == CanvasPixels::Opaque ? PixelFormat32bppRGB : PixelFormat32bppPARGB;
        if (surface_.CreateBitmapFromScan0(width, height, bottomUp ? -rowBytes : rowBytes, format,
                                           firstRow) &&
            graphics_.GetImageGraphicsContext(surface_)) {
            return;
        }
    }
    graphics_.CreateFromHDC(dc);
}

FrameCanvas::~FrameCanvas() {
    graphics_.DeleteGraphics();
}

}  // namespace vendaxo::skin
