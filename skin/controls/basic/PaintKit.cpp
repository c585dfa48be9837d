/*
 * Gives the painters single-figure paths and one-call fills, strokes, pictures and text over the
 * GDI+ wrappers. Each call makes its brush, pen, font or string format locally, so these are
 * released when it returns. Picture decodes its bytes into shared pixels and makes a bitmap that
 * reads them in place.
 */
#include "skin/controls/basic/PaintKit.h"

#include "skin/core/RoundRectPath.h"

namespace vendaxo::skin::paint {

GraphicsPathWrapper RoundRectF(float x, float y, float width, float height, int corner) {
    GraphicsPathWrapper path;
    // The path is created before any figure is added to it.
    path.CreatePath();
    AddRoundRectPathF(path, x, y, width, height, corner);
    return path;
}

GraphicsPathWrapper RoundRect(float x, float y, float width, float height, int corner) {
    GraphicsPathWrapper path;
    path.CreatePath();
    AddRoundRectPath(path, x, y, width, height, corner);
    return path;
}

GraphicsPathWrapper Rectangle(float x, float y, float width, float height) {
    GraphicsPathWrapper path;
    path.CreatePath();
    path.AddPathRectangle(x, y, width, height);
    return path;
}

GraphicsPathWrapper Ellipse(float x, float y, float width, float height) {
    GraphicsPathWrapper path;
    path.CreatePath();
    path.AddPathEllipse(x, y, width, height);
    return path;
}

void FillSolid(GraphicsWrapper& graphics, const GraphicsPathWrapper& path, Argb colour) {
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(colour);
    graphics.FillPath(brush, path);
}

void FillGradient(GraphicsWrapper& graphics, const GraphicsPathWrapper& path,
                  const Gradient& gradient) {
    gdiplus::LinearGradientBrushWrapper brush;
    brush.CreateLineBrush(gradient.from, gradient.to, gradient.fromColour, gradient.toColour);
    graphics.FillPath(brush, path);
}

void FillRectSolid(GraphicsWrapper& graphics, float x, float y, float width, float height,
                   Argb colour) {
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(colour);
    graphics.FillRectangle(brush, x, y, width, height);
}

void Stroke(GraphicsWrapper& graphics, const GraphicsPathWrapper& path, Argb colour, float width) {
    gdiplus::PenWrapper pen;
    pen.CreatePen1(colour, width);
    graphics.DrawPath(pen, path);
}

Picture::Picture(const base::Bytes& bytes) : pixels_(DecodePicture(bytes)) {
    // pixels_ is declared before image_, so it is built first and destroyed last. Each row is 4
    // bytes per pixel: a 16-wide picture has a 64-byte stride. A failed decode leaves image_
    // empty, so loaded() is false, size() is 0 by 0 and Draw does nothing.
    if (pixels_) {
        // GDI+ only reads the pixels of a bitmap it is drawing from.
        image_.CreateBitmapFromScan0(
            pixels_->width, pixels_->height, pixels_->width * 4, PixelFormat32bppARGB,
            reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(pixels_->argb.data())));
    }
}

bool Picture::loaded() const {
    return !image_.IsEmpty();
}

PictureSize Picture::size() const {
    if (!loaded()) {
        return {};
    }
    return {static_cast<float>(image_.GetImageWidth()),
            static_cast<float>(image_.GetImageHeight())};
}

void Picture::Draw(GraphicsWrapper& graphics, float x, float y) const {
    // An unloaded picture gives 0 by 0, and the sized Draw then draws nothing.
    const PictureSize own = size();
    Draw(graphics, x, y, own.width, own.height);
}

void Picture::Draw(GraphicsWrapper& graphics, float x, float y, float width, float height) const {
    if (loaded()) {
        graphics.DrawImageRect(image_, x, y, width, height);
    }
}

void DrawPlainText(GraphicsWrapper& graphics, const std::string& text, const FontSpec& font,
                   Argb colour, const Gdiplus::RectF& box, const TextLayout& layout) {
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(colour);
    gdiplus::FontWrapper gdiplusFont;
    // The size is in font.unit, which is world units by default.
    gdiplusFont.CreateFontFromFamilyName(font.name, font.size, font.style, font.unit);
    gdiplus::StringFormatWrapper format;
    format.CreateStringFormat(layout.flags);
    format.SetStringFormatAlign(layout.alignment);
    format.SetStringFormatLineAlign(layout.lineAlignment);
    // Hotkey prefix and trimming are set only when given; otherwise the format keeps its own
    // defaults.
    if (layout.hotkeyPrefix) {
        format.SetStringFormatHotkeyPrefix(*layout.hotkeyPrefix);
    }
    if (layout.trimming) {
        format.SetStringFormatTrimming(*layout.trimming);
    }
    graphics.DrawString(text, gdiplusFont, brush, box, format);
}

}  // namespace vendaxo::skin::paint
