#pragma once

// The mouse and timer half of the frame procedure: caption-button hover fades, presses
// and clicks, the caption double-click, status-panel clicks, and sizing or dragging.

#include <windows.h>

namespace vendaxo::skin {

// The caption button the latest hit test of a mouse move or press found, in any skinned
// window; 0 for none. The pressed look draws its glyph.
extern int lastCaptionButtonHit;

inline constexpr int kCaptionFadeSteps = 8;
inline constexpr UINT kCaptionFadeTickMs = 20;
inline constexpr int kCaptionGlowPerStep = 30;

void OnFrameMouseMove(int registryIndex, LPARAM point);
void OnFrameMouseHover(int registryIndex);
void OnFrameMouseLeave(int registryIndex);
// A tick of the caption fade timer, whose id is the window handle.
void OnCaptionFadeTimer(int registryIndex);
void OnFrameLeftButtonDown(int registryIndex, LPARAM point);
void OnFrameLeftButtonUp(int registryIndex);
void OnFrameDoubleClick(int registryIndex, LPARAM point);
void OnFrameRightButtonDown(int registryIndex, LPARAM point);

// Carries out a caption button: close, maximise or restore, minimise, or a callback.
void CaptionButtonAction(int registryIndex, int button);

// Stops the caption fade timer of a skinned window (a window timer whose id is the window
// itself, owned by the window's registry entry).
void StopCaptionFadeTimer(HWND window);

}  // namespace vendaxo::skin
