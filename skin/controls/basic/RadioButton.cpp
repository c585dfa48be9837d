/*
 * Draws a radio button face with GDI+ inside its clip. It draws a 12-pixel shaded circle, a halo
 * and theme tint when the button is hot and enabled, the outlines, a gradient dot when checked,
 * and finally the caption. The dot and caption turn grey when the button is disabled.
 */
#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/core/SkinState.h"

namespace vendaxo::skin {
namespace {

using paint::Ellipse;
using paint::FillGradient;
using paint::FillSolid;
using paint::Stroke;

constexpr COLORREF kDisabledGrey = 0x606060;
constexpr float kCircle = 12;

}  // namespace

void DrawRadioButton(gdiplus::GraphicsWrapper& g, const ToggleFace& face, RECT* clipRecord) {
    const RECT clip = ToggleClip(face, clipRecord);
    const float left = static_cast<float>(face.left);
    const float top = static_cast<float>(face.top);
    // Centres the circle in the face: a face 20 high puts it at top + 4.
    const float cy = top + (face.height - kCircle) / 2;
    SetClipToRect(g, clip);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);

    const paint::GraphicsPathWrapper circle = Ellipse(left + 2, cy, kCircle, kCircle);
    FillSolid(g, circle, White(254));
    FillGradient(g, circle, {{left + 3, cy + 1}, {left + 10, cy + 11}, Black(100), Black(0)});

    if (face.hot && !face.disabled) {
        // The clip goes to the circle, then an XOR with the larger ring leaves the ring's area
        // outside the circle, so the halo does not cover it. The next SetClipToRect restores the
        // face's clip.
        g.SetClipPath(circle, Gdiplus::CombineModeIntersect);
        const paint::GraphicsPathWrapper ring = Ellipse(left - 1, cy - 3, 18, 18);
        g.SetClipPath(ring, Gdiplus::CombineModeXor);
        FillHotRing(g, ring);
        SetClipToRect(g, clip);
        FillGradient(
            g, circle,
            {{left + 3, cy + 1}, {left + 11, cy + 12}, RgbToArgb(themeColour, 100), Black(0)});
    }
    Stroke(g, circle, Black(200));
    Stroke(g, Ellipse(left + 3, top + (face.height - 11.0f) / 2 + 1, 9, 9), White(254));

    if (face.checked) {
        // The 6-pixel dot at left + 5, cy + 3 shares the circle's centre, left + 8, cy + 6.
        const paint::GraphicsPathWrapper dot = Ellipse(left + 5, cy + 3, 6, 6);
        gdiplus::PathGradientBrushWrapper brush;
        brush.CreatePathGradientFromPath(dot);
        brush.SetPathGradientCenterColor(White(80));
        brush.SetPathGradientSurroundColorsWithCount(
            {RgbToArgb(face.disabled ? kDisabledGrey : themeColour, 254)});
        Stroke(g, dot, Black(150));
        Stroke(g, dot, RgbToArgb(themeColour, 150));
        g.FillPath(brush, dot);
    }

    DrawToggleCaption(g, face, face.disabled ? kDisabledGrey : face.textColour,
                      MakeRectF(left + 15, top + 2, static_cast<float>(face.width),
                                static_cast<float>(face.height)));
}

}  // namespace vendaxo::skin
