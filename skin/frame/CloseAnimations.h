#pragma once

// The close animations: the window's picture is taken once, then ten frames, each more
// transparent and (but for the fade) smaller or moved, are pushed to the window as a
// per-pixel-alpha layered window. Each runs to its end inside the call and leaves the
// window layered with its last frame.

#include "skin/core/LayeredWindows.h"

#include "base/Text.h"

#include <windows.h>

#include <functional>

namespace vendaxo::skin {

// Where the animations take the window's picture, push their frames and wait between
// them; tests put recorders in their place.
struct CloseAnimationOutput {
    std::function<base::Bytes(HWND window)> capture;
    std::function<void(HWND window, const LayeredPresentation& frame)> present;
    std::function<void(DWORD milliseconds)> pause;
};
// Empty members keep their defaults: the screen capture, PresentLayeredWindow and Sleep.
void SetCloseAnimationOutput(CloseAnimationOutput output);

void CloseAnimationShrink(HWND window);
void CloseAnimationPulse(HWND window);
void CloseAnimationFade(HWND window, bool skipLayering = false);
void CloseAnimationSquashVertical(HWND window);
void CloseAnimationCollapseUp(HWND window);
void CloseAnimationCollapseDown(HWND window);
void CloseAnimationCollapseLeft(HWND window);
void CloseAnimationCollapseRight(HWND window);
void CloseAnimationSquashHorizontal(HWND window);
// Animation 1 to 9; any other number plays nothing.
void PlayCloseAnimation(HWND window, int animation);

void ClearLayeredExStyle(HWND window);
// The window's picture as it is on the screen, copied from its window DC, as BMP file bytes.
base::Bytes CaptureWindowPicture(HWND window);

}  // namespace vendaxo::skin
