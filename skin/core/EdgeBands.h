#pragma once

// Drawing that lies along the edges of a rectangle, done band by band: GDI+ strokes a path
// over the path's whole bounds, so an outline around a large picture costs as much as
// filling all of it, while its pixels lie within a few pixels of the edges.

#include "gdiplus/Graphics.h"

#include <windows.h>

#include <functional>

namespace vendaxo::skin {

// Calls `draw` once for each of the four bands `band` pixels wide inside the edges of
// `outline` (in the DC's coordinates), with `graphics` bound to that band of the DC's
// pixels alone.
void DrawInEdgeBands(HDC dc, const RECT& outline, int band,
                     const std::function<void(gdiplus::GraphicsWrapper&)>& draw);

}  // namespace vendaxo::skin
