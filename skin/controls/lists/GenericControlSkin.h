#pragma once

// Generic skinned controls: a toolbar is drawn by the skin; a control of another class
// paints itself and the skin lays its picture, with its own background colour keyed out,
// on the owner's background. Their links are the Kj_ properties.

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

// Lists the control with the entry of its nearest skinned window and installs the
// generic procedure; a control with child windows becomes a container too (with no face
// of its own and the given fill). colourKey: the control's own background colour, by
// default COLOR_BTNFACE. Nothing for a control under no skinned window or listed already.
void SkinGenericControl(HWND window, std::optional<COLORREF> colourKey = std::nullopt,
                        COLORREF containerFillColour = 0, int containerFillAlpha = 0,
                        int dropButtonOverlay = 0);

LRESULT CALLBACK GenericControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Copies the control's client area from the owner's background cache into `dc` (the
// control's own DC when none is given), its visible children clipped out.
void RepaintControlBackground(HWND window, HDC dc = nullptr);
// A thin frame and a drop button at the right edge over a self-painted control's picture.
void PaintDropButtonOverlay(HWND window, HDC dc);

}  // namespace vendaxo::skin
