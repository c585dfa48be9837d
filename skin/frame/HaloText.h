#pragma once

// Text with a hard halo: four copies in the halo colour around it, then the text.

#include "skin/core/GlowText.h"

#include <windows.h>

#include <gdiplus.h>

#include <string>

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

// The halo copies are moved by `haloWidth` right, left, down and up, at alpha 150; the
// text goes on top at alpha 255. Sizes are em sizes in world units; alignments are GDI+
// string alignments (0 near, 1 centre, 2 far). Lines that do not fit whole are left out.
void DrawHaloText(gdiplus::GraphicsWrapper& graphics, const std::string& text,
                  const Gdiplus::RectF& layout, COLORREF textColour, COLORREF haloColour,
                  int haloWidth = 1, const std::string& fontFace = kDefaultFontName,
                  int fontStyle = 0, float fontSize = 13, int alignment = 0, int lineAlignment = 0,
                  bool wrap = true, bool ellipsis = false);

}  // namespace vendaxo::skin
