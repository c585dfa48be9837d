#pragma once

// Drop shadows: a layered, click-through popup of class yinyWindow owned by the shadowed
// window, kept around it with a margin of the shadow depth and painted with per-pixel
// alpha from a computed blurred outline, a shadow picture, or both.

#include "skin/core/MemoryDcPool.h"

#include "base/Text.h"

#include <windows.h>

#include <optional>

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

// Sides of a computed shadow.
enum ShadowSides {
    kShadowTop = 1,
    kShadowBottom = 2,
    kShadowLeft = 4,
    kShadowRight = 8,
    kShadowRing = 15,
    kShadowWholeFrame = 16,
};

struct ShadowOptions {
    int depth = 10;
    int sides = kShadowRing;
    COLORREF colour = 0x000000;
    int transparency = 80;  // the shadow colour's alpha
    base::Bytes picture;
    int pictureX = 0;  // negative: from the right
    int pictureY = 0;  // negative: from the bottom
    int pictureMode = 0;
    bool pictureClip = true;
    bool pictureOnly = false;
    bool drag = false;  // a click on the shadow drags the window
};

// 1 when the shadow was attached or updated; 0 for a window without a registry entry.
int AttachShadow(HWND window, const ShadowOptions& options = {});
HWND CreateShadowWindow(HWND window, int depth, COLORREF colour, int transparency, int sides);
// Moves a visible shadow around the window's rectangle, or around `rect` (screen
// coordinates) when given.
void PlaceShadow(HWND window, bool repaint = false, std::optional<RECT> rect = std::nullopt);
// On WM_WINDOWPOSCHANGING: a visible shadow moves to the window's new place and size
// before the window does; what the flags leave out (SWP_NOMOVE, SWP_NOSIZE) is taken
// from the window as it stands.
void PlaceShadowForMove(HWND window, const WINDOWPOS& move);
// Presents the shadow's picture on its layered window.
void PaintShadow(HWND shadowWindow);
// The shadow's picture, premultiplied, at the shadow window's size: the computed shadow
// from its properties and its owner's shadow picture.
[[nodiscard]] PooledMemoryDc ComposeShadow(HWND shadowWindow);
// Draws the blurred outline at (x, y) into the target; a depth below 1 draws nothing.
void DrawComputedShadow(gdiplus::GraphicsWrapper& target, int sides, int depth, COLORREF colour,
                        int transparency, int x, int y, int width, int height,
                        bool squareCorners = false);
void ClearTransparentExStyle(HWND window);

}  // namespace vendaxo::skin
