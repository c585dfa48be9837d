#pragma once

#include <windows.h>

namespace vendaxo::skin {

// The procedure of transparent children: the child paints itself, then its picture is
// copied into the owner's background cache.
LRESULT CALLBACK TransparentChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vendaxo::skin
