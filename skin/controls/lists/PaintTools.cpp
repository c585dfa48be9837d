/*
 * Thin steps over the GDI+ wrappers: the gradient and the line build their brush or pen for a
 * single call, and the picture loader decodes library bytes into a returned bitmap.
 */
#include "skin/controls/lists/PaintTools.h"

#include "base/Text.h"

namespace vendaxo::skin {

void FillPathGradient(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                      Argb centre, Argb surround, const Gdiplus::PointF* focusScales) {
    gdiplus::PathGradientBrushWrapper brush;
    brush.CreatePathGradientFromPath(path);
    brush.SetPathGradientCenterColor(centre);
    // One surround colour covers the whole outline; focus scales, when given, shrink the inner
    // area that holds the pure centre colour.
    brush.SetPathGradientSurroundColorsWithCount({surround});
    if (focusScales) {
        brush.SetPathGradientFocusScales(focusScales->X, focusScales->Y);
    }
    graphics.FillPath(brush, path);
}

void DrawLineOnePixel(gdiplus::GraphicsWrapper& graphics, Argb colour, float x1, float y1, float x2,
                      float y2) {
    gdiplus::PenWrapper pen;
    pen.CreatePen1(colour, 1);
    graphics.DrawLine(pen, x1, y1, x2, y2);
}

gdiplus::BitmapWrapper LoadPicture(const std::uint8_t* constant, std::size_t constantSize) {
    gdiplus::BitmapWrapper picture;
    picture.CreateBitmapFromBytes(base::BytesOfConstant(constant, constantSize));
    return picture;
}

}  // namespace vendaxo::skin
