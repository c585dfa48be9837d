#pragma once

#include <windows.h>

namespace vendaxo::skin {

// Gives a skinned frame window or message box its skin back as it is destroyed: frees
// what its entry holds (the caption tooltip among it), puts its previous procedure back,
// drops the entry and renumbers every registry index kept in window properties.
void UnskinWindow(HWND window);

}  // namespace vendaxo::skin
