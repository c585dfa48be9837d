#pragma once

// An opaque picture put into a pool DC at its own size by copying its pixels. GDI+ draws
// a picture into a bitmap pixel by pixel under Wine (a window-sized background took 13 ms
// of a start-up); source over an opaque picture leaves its colours, so the copy is the
// same picture.

#include <windows.h>

namespace vendaxo::gdiplus {
class BitmapWrapper;
}  // namespace vendaxo::gdiplus

namespace vendaxo::skin {

// The picture at (x, y) in the DC's pixels, exactly as a GDI+ draw at its own size over
// the DC's 32-bit RGB pixels leaves them (the colours, and 0 in the byte above them). False,
// with nothing drawn, when a pixel of the picture is not opaque or the DC's pixels can't be
// written straight (see DirectPixelsOf).
bool CopyOpaquePicture(HDC dc, int x, int y, gdiplus::BitmapWrapper& picture);

}  // namespace vendaxo::skin
