/*
 * Helpers for painting list-type controls over the composed skin background: a translucent white
 * fill of the client area, a recolouring of key-coloured pixels, and the separator dots of an
 * IP-address control. Each draws through a GDI+ wrapper onto a memory DC made here or a DC
 * supplied by the caller.
 */
#include "skin/controls/lists/TransparentListPainting.h"

#include "gdiplus/Wrappers.h"
#include "skin/controls/basic/BackgroundBitmaps.h"
#include "skin/controls/basic/EditFrame.h"
#include "skin/controls/basic/KeyedCopy.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/SkinState.h"

namespace vendaxo::skin {

PooledMemoryDc FillControlBackground(HWND window) {
    // The width and height of the fill are taken from this rectangle.
    const RECT client = GetNonClientInsets(window);
    PooledMemoryDc dc = ComposeControlBackground(window, client);
    if (dc) {
        gdiplus::GraphicsWrapper graphics;
        const DibCanvas canvas(dc.get(), graphics);
        paint::FillRectSolid(graphics, 0, 0, static_cast<float>(client.right - client.left),
                             static_cast<float>(client.bottom - client.top),
                             RgbToArgb(0xFFFFFF, static_cast<BYTE>(defaultBackgroundAlpha)));
    }
    return dc;
}

void PaintKeyedListBackground(HDC dc, COLORREF keyColour, COLORREF colour, int width, int height) {
    // If no scratch DC can be made, `dc` is left untouched.
    const PooledMemoryDc ground = CreateMemoryDcForRect({0, 0, width, height});
    if (!ground) {
        return;
    }
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.CreateFromHDC(ground.get());
        graphics.GraphicsClear(RgbToArgb(colour));
    }
    KeyedCopy(ground.get(), 0, 0, width, height, dc, keyColour);
    // The scratch picture, after KeyedCopy, replaces the whole width-by-height area of `dc`.
    BitBlt(dc, 0, 0, width, height, ground.get(), 0, 0, SRCCOPY);
}

void PaintIpAddressDots(HWND window, HDC dc) {
    RECT client{};
    GetClientRect(window, &client);
    // This uses integer halving, so a 21-pixel-high client puts the dots at y 10.
    const float y = static_cast<float>(client.bottom / 2);
    gdiplus::GraphicsWrapper graphics;
    graphics.CreateFromHDC(dc);
    gdiplus::PenWrapper pen;
    pen.CreatePen1(RgbToArgb(0x000000), 1);
    ForEachChildOfClass(window, "Edit", [&](HWND field) {
        // Each dot is a 1x1 ellipse one pixel right of its field's right edge, measured in parent
        // coordinates.
        const float x = static_cast<float>(GetRectInParent(field).right + 1);
        graphics.DrawEllipse(pen, x, y, 1, 1);
    });
}

}  // namespace vendaxo::skin
