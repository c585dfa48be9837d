#pragma once

// Rectangles filled with a colour at an alpha, exactly as a GDI+ solid fill on a DC
// blends them (source over, the destination's alpha channel included), but through one
// GdiAlphaBlend from a one-pixel picture: no GDI+ graphics and no new bitmap per fill.
// A pool DC that maps nothing and clips at most to a rectangle is blended straight in
// its pixels, with the same rounding, several times faster than GdiAlphaBlend.

#include <windows.h>

namespace vendaxo::skin {

void FillWithAlpha(HDC dc, const RECT& rect, COLORREF colour, BYTE alpha);
// Frees the one-pixel picture; the next fill makes it again.
void ReleaseFillSwatch();

}  // namespace vendaxo::skin
