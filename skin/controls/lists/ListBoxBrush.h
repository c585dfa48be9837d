#pragma once

// The pattern brush a skinned list box paints its background with: a picture of what
// lies behind it, handed out on WM_CTLCOLORLISTBOX. The list box's Kj_dxjb property
// holds the one alive; each answer replaces it, and it goes with the list box's record
// (when the list box is destroyed or its window un-skinned).

#include <windows.h>

namespace vendaxo::skin {

// Sets the list box's text colour (Kj_Ztys) and a transparent background on the DC,
// frees the brush handed out before and any bitmap kept with it (Kj_wtjb), and hands
// out a new brush; nullptr when none could be made.
HBRUSH AnswerListBoxColour(HDC dc, HWND listBox);
// Frees the brush and a bitmap kept with it, and removes both properties, so that
// nothing frees them a second time.
void FreeListBoxBrush(HWND listBox);

}  // namespace vendaxo::skin
