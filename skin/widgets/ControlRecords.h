#pragma once

// The control-table records that navigation bars and layered panels take.

#include <windows.h>

namespace vendaxo::skin {

// The first record whose free flag is set; 0 when none.
int FindFreeControlRecord();
// Whether a live record other than `ownIndex` holds `window`: attaching a second control
// to it would subclass it twice.
bool IsHeldByAnotherControl(HWND window, int ownIndex);

}  // namespace vendaxo::skin
