#pragma once

// Drawing steps of the list controls' painters beyond the shared paint kit: a path
// gradient, a one-pixel line, and a picture of the pictures library for its sizes and
// its stored resolution.

#include "gdiplus/Wrappers.h"
#include "skin/controls/basic/PaintKit.h"
#include "skin/core/ColourGeometry.h"

#include <cstddef>
#include <cstdint>

namespace vendaxo::skin {

// A path gradient over the path: `centre` inside, one `surround` colour on the outline.
void FillPathGradient(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                      Argb centre, Argb surround, const Gdiplus::PointF* focusScales = nullptr);
void DrawLineOnePixel(gdiplus::GraphicsWrapper& graphics, Argb colour, float x1, float y1, float x2,
                      float y2);

// A picture of the pictures library ({1, length, data} constant), with its stored
// resolution; empty when it does not load. Each picture is decoded once and kept as
// pixels, over which every call makes a new bitmap: painting runs no PNG decoder.
gdiplus::BitmapWrapper LoadPicture(const std::uint8_t* constant, std::size_t constantSize);

}  // namespace vendaxo::skin
