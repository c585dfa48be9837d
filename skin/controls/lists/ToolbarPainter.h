#pragma once

// A toolbar drawn whole by the skin: every button's face by its state, frame, separator
// lines, icon, drop-down arrow and text, on the owner's background.

#include <windows.h>

namespace vendaxo::skin {

// Paints every button, shows the result and puts it into the owner's cache.
void PaintToolbar(HWND toolbar);
// Draws one button into `dc`, which covers the toolbar's client area.
void PaintToolbarButton(HWND toolbar, int index, HDC dc, bool hot = false);
// Draws the icon in grey at (x, y); an indeterminate button's grey is tinted red. Black,
// grey and white pixels of the icon leave what lies under them.
void DrawGrayIcon(HDC dc, int x, int y, HICON icon, BYTE state);

}  // namespace vendaxo::skin
