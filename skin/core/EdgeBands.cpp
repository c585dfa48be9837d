/*
 * Draws within one rectangle, or within the four edge bands of an outline. Each area gets its own
 * DibCanvas, so GDI+ only sees that area's pixels.
 */
#include "skin/core/EdgeBands.h"

#include "skin/core/DibCanvas.h"

namespace vendaxo::skin {

void DrawInArea(HDC dc, const RECT& area, const AreaDrawing& draw) {
    if (area.right > area.left && area.bottom > area.top) {
        // Each area gets a fresh graphics, and the canvas deletes it when the drawing returns.
        gdiplus::GraphicsWrapper graphics;
        const DibCanvas canvas(dc, graphics, area);
        draw(graphics);
    }
}

void DrawInEdgeBands(HDC dc, const RECT& outline, int band, const AreaDrawing& draw) {
    const LONG width = outline.right - outline.left;
    const LONG height = outline.bottom - outline.top;
    // Example: a 10-pixel-wide outline with band 5 leaves no inside, so it is drawn whole, once.
    if (width <= 2 * band || height <= 2 * band) {
        // The bands would cover it all.
        DrawInArea(dc, outline, draw);
        return;
    }
    const LONG b = band;
    // The top and bottom bands span the full width, and the side bands run only between them, so
    // no corner is drawn twice.
    const RECT bands[] = {
        {outline.left, outline.top, outline.right, outline.top + b},
        {outline.left, outline.bottom - b, outline.right, outline.bottom},
        {outline.left, outline.top + b, outline.left + b, outline.bottom - b},
        {outline.right - b, outline.top + b, outline.right, outline.bottom - b},
    };
    for (const RECT& area : bands) {
        DrawInArea(dc, area, draw);
    }
}

}  // namespace vendaxo::skin
