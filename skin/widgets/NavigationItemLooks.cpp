/*
 * Paints the state looks of a navigation item in drawn mode with GDI+: outlines, gloss gradients,
 * a soft shadow band below the item and the zone divider, all built from rounded rectangles around
 * the item's box. DrawHoverLook scales every part by one alpha, so the hover fade can call it once
 * per step. DrawSelectedLook uses fixed alphas and switches its pressed gloss, shadow band and
 * inner shadow through SelectedLook. The painters change the clip and smoothing mode of the
 * graphics they get: the shadow band and the inner shadow reset the clip. Callers that need a clip
 * afterwards must set it again.
 */
#include "skin/widgets/NavigationItemLooks.h"

#include "gdiplus/Wrappers.h"
#include "skin/controls/basic/PaintKit.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/controls/lists/TabPaths.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/RoundRectPath.h"

namespace vendaxo::skin {
namespace {

constexpr int kCorner = 5;
// The band around the shadow uses a rounder corner than the item so it spreads softly past the
// item's corners.
constexpr int kShadowCorner = kCorner + 3;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;
constexpr BYTE kDividerStartAlpha = 100;
constexpr BYTE kDividerEndAlpha = 10;
constexpr BYTE kSelectedOutlineAlpha = 120;
constexpr BYTE kSelectedShadowAlpha = 250;
constexpr BYTE kSelectedEdgeAlpha = 150;
constexpr BYTE kSelectedGlossAlpha = 100;
constexpr BYTE kSelectedGlossEndAlpha = 10;
constexpr BYTE kInnerShadowAlpha = 60;
constexpr BYTE kInnerShadowSoftAlpha = 20;
constexpr float kShadowFocusShrink = 0.2f;

float F(int value) {
    return static_cast<float>(value);
}

gdiplus::GraphicsPathWrapper TabShape(int x, int y, int width, int height) {
    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    // The path is created empty and filled by AddTabPathTop with the item's corner radius.
    AddTabPathTop(path, x, y, width, height, kCorner);
    return path;
}

// Fills the path with a vertical gradient from `top` (colour `from`) to `bottom`.
void FillVertical(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                  float x, float top, float bottom, Argb from, Argb to) {
    paint::FillGradient(graphics, path, {MakePointF(x, top), MakePointF(x, bottom), from, to});
}

// The outline O of the item: (X, Y, W - 1, H - 1).
gdiplus::GraphicsPathWrapper OuterOutline(const ItemBox& box) {
    // The box is shrunk by one pixel in width and height so the outline ends on the box's last
    // column and row.
    return paint::RoundRectF(F(box.x), F(box.y), F(box.width - 1), F(box.height - 1), kCorner);
}

gdiplus::GraphicsPathWrapper InnerEdge(const ItemBox& box) {
    return paint::RoundRectF(F(box.x + 1), F(box.y + 1), F(box.width - 3), F(box.height - 3),
                             kCorner);
}

// The soft shadow under the item: the band between a rounded rectangle 3 pixels taller
// than the item and the item's outline, darkest near the item.
void DrawShadowBand(gdiplus::GraphicsWrapper& graphics, const ItemBox& box, BYTE alpha) {
    const gdiplus::GraphicsPathWrapper band =
        paint::RoundRectF(F(box.x), F(box.y), F(box.width - 1), F(box.height + 2), kShadowCorner);
    const gdiplus::GraphicsPathWrapper outline = OuterOutline(box);
    // Replacing the clip with the band and then XOR-ing the outline leaves only the strip of the
    // band outside the outline. For a box of height 30, that strip lies between the outline's
    // bottom at y + 29 and the band's bottom at y + 32.
    graphics.SetClipPath(band, Gdiplus::CombineModeReplace);
    graphics.SetClipPath(outline, Gdiplus::CombineModeXor);
    const float w = F(box.width);
    const float h = F(box.height);
    // Both scales work out to 0.8, so the gradient's centre colour covers the inner 80 % of the
    // band before it fades to the edge.
    const Gdiplus::PointF focusScales((w - kShadowFocusShrink * w) / w,
                                      (h - kShadowFocusShrink * h) / h);
    FillPathGradient(graphics, band, RgbToArgb(kBlack, alpha), RgbToArgb(kWhite, 0), &focusScales);
    graphics.ResetClip();
}

// The light upper half of a hovered item.
void DrawGloss(gdiplus::GraphicsWrapper& graphics, const ItemBox& box, int layout, int alpha) {
    const BYTE a = static_cast<BYTE>(alpha);
    const float left = F(box.x + 1);
    const float top = F(box.y + 1);
    // Layout 1 glosses the whole inner rectangle and fades to alpha / 10. Other layouts gloss the
    // tab's upper half, fade to alpha / 20 and add a bottom glow. At alpha 100 the ends are 10 and
    // 5.
    if (layout == 1) {
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        const gdiplus::GraphicsPathWrapper gloss =
            paint::RoundRectF(left, top, F(box.width - 3), F(box.height - 3), kCorner);
        FillVertical(graphics, gloss, left, top, F(box.y + box.height - 2), RgbToArgb(kWhite, a),
                     RgbToArgb(kWhite, static_cast<BYTE>(alpha / 10)));
        return;
    }
    const gdiplus::GraphicsPathWrapper gloss =
        TabShape(box.x + 1, box.y + 1, box.width - 3, static_cast<int>(F(box.height - 2) * 0.5f));
    FillVertical(graphics, gloss, left, top, top + 0.5f * F(box.height), RgbToArgb(kWhite, a),
                 RgbToArgb(kWhite, static_cast<BYTE>(alpha / 20)));
    // A glow rising from the bottom edge: the upper half of an ellipse.
    gdiplus::GraphicsPathWrapper glow;
    glow.CreatePath();
    const float h = F(box.height);
    // For h 40 the ellipse starts at y + 26 and is 26 high, and sweeping 180° from 180° keeps its
    // upper half. Its gradient centre sits at the middle of the box's bottom, y + 40.
    glow.AddPathArc(left, F(box.y) + 0.65f * h, F(box.width - 3), h - 0.35f * h, 180, 180);
    gdiplus::PathGradientBrushWrapper brush;
    brush.CreatePathGradientFromPath(glow);
    brush.SetPathGradientCenterPoint(MakePointF(F(box.x) + F(box.width) / 2, F(box.y) + h));
    brush.SetPathGradientCenterColor(RgbToArgb(kWhite, a));
    brush.SetPathGradientSurroundColorsWithCount({RgbToArgb(kWhite, 0)});
    graphics.FillPath(brush, glow);
}

}  // namespace

void DrawZoneDivider(gdiplus::GraphicsWrapper& graphics, const ItemBox& box, int zoneX) {
    // The divider runs from 10 % to 90 % of the box height: for height 40, from y + 4 to y + 36.
    const float top = F(box.y) + 0.1f * F(box.height);
    const float bottom = F(box.y) + 0.9f * F(box.height);
    const struct {
        int offset;
        COLORREF colour;
    } lines[] = {{0, kBlack}, {1, kWhite}};
    for (const auto& line : lines) {
        const float x = F(box.x + zoneX + line.offset);
        gdiplus::LinearGradientBrushWrapper brush;
        brush.CreateLineBrush(MakePointF(x, top), MakePointF(x, bottom),
                              RgbToArgb(line.colour, kDividerStartAlpha),
                              RgbToArgb(line.colour, kDividerEndAlpha));
        gdiplus::PenWrapper pen;
        pen.CreatePen2(brush, 1);
        graphics.DrawLine(pen, x, top, x, bottom);
    }
}

void DrawHoverLook(gdiplus::GraphicsWrapper& graphics, const ItemBox& box, int layout, int alpha) {
    // The state change is kept so that the content drawn after the look behaves the same whether
    // or not the fade has reached any strength.
    if (alpha <= 0) {
        // Nothing shows; only what the look leaves on the graphics stays.
        if (layout == 1) {
            graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        }
        graphics.ResetClip();
        return;
    }
    // The order matters. DrawShadowBand resets the clip, so the two outlines after it are stroked
    // without any clip the caller set.
    DrawGloss(graphics, box, layout, alpha);
    DrawShadowBand(graphics, box, static_cast<BYTE>(alpha));
    paint::Stroke(graphics, OuterOutline(box), RgbToArgb(kBlack, static_cast<BYTE>(alpha)));
    paint::Stroke(graphics, InnerEdge(box), RgbToArgb(kWhite, static_cast<BYTE>(alpha)));
}

void DrawSelectedLook(gdiplus::GraphicsWrapper& graphics, const ItemBox& box,
                      const SelectedLook& look) {
    const gdiplus::GraphicsPathWrapper outline = OuterOutline(box);
    paint::Stroke(graphics, outline, RgbToArgb(kBlack, kSelectedOutlineAlpha));
    if (look.shadowBand) {
        DrawShadowBand(graphics, box, kSelectedShadowAlpha);
    }
    paint::Stroke(graphics, InnerEdge(box), RgbToArgb(kWhite, kSelectedEdgeAlpha));
    const float left = F(box.x + 1);
    const float top = F(box.y + 1);
    // The pressed gloss runs from transparent at the top to alpha 100 at the bottom. The normal
    // gloss runs from 100 at the top to 10 just below the box.
    if (look.pressed) {
        // Upside down: light at the bottom.
        const gdiplus::GraphicsPathWrapper gloss =
            TabShape(box.x + 1, box.y + 1, box.width - 3, box.height - 2);
        FillVertical(graphics, gloss, left, top, F(box.y + box.height - 1), RgbToArgb(kWhite, 0),
                     RgbToArgb(kWhite, kSelectedGlossAlpha));
    } else {
        const gdiplus::GraphicsPathWrapper gloss =
            paint::RoundRectF(left, top, F(box.width - 3), F(box.height), kCorner);
        FillVertical(graphics, gloss, left, top, F(box.y + box.height + 2),
                     RgbToArgb(kWhite, kSelectedGlossAlpha),
                     RgbToArgb(kWhite, kSelectedGlossEndAlpha));
    }
    if (look.checkable) {
        // An inner shadow along the top and left edges.
        graphics.SetClipPath(outline, Gdiplus::CombineModeReplace);
        paint::Stroke(graphics,
                      paint::RoundRectF(F(box.x + 1), F(box.y + 1), F(box.width - 1),
                                        F(box.height - 1), kCorner - 2),
                      RgbToArgb(kBlack, kInnerShadowAlpha));
        paint::Stroke(graphics,
                      paint::RoundRectF(F(box.x + 2), F(box.y + 2), F(box.width - 1),
                                        F(box.height - 1), kCorner - 3),
                      RgbToArgb(kBlack, kInnerShadowSoftAlpha));
        graphics.ResetClip();
    }
}

}  // namespace vendaxo::skin
