#pragma once

// The window procedure of every skinned BUTTON control: it keeps the button's record
// (focus, press, caption) and the owner's hover fields, paints the buttons that draw
// themselves (radio buttons, check boxes, picture buttons) and repaints push buttons
// on hover changes. Owner-drawn push buttons otherwise paint through WM_DRAWITEM and
// stay owner-drawn through BM_SETSTYLE.

#include <windows.h>

#include <functional>

namespace vendaxo::skin {

LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The click animation of a toggle check box: four frames with pauses between them,
// the tick growing when `wasChecked` is false and shrinking away when it is true.
// `pause` is Sleep unless a caller watches the frames.
void PlayCheckBoxClickAnimation(HWND checkBox, bool wasChecked,
                                const std::function<void(DWORD)>& pause = Sleep);

}  // namespace vendaxo::skin
