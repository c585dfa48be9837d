#pragma once

// The border of a skinned frame's picture: a dark outer line and, without a drop shadow,
// a light inner line, both rounded at the corners.

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

// Draws into the entry's frameDc, which `graphics` is bound to; whatever `graphics` still
// holds is flushed first.
void DrawFrameBorder(int registryIndex, gdiplus::GraphicsWrapper& graphics);

}  // namespace vendaxo::skin
