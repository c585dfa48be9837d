/*
 * Drawing helpers shared by the push-button and toggle painters. Caption colours are read back
 * from window properties that registration and SkinPushButton write. DrawButtonCaption chooses
 * glow or plain text by the record's glow colour. DrawToggleCaption draws one unwrapped line.
 * FillHotRing fills a ring twice with one path-gradient brush. SetClipToRect turns a RECT into x,
 * y, width and height.
 */
#include "skin/controls/basic/ButtonFaces.h"

#include "skin/controls/basic/ControlRecords.h"

#include "skin/core/GlowText.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"

namespace vendaxo::skin {

// Reads back the colour that SkinPushButton stores under kKjZtys.
COLORREF CaptionColourOf(HWND button) {
    return static_cast<COLORREF>(ReadProp(button, prop::kKjZtys));
}

// Registration's LinkAndSubclass writes kDisabledTextColour under this property.
COLORREF DisabledCaptionColourOf(HWND button) {
    return static_cast<COLORREF>(ReadProp(button, prop::kKjJzzts));
}

void DrawButtonCaption(paint::GraphicsWrapper& g, const ButtonItem& item, COLORREF textColour,
                       COLORREF plainColour, const Gdiplus::RectF& plainBox,
                       const Gdiplus::RectF& glowBox, const CaptionLook& look) {
    // The glow branch ignores plainColour, plainBox, plainFontUnit, hotkeyPrefix and trimming;
    // only the two alignments and glowWraps reach it.
    if (IsGlowColour(item.glowColour)) {
        GlowTextStyle style;
        style.fontName = item.fontName;
        style.fontStyle = item.fontStyle;
        style.fontSize = static_cast<float>(item.fontSize);
        style.alignment = look.alignment;
        style.lineAlignment = look.lineAlignment;
        style.wrap = look.glowWraps;
        DrawGlowText(g, item.caption, glowBox, textColour, item.glowColour, style);
        return;
    }
    paint::TextLayout layout;
    layout.alignment = look.alignment;
    layout.lineAlignment = look.lineAlignment;
    layout.hotkeyPrefix = look.hotkeyPrefix;
    layout.trimming = look.trimming;
    // The font size is measured in look.plainFontUnit, which is world units unless the caller
    // picks another unit; toggle captions use pixels.
    paint::DrawPlainText(
        g, item.caption,
        {item.fontName, static_cast<float>(item.fontSize), item.fontStyle, look.plainFontUnit},
        RgbToArgb(plainColour), plainBox, layout);
}

void DrawToggleCaption(paint::GraphicsWrapper& g, const ToggleFace& face, COLORREF colour,
                       const Gdiplus::RectF& box) {
    paint::TextLayout layout;
    layout.flags = paint::kNoWrapFlag;
    layout.alignment = paint::kNearAlignment;
    layout.lineAlignment = paint::kCentreAlignment;
    paint::DrawPlainText(
        g, face.caption,
        {face.fontName, static_cast<float>(face.fontSize), face.fontStyle, Gdiplus::UnitPixel},
        RgbToArgb(colour, 254), box, layout);
}

void FillHotRing(paint::GraphicsWrapper& g, const paint::GraphicsPathWrapper& ring) {
    gdiplus::PathGradientBrushWrapper brush;
    brush.CreatePathGradientFromPath(ring);
    // First pass: a white centre at alpha 254 fading to transparent at the edge, with the solid
    // centre scaled to 0.4 of the path.
    brush.SetPathGradientCenterColor(White(254));
    brush.SetPathGradientSurroundColorsWithCount({White(0)});
    brush.SetPathGradientFocusScales(0.4f, 0.4f);
    g.FillPath(brush, ring);
    // Uses the same brush again, so the theme-coloured fill, with a tighter 0.3 focus, is laid
    // over the white one.
    brush.SetPathGradientCenterColor(RgbToArgb(themeColour));
    brush.SetPathGradientSurroundColorsWithCount({White(0)});
    brush.SetPathGradientFocusScales(0.3f, 0.3f);
    g.FillPath(brush, ring);
}

// Right and bottom become width and height: {10, 5, 60, 25} gives x 10, y 5, width 50, height 20.
void SetClipToRect(paint::GraphicsWrapper& g, const RECT& clip) {
    g.SetClipRect(static_cast<float>(clip.left), static_cast<float>(clip.top),
                  static_cast<float>(clip.right - clip.left),
                  static_cast<float>(clip.bottom - clip.top));
}

}  // namespace vendaxo::skin
