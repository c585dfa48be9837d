#pragma once

#include <windows.h>

namespace vendaxo::skin {

// TransparentBlt from (0, 0) of `source` that leaves out the key colour, matched by
// colour alone whatever the alpha byte of the source's pixels (GDI+ leaves 255 there
// on a 32-bit DIB, and some TransparentBlt implementations compare the whole pixel).
// Between two 32-bit DIB sections the pixels are copied directly, inside the target's
// clip region.
void KeyedCopy(HDC target, int x, int y, int width, int height, HDC source, COLORREF key);

}  // namespace vendaxo::skin
