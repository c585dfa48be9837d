#pragma once

#include <windows.h>

namespace vendaxo::skin {

// The procedure of skinned trackbars: the skin paints the whole window, the control's
// own painting never runs; the thumb grows while the mouse is over the trackbar.
LRESULT CALLBACK TrackbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the trackbar of a record onto its window and into the owner's cache.
void PaintTrackbar(int registryIndex, int listIndex);

}  // namespace vendaxo::skin
