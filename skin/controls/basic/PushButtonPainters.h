#pragma once

// The painters of push buttons: the gradient look (kind 1), the theme look (kind 0)
// and the repaint by kind that hover changes use.

#include "gdiplus/Paths.h"

#include <windows.h>

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

// Repaints a skinned button through its own DC, by its record's kind; `hover` adds
// the hot bit.
void PaintSkinnedButton(HWND window, int state = 0, bool hover = false);

// `dc` stays the caller's; `rect` is the button's rectangle in it.
void PaintGradientButton(HWND window, HDC dc, int state, const RECT& rect);
void PaintThemeButton(HWND window, HDC dc, int state, const RECT& rect);

// Strokes `path` `count` times at widths 1 to count: with the path as the clip, an
// inner glow that builds up toward the outline.
void DrawGlowStrokes(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                     int count, COLORREF colour, BYTE alpha);

}  // namespace vendaxo::skin
