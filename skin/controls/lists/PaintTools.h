#pragma once

// The few GDI+ steps every painter of the list controls repeats: a path, a fill, a
// one-pixel outline, a picture from the pictures library. Each makes its brush or pen
// for the one step and frees it.

#include "gdiplus/Wrappers.h"
#include "skin/core/ColourGeometry.h"

#include <cstddef>
#include <cstdint>

namespace vendaxo::skin {

gdiplus::GraphicsPathWrapper RoundRectPath(float x, float y, float width, float height,
                                           int cornerSize);
gdiplus::GraphicsPathWrapper RectanglePath(float x, float y, float width, float height);
gdiplus::GraphicsPathWrapper EllipsePath(float x, float y, float width, float height);

void FillSolid(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
               Argb colour);
// A linear gradient (tile wrap) from `from` in `first` to `to` in `second`.
void FillLinear(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                const Gdiplus::PointF& from, const Gdiplus::PointF& to, Argb first, Argb second);
void FillRectangleSolid(gdiplus::GraphicsWrapper& graphics, float x, float y, float width,
                        float height, Argb colour);
// A path gradient over the path: `centre` inside, `surround` on the outline.
void FillPathGradient(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                      Argb centre, Argb surround,
                      const Gdiplus::PointF* focusScales = nullptr);
void OutlinePath(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                 Argb colour);
void DrawLineOnePixel(gdiplus::GraphicsWrapper& graphics, Argb colour, float x1, float y1, float x2,
                      float y2);

// A picture of the pictures library ({1, length, data} constant); empty when it does not load.
gdiplus::BitmapWrapper LoadPicture(const std::uint8_t* constant, std::size_t constantSize);

}  // namespace vendaxo::skin
