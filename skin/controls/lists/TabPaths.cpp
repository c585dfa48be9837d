/*
 * Builds each tab's open outline from a float Box made from the integer position, size and corner.
 * Each function starts a new figure, then walks three sides with lines, and for top and right tabs
 * with quarter arcs of the corner's size, leaving the fourth side open. The bool returned is that
 * of the final line call alone.
 */
#include "skin/controls/lists/TabPaths.h"

namespace vendaxo::skin {
namespace {

// The figure's box in floats.
struct Box {
    // right and bottom are summed in int before conversion, so x + width and y + height must fit
    // in an int.
    Box(int x, int y, int width, int height, int corner)
        : left(static_cast<float>(x)),
          top(static_cast<float>(y)),
          right(static_cast<float>(x + width)),
          bottom(static_cast<float>(y + height)),
          c(static_cast<float>(corner)) {}

    float left;
    float top;
    float right;
    float bottom;
    // Corner size; the arcs use it as both width and height of their bounding box.
    float c;
};

}  // namespace

bool AddTabPathTop(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                   int corner) {
    const Box b(x, y, width, height, corner);
    path.StartPathFigure();
    // Up the left side from the bottom to where the upper-left arc begins; for example, y = 0 and
    // corner = 6 stop at y = 6.
    path.AddPathLine(b.left, b.bottom, b.left, b.top + b.c);
    // Arc from 180 degrees (left) sweeping 90 degrees to the top, inside a c-by-c box at the
    // top-left corner.
    path.AddPathArc(b.left, b.top, b.c, b.c, 180, 90);
    path.AddPathLine(b.left + b.c, b.top, b.right - b.c, b.top);
    path.AddPathArc(b.right - b.c, b.top, b.c, b.c, 270, 90);
    return path.AddPathLine(b.right, b.top + b.c, b.right, b.bottom);
}

bool AddTabPathLeft(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                    int corner) {
    const Box b(x, y, width, height, corner);
    // Half the corner. Consecutive lines in one figure are joined by the path, so each gap of k on
    // both axes becomes a diagonal cut; corner 6 gives 3-pixel cuts.
    const float k = b.c / 2;
    path.StartPathFigure();
    // Left tab: leftwards along the top, down the left side, then right along the bottom; the
    // right side stays open.
    path.AddPathLine(b.right, b.top, b.left + k, b.top);
    path.AddPathLine(b.left, b.top + k, b.left, b.bottom - k);
    return path.AddPathLine(b.left + k, b.bottom, b.right, b.bottom);
}

bool AddTabPathBottom(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                      int corner) {
    const Box b(x, y, width, height, corner);
    const float k = b.c / 2;
    path.StartPathFigure();
    // Bottom tab: the top stays open; the figure goes down the left, across the bottom, then up
    // the right.
    path.AddPathLine(b.left, b.top, b.left, b.bottom - k);
    path.AddPathLine(b.left + k, b.bottom, b.right - k, b.bottom);
    return path.AddPathLine(b.right, b.bottom - k, b.right, b.top);
}

bool AddTabPathRight(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                     int corner) {
    const Box b(x, y, width, height, corner);
    path.StartPathFigure();
    // Right tab: the left side stays open; along the top, the upper-right arc from 270 degrees,
    // down the right, the lower-right arc from 0 degrees, then back left along the bottom.
    path.AddPathLine(b.left, b.top, b.right - b.c, b.top);
    path.AddPathArc(b.right - b.c, b.top, b.c, b.c, 270, 90);
    path.AddPathLine(b.right, b.top + b.c, b.right, b.bottom - b.c);
    // The lower corner's arc is a pixel larger than the upper one.
    path.AddPathArc(b.right - b.c - 1, b.bottom - b.c - 1, b.c + 1, b.c + 1, 0, 90);
    return path.AddPathLine(b.right - b.c, b.bottom, b.left, b.bottom);
}

}  // namespace vendaxo::skin
