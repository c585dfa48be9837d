#pragma once

#include <windows.h>

namespace vendaxo::skin {

// Gives a skinned frame window or message box its skin back as it is destroyed: frees
// what its entry holds (the caption tooltip among it), puts its previous procedure back,
// drops the entry and renumbers every registry index kept in window properties.
void UnskinWindow(HWND window);
// WM_NCDESTROY of a skinned window: un-skins it, then hands the message to the procedure
// the skin had replaced.
LRESULT UnskinAndPassOn(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace vendaxo::skin
