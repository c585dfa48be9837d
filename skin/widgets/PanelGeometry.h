#pragma once

// The geometry of a layered panel's picture: the content rectangle left inside the glow
// band, the places of the background picture, and the outlines of the panel's shapes.

#include <windows.h>

#include <gdiplus.h>

namespace vendaxo::gdiplus {
class GraphicsPathWrapper;
}

namespace vendaxo::skin {

enum PanelShape {
    kRectanglePanel = 0,
    kRoundedPanel = 1,
    kHorizontalDivider = 2,
    kVerticalDivider = 3,
    kEllipsePanel = 4,
};

// Edges that glow, as glowEdges bits; only one edge or all four are drawn.
enum GlowEdge { kGlowTop = 1, kGlowBottom = 2, kGlowLeft = 4, kGlowRight = 8, kGlowAll = 15 };

struct PanelContent {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The client rectangle less the glow band; all zero for edge sets that are not drawn.
PanelContent ContentRectangle(int clientWidth, int clientHeight, bool hasSkinImage, int glowEdges,
                              int glowWidth);

inline constexpr int kTiledPlacement = 4;

// The rectangle a picture of iw x ih is drawn into by placement 0 to 10 (above 10 as 0;
// the tiled placement fills the content rectangle).
Gdiplus::RectF PlaceBackgroundPicture(int imageMode, const PanelContent& content, float iw,
                                      float ih);

// The outline of a shape over a rectangle: a rectangle, a rounded rectangle of
// `cornerSize` or an ellipse; nothing for the divider shapes.
void AddShapeOutline(gdiplus::GraphicsPathWrapper& path, int shape, float x, float y, float width,
                     float height, int cornerSize);

}  // namespace vendaxo::skin
