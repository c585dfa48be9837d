#pragma once

#include <windows.h>

namespace vendaxo::skin {

// The procedure of skinned progress bars: the skin paints the whole window, the
// control's own painting never runs.
LRESULT CALLBACK ProgressBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the bar of a record onto its window and into the owner's cache.
void PaintProgressBar(int registryIndex, int listIndex);

}  // namespace vendaxo::skin
