#pragma once

// Drawing that lies along the edges of a rectangle, done band by band: GDI+ strokes a path
// over the path's whole bounds, so an outline around a large picture costs as much as
// filling all of it, while its pixels lie within a few pixels of the edges.

#include "gdiplus/Graphics.h"

#include <windows.h>

#include <functional>

namespace vendaxo::skin {

using AreaDrawing = std::function<void(gdiplus::GraphicsWrapper&)>;

// Calls `draw` with `graphics` bound to `area` of the DC's pixels alone (drawn to in the
// DC's coordinates), so that GDI+ works over that area only; nothing for an empty area.
void DrawInArea(HDC dc, const RECT& area, const AreaDrawing& draw);

// Calls `draw` once for each of the four bands `band` pixels wide inside the edges of
// `outline` (in the DC's coordinates), each as DrawInArea does.
void DrawInEdgeBands(HDC dc, const RECT& outline, int band, const AreaDrawing& draw);

}  // namespace vendaxo::skin
