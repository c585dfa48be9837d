#pragma once

// The picture of a skinned message box, in window coordinates: a background borrowed from
// its owner's skin under white gradients, the separator above the push buttons, the
// border, a glowing title and the close button.

#include "skin/core/GlowText.h"

#include "base/GdiObjects.h"

#include <windows.h>

#include <gdiplus.h>

#include <string>

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

// Makes the box's frame picture anew (freeing the last one) and copies it onto the box.
void PaintMessageBoxFrame(HWND box);
// Frees the box's frame picture: the box owns it, not the memory-DC pool.
void FreeMessageBoxFrame(HWND box);
// Text outlined and filled over a glow made by shrinking and enlarging its shape.
void DrawMessageBoxTitle(gdiplus::GraphicsWrapper& target, const std::string& text,
                         const Gdiplus::RectF& layout, COLORREF textColour, COLORREF glowColour,
                         int blurFactor, const std::string& fontName = kDefaultFontName,
                         int fontStyle = 0, float fontSize = 13, int alignment = 0,
                         int lineAlignment = 0);
// Outside a full paint it binds `graphics` to the frame picture, paints the button hot
// or plain, and copies the button's box onto the box.
void PaintMessageBoxCloseButton(int registryIndex, int button, gdiplus::GraphicsWrapper& graphics,
                                bool inFullPaint, bool hot);
// The window DC, its visible children excluded.
[[nodiscard]] base::WindowDc GetWindowDcWithoutChildren(HWND window);
// HTCLOSE over the close button, HTCAPTION along the top, else HTCLIENT.
LRESULT MessageBoxHitTest(HWND box, LPARAM screenPoint);

}  // namespace vendaxo::skin
