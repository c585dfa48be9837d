#pragma once

// Rectangles filled with a colour at an alpha, exactly as a GDI+ solid fill on a DC
// blends them (source over, the destination's alpha channel included), but through one
// GdiAlphaBlend from a one-pixel picture: no GDI+ graphics and no new bitmap per fill.

#include <windows.h>

namespace vendaxo::skin {

void FillWithAlpha(HDC dc, const RECT& rect, COLORREF colour, BYTE alpha);
// Frees the one-pixel picture; the next fill makes it again.
void ReleaseFillSwatch();

}  // namespace vendaxo::skin
