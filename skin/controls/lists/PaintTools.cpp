#include "skin/controls/lists/PaintTools.h"

#include "base/Text.h"
#include "skin/core/RoundRectPath.h"

namespace vendaxo::skin {

gdiplus::GraphicsPathWrapper RoundRectPath(float x, float y, float width, float height,
                                           int cornerSize) {
    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    AddRoundRectPathF(path, x, y, width, height, cornerSize);
    return path;
}

gdiplus::GraphicsPathWrapper RectanglePath(float x, float y, float width, float height) {
    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    path.AddPathRectangle(x, y, width, height);
    return path;
}

gdiplus::GraphicsPathWrapper EllipsePath(float x, float y, float width, float height) {
    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    path.AddPathEllipse(x, y, width, height);
    return path;
}

void FillSolid(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
               Argb colour) {
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(colour);
    graphics.FillPath(brush, path);
}

void FillLinear(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                const Gdiplus::PointF& from, const Gdiplus::PointF& to, Argb first, Argb second) {
    gdiplus::LinearGradientBrushWrapper brush;
    brush.CreateLineBrush(from, to, first, second);
    graphics.FillPath(brush, path);
}

void FillRectangleSolid(gdiplus::GraphicsWrapper& graphics, float x, float y, float width,
                        float height, Argb colour) {
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(colour);
    graphics.FillRectangle(brush, x, y, width, height);
}

void FillPathGradient(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                      Argb centre, Argb surround, const Gdiplus::PointF* focusScales) {
    gdiplus::PathGradientBrushWrapper brush;
    brush.CreatePathGradientFromPath(path);
    brush.SetPathGradientCenterColor(centre);
    brush.SetPathGradientSurroundColorsWithCount({surround});
    if (focusScales) {
        brush.SetPathGradientFocusScales(focusScales->X, focusScales->Y);
    }
    graphics.FillPath(brush, path);
}

void OutlinePath(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                 Argb colour) {
    gdiplus::PenWrapper pen;
    pen.CreatePen1(colour, 1);
    graphics.DrawPath(pen, path);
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
