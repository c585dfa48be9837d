#pragma once

// Drawing steps of the list controls' painters beyond the shared paint kit: a path
// gradient, a one-pixel line, and a picture of the pictures library for its sizes and
// its stored resolution.

#include "base/Text.h"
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

// A picture of the pictures library ({1, length, data} constant) with the resolution
// stored in it, for drawing at that resolution; empty when it does not load. Pictures
// drawn at their pixel size go through the paint kit's Picture, decoded once.
gdiplus::BitmapWrapper LoadPicture(const std::uint8_t* constant, std::size_t constantSize);

// A picture of the pictures library for the paint kit.
inline paint::Picture LibraryPicture(const std::uint8_t* constant, std::size_t constantSize) {
    return paint::Picture(base::BytesOfConstant(constant, constantSize));
}

}  // namespace vendaxo::skin
