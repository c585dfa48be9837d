/*
 * Builds rounded-rectangle figures on a GDI+ path from four quarter arcs, added clockwise from the
 * top-right corner, and then closes the figure. Each arc is a quarter of a d-by-d ellipse, where d
 * is the corner size clamped by ClampCorner.
 */
#include "skin/core/RoundRectPath.h"

#include "gdiplus/Paths.h"

#include <algorithm>

namespace vendaxo::skin {
namespace {

// Values below 1 become 1 and values above 100 become 100. For example, 0 gives 1 and 250 gives
// 100, so no arc ever gets a zero or negative size.
int ClampCorner(int cornerSize) {
    return std::clamp(cornerSize, 1, 100);
}

}  // namespace

bool AddRoundRectPathF(gdiplus::GraphicsPathWrapper& path, float x, float y, float width,
                       float height, int cornerSize) {
    const float d = static_cast<float>(ClampCorner(cornerSize));
    const float right = x + width;
    const float bottom = y + height;
    path.AddPathArc(right - d, y, d, d, 270, 90);
    // The outer edge stays where it was. With d = 10 and right = 100, the box spans 89..100 where
    // the other corners' boxes would span 90..100.
    path.AddPathArc(right - d - 1, bottom - d - 1, d + 1, d + 1, 0, 90);
    path.AddPathArc(x, bottom - d, d, d, 90, 90);
    path.AddPathArc(x, y, d, d, 180, 90);
    return path.ClosePathFigure();
}

bool AddRoundRectPath(gdiplus::GraphicsPathWrapper& path, float x, float y, float width,
                      float height, int cornerSize) {
    const int d = ClampCorner(cornerSize);
    const float right = x + width;
    const float bottom = y + height;
    // Casting truncates toward zero: 10.7 becomes 10 and -0.5 becomes 0.
    const auto whole = [](float value) { return static_cast<int>(value); };
    path.AddPathArcI(whole(right - d), whole(y), d, d, 270, 90);
    path.AddPathArcI(whole(right - d), whole(bottom - d), d, d, 0, 90);
    path.AddPathArcI(whole(x), whole(bottom - d), d, d, 90, 90);
    path.AddPathArcI(whole(x), whole(y), d, d, 180, 90);
    // With x = 0, right = 100 and d = 10, the line runs along the top from 10 to 95.
    path.AddPathLine(x + d, y, right - d / 2.0f, y);
    return path.ClosePathFigure();
}

}  // namespace vendaxo::skin
