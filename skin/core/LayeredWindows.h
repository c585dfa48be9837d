#pragma once

// Constant-alpha blending and the routines through which the skin drives layered
// windows.

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

inline constexpr COLORREF kMagentaKey = 0xFF00FF;

bool AlphaBlendConstant(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                        int sourceY, int sourceWidth, int sourceHeight, BYTE alpha = 255);

struct LayeredPresentation {
    HDC sourceDc = nullptr;  // default: the frameDc of the window's registry entry
    BYTE alpha = 255;
    std::optional<POINT> position;  // default: where the window is now
    std::optional<SIZE> size;       // default: its current size
    POINT sourcePoint{0, 0};
};

// Pushes a 32-bit picture with per-pixel alpha to a layered window.
void PresentLayeredWindow(HWND window, const LayeredPresentation& presentation = {});
void EnsureLayeredStyle(HWND window, bool clickThrough = false);
void SetLayeredAlpha(HWND window, BYTE alpha, COLORREF colourKey = kMagentaKey);
bool IsLayeredWindow(HWND window);

}  // namespace vendaxo::skin
