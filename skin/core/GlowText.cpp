/*
 * Measures text in a GDI+ font, and draws text over a glow. The glow is the text in the glow
 * colour, shrunk by the blur factor and stretched back, which smears it. DrawGlowText lays the
 * glow down first, then four faint one-pixel-offset copies as an outline, and finally the face in
 * the text colour.
 */
#include "skin/core/GlowText.h"

#include "skin/core/ColourGeometry.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"

#include <cmath>

namespace vendaxo::skin {
namespace {

constexpr int kLineLimit = 0x2000;
constexpr int kNoWrapAndLineLimit = 0x3000;
constexpr int kEllipsisTrimming = 3;
constexpr int kAntiAliasGridFit = 3;
constexpr BYTE kOutlineAlpha = 60;
constexpr BYTE kTextAlpha = 254;

void MakeStringFormat(gdiplus::StringFormatWrapper& format, const GlowTextStyle& style) {
    // Every format starts with the line-limit flag. The no-wrap value 0x3000 contains 0x2000, so
    // the line limit stays set when wrapping is turned off.
    format.CreateStringFormat(kLineLimit);
    if (style.trim) {
        format.SetStringFormatTrimming(kEllipsisTrimming);
    }
    if (!style.wrap) {
        format.SetStringFormatFlags(kNoWrapAndLineLimit);
    }
    format.SetStringFormatAlign(style.alignment);
    format.SetStringFormatLineAlign(style.lineAlignment);
}

// Smooth bicubic scaling is what turns the shrink and enlarge into a blur; both resizing passes
// use these settings.
void SetBlurQuality(gdiplus::GraphicsWrapper& graphics) {
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityGammaCorrected);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeNone);
}

// The text in the glow colour, blurred by shrinking by `blur` and enlarging again,
// one pixel right and down.
gdiplus::BitmapWrapper BlurredGlow(const std::string& text, int width, int height,
                                   COLORREF glowColour, const GlowTextStyle& style, int blur) {
    gdiplus::BitmapWrapper sharp;
    sharp.CreateEmptyBitmap(width, height, PixelFormat32bppARGB);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(sharp);
        gdiplus::StringFormatWrapper format;
        MakeStringFormat(format, style);
        gdiplus::FontWrapper font;
        font.CreateFontFromFamilyName(style.fontName, style.fontSize, style.fontStyle);
        gdiplus::SolidBrushWrapper brush;
        // The glow is drawn in the glow colour at full alpha.
        brush.CreateSolidFill(RgbToArgb(glowColour));
        graphics.DrawString(text, font, brush,
                            MakeRectF(0, 0, static_cast<float>(width), static_cast<float>(height)),
                            style.format ? *style.format : format);
    }
    // Example: 200x40 with blur 4 shrinks to a 50x10 bitmap. For a width of 202, integer division
    // gives a 50-pixel bitmap while the drawn width is 50.5.
    const float smallWidth = static_cast<float>(width) / blur;
    const float smallHeight = static_cast<float>(height) / blur;
    gdiplus::BitmapWrapper small;
    small.CreateEmptyBitmap(width / blur, height / blur, PixelFormat32bppARGB);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(small);
        SetBlurQuality(graphics);
        graphics.DrawImageRect(sharp, 0, 0, smallWidth, smallHeight);
    }
    // The sharp picture is not needed once it has been shrunk.
    sharp.DisposeImage();
    gdiplus::BitmapWrapper blurred;
    blurred.CreateEmptyBitmap(width, height, PixelFormat32bppARGB);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(blurred);
        SetBlurQuality(graphics);
        // Stretched back to full size at (1,1), so the glow sits one pixel right and down, and its
        // far edge falls outside the bitmap.
        graphics.DrawImageRect(small, 1, 1, static_cast<float>(width), static_cast<float>(height));
    }
    return blurred;
}

}  // namespace

int MeasureTextWidth(const std::string& text, const std::string& family, int size, int style) {
    // A memory DC compatible with the screen gives the measurement the screen's resolution.
    const base::UniqueDc dc(CreateCompatibleDC(nullptr));
    gdiplus::GraphicsWrapper graphics;
    graphics.CreateFromHDC(dc.get());
    gdiplus::FontWrapper font;
    font.CreateFontFromFamilyName(family, static_cast<float>(size), style);
    gdiplus::StringFormatWrapper noFormat;
    Gdiplus::RectF box;
    // An empty layout rectangle leaves the text unbounded, and the format passed is a default one.
    graphics.MeasureString(text, font, MakeRectF(0, 0), noFormat, box);
    // Example: a measured width of 31.6 gives 32.
    return static_cast<int>(std::floor(box.Width)) + 1;
}

void DrawGlowText(gdiplus::GraphicsWrapper& target, const std::string& text,
                  const Gdiplus::RectF& layout, COLORREF textColour, COLORREF glowColour,
                  const GlowTextStyle& style) {
    // The layout is truncated to whole pixels for the size of the glow bitmap.
    const int width = static_cast<int>(layout.Width);
    const int height = static_cast<int>(layout.Height);
    // A factor below 1 would divide by zero or grow the picture.
    const int blur = style.blurFactor < 1 ? 1 : style.blurFactor;
    gdiplus::BitmapWrapper glow = BlurredGlow(text, width, height, glowColour, style, blur);

    gdiplus::StringFormatWrapper ownFormat;
    MakeStringFormat(ownFormat, style);
    const gdiplus::StringFormatWrapper& format = style.format ? *style.format : ownFormat;
    gdiplus::FontWrapper font;
    font.CreateFontFromFamilyName(style.fontName, style.fontSize, style.fontStyle);

    // The glow goes down first, so the outline and the face paint over it.
    target.DrawImage(glow, layout.X, layout.Y);
    glow.DisposeImage();
    target.SetTextRenderingHint(kAntiAliasGridFit);

    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    gdiplus::SolidBrushWrapper outline;
    outline.CreateSolidFill(RgbToArgb(glowColour, kOutlineAlpha));
    // One pixel left, right, up and down of the face's position (1,1), together ringing the face
    // at alpha 60.
    const Gdiplus::PointF outlineOffsets[] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
    for (const Gdiplus::PointF& offset : outlineOffsets) {
        target.DrawString(text, font, outline,
                          MakeRectF(layout.X + offset.X, layout.Y + offset.Y, w, h), format);
    }
    gdiplus::SolidBrushWrapper face;
    face.CreateSolidFill(RgbToArgb(textColour, kTextAlpha));
    // The face is drawn last, at (1,1), the centre of the four outline offsets.
    target.DrawString(text, font, face, MakeRectF(layout.X + 1, layout.Y + 1, w, h), format);
}

}  // namespace vendaxo::skin
