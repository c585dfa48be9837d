#pragma once

// Style tests on a window's own GWL_STYLE bits (its parents are not looked at).

#include <windows.h>

namespace vendaxo::skin {

bool IsVisibleStyle(HWND window);
bool HasVScroll(HWND window);
bool HasHScroll(HWND window);
bool HasAnyScrollBar(HWND window);

}  // namespace vendaxo::skin
