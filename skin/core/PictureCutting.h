#pragma once

// Cutting an area out of a decoded picture into a PNG of a 32-bit ARGB bitmap.

#include "base/Text.h"

#include <windows.h>

#include <gdiplus.h>

namespace vendaxo::gdiplus {
class BitmapWrapper;
}

namespace vendaxo::skin {

// Empty bytes for an area GDI+ refuses (zero or negative size, or outside the picture).
base::Bytes CutAreaToPng(const gdiplus::BitmapWrapper& source, const Gdiplus::RectF& area);

}  // namespace vendaxo::skin
