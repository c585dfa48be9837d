#pragma once

// Rounded rectangles as GDI+ path figures. The corner size is the size of the corner's
// ellipse (clamped to 1..100), so the radius is half of it.

namespace vendaxo::gdiplus {
class GraphicsPathWrapper;
}

namespace vendaxo::skin {

// Four float arcs; the bottom-right one is a pixel larger and shifted up and left.
bool AddRoundRectPathF(gdiplus::GraphicsPathWrapper& path, float x, float y, float width,
                       float height, int cornerSize);
// Four integer arcs of equal size, then a line along the top edge.
bool AddRoundRectPath(gdiplus::GraphicsPathWrapper& path, float x, float y, float width,
                      float height, int cornerSize);

}  // namespace vendaxo::skin
