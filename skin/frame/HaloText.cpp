/*
 * Draws text with a hard halo. One font and one string format are built once and shared by all
 * five DrawString calls. The four halo copies go down first with a semi-transparent brush, then
 * the face with an opaque one, so the halo shows only where it sticks out past the strokes.
 */
#include "skin/frame/HaloText.h"

#include "skin/core/ColourGeometry.h"

#include "gdiplus/Wrappers.h"

namespace vendaxo::skin {
namespace {

constexpr BYTE kHaloAlpha = 150;

// Line limit is always set, so a partly fitting line is dropped. The no-wrap call passes LineLimit
// again along with NoWrap, and ellipsis adds trimming.
void MakeFormat(gdiplus::StringFormatWrapper& format, int alignment, int lineAlignment, bool wrap,
                bool ellipsis) {
    format.CreateStringFormat(Gdiplus::StringFormatFlagsLineLimit);
    if (ellipsis) {
        format.SetStringFormatTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
    }
    if (!wrap) {
        format.SetStringFormatFlags(Gdiplus::StringFormatFlagsNoWrap |
                                    Gdiplus::StringFormatFlagsLineLimit);
    }
    format.SetStringFormatAlign(alignment);
    format.SetStringFormatLineAlign(lineAlignment);
}

}  // namespace

void DrawHaloText(gdiplus::GraphicsWrapper& graphics, const std::string& text,
                  const Gdiplus::RectF& layout, COLORREF textColour, COLORREF haloColour,
                  int haloWidth, const std::string& fontFace, int fontStyle, float fontSize,
                  int alignment, int lineAlignment, bool wrap, bool ellipsis) {
    gdiplus::FontWrapper font;
    // The font is made in world units, so fontSize follows the graphics' transform.
    font.CreateFontFromFamilyName(fontFace, fontSize, fontStyle, Gdiplus::UnitWorld);
    gdiplus::StringFormatWrapper format;
    MakeFormat(format, alignment, lineAlignment, wrap, ellipsis);

    gdiplus::SolidBrushWrapper halo;
    halo.CreateSolidFill(RgbToArgb(haloColour, kHaloAlpha));
    const float offset = static_cast<float>(haloWidth);
    // With haloWidth 2 and a layout at (10,10), the copies land at (12,10), (8,10), (10,12) and
    // (10,8). Diagonals get no copy.
    const Gdiplus::PointF haloOffsets[] = {{offset, 0}, {-offset, 0}, {0, offset}, {0, -offset}};
    for (const Gdiplus::PointF& move : haloOffsets) {
        graphics.DrawString(
            text, font, halo,
            MakeRectF(layout.X + move.X, layout.Y + move.Y, layout.Width, layout.Height), format);
    }

    gdiplus::SolidBrushWrapper face;
    face.CreateSolidFill(RgbToArgb(textColour));
    graphics.DrawString(text, font, face, layout, format);
}

}  // namespace vendaxo::skin
