/*
 * Binds a GDI+ graphics straight to the pixels of the DC's 32-bit DIB section, or to a part of
 * them. When the DC holds no such section, or the area misses the bitmap, it draws through the DC
 * instead. Either way the caller draws in the DC's coordinates.
 */
#include "skin/core/DibCanvas.h"

#include "skin/core/DibSection.h"

namespace vendaxo::skin {
namespace {

constexpr int kPixelBytes = 4;

}  // namespace

DibCanvas::DibCanvas(HDC dc, gdiplus::GraphicsWrapper& graphics, CanvasPixels pixels)
    : DibCanvas(dc, graphics, pixels, std::nullopt) {}

DibCanvas::DibCanvas(HDC dc, gdiplus::GraphicsWrapper& graphics, const RECT& area)
    : DibCanvas(dc, graphics, CanvasPixels::Opaque, area) {}

DibCanvas::DibCanvas(HDC dc, gdiplus::GraphicsWrapper& graphics, CanvasPixels pixels,
                     const std::optional<RECT>& area)
    : graphics_(graphics) {
    // GDI may still hold drawing for these pixels.
    GdiFlush();
    DIBSECTION dib{};
    // With no area the whole bitmap is used. An area that lies outside the bitmap fails the
    // intersection and falls through to the DC.
    const bool dibPixels = Find32BitSection(dc, dib);
    const RECT whole{0, 0, dib.dsBm.bmWidth, dib.dsBm.bmHeight};
    RECT part{};
    if (dibPixels && IntersectRect(&part, &whole, area ? &*area : &whole)) {
        const int rowBytes = dib.dsBm.bmWidthBytes;
        auto* bits = static_cast<BYTE*>(dib.dsBm.bmBits);
        // A bottom-up DIB starts with its last row.
        const bool bottomUp = dib.dsBmih.biHeight > 0;
        // Example: in a bottom-up DIB 100 rows high, part.top 10 is memory row 89. The negative
        // stride then walks upward through memory, one row at a time.
        const int firstRowIndex = bottomUp ? dib.dsBm.bmHeight - 1 - part.top : part.top;
        BYTE* firstPixel = bits + static_cast<ptrdiff_t>(firstRowIndex) * rowBytes +
                           static_cast<ptrdiff_t>(part.left) * kPixelBytes;
        // Opaque ignores the alpha byte (32bppRGB). Premultiplied reads the alpha byte as
        // premultiplied alpha.
        const int format =
            pixels == CanvasPixels::Opaque ? PixelFormat32bppRGB : PixelFormat32bppPARGB;
        if (surface_.CreateBitmapFromScan0(part.right - part.left, part.bottom - part.top,
                                           bottomUp ? -rowBytes : rowBytes, format, firstPixel) &&
            graphics_.GetImageGraphicsContext(surface_)) {
            // The bitmap's origin is the corner of the part, so the transform moves drawing back
            // by that corner and callers keep the DC's coordinates.
            if (part.left != 0 || part.top != 0) {
                graphics_.TranslateWorldTransform(static_cast<float>(-part.left),
                                                  static_cast<float>(-part.top));
            }
            return;
        }
    }
    // This path draws through the DC itself and is clipped to the area when one is given.
    graphics_.CreateFromHDC(dc);
    if (area) {
        graphics_.SetClipRectI(area->left, area->top, area->right - area->left,
                               area->bottom - area->top);
    }
}

// Members are destroyed after this body, so the graphics is deleted while surface_, whose pixels
// it draws into, still exists.
DibCanvas::~DibCanvas() {
    graphics_.DeleteGraphics();
}

}  // namespace vendaxo::skin
