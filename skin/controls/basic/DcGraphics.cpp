#include "skin/controls/basic/DcGraphics.h"

#include "skin/core/DibSection.h"

namespace vendaxo::skin {

DcGraphics::DcGraphics(HDC dc) {
    DIBSECTION section{};
    if (!Find32BitSection(dc, section)) {
        graphics_.CreateFromHDC(dc);
        return;
    }
    // GDI may still hold drawing for the DC in its batch.
    GdiFlush();
    const int width = section.dsBm.bmWidth;
    const int height = section.dsBm.bmHeight;
    const int stride = section.dsBm.bmWidthBytes;
    auto* bits = static_cast<BYTE*>(section.dsBm.bmBits);
    // A bottom-up section keeps its top row last.
    const bool bottomUp = section.dsBmih.biHeight > 0;
    BYTE* top = bottomUp ? bits + static_cast<size_t>(height - 1) * stride : bits;
    if (surface_.CreateBitmapFromScan0(width, height, bottomUp ? -stride : stride,
                                       PixelFormat32bppRGB, top)) {
        graphics_.GetImageGraphicsContext(surface_);
    } else {
        graphics_.CreateFromHDC(dc);
    }
}

void DcGraphics::End() {
    graphics_.DeleteGraphics();
    surface_.DisposeImage();
}

}  // namespace vendaxo::skin
