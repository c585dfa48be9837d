#pragma once

// The face of a skinned progress bar, drawn whole over the owner's background: a
// rounded track with a double outline and a soft shading, and a rounded fill whose
// length follows the position within the range (from the bottom up when vertical).

#include "gdiplus/Graphics.h"

#include <windows.h>

namespace vendaxo::skin {

struct ProgressBarFaceState {
    int width = 0;  // of the bar's window
    int height = 0;
    int vertical = 0;
    int position = 0;
    int low = 0;
    int high = 0;
    COLORREF fillColour = 0;
    COLORREF frameColour = 0;
};

// The fill's box (x, y, width, height); its width or height is 0 or less when there is
// no fill (a position at the low end, or a range without extent).
Gdiplus::RectF ProgressFillBox(const ProgressBarFaceState& state);

void DrawProgressBarFace(gdiplus::GraphicsWrapper& graphics, const ProgressBarFaceState& state);

}  // namespace vendaxo::skin
