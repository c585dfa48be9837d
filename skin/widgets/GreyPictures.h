#pragma once

// Icon files and the grey, washed-out pictures of disabled navigation items. Each grey
// conversion draws the picture over opaque white and rebuilds every pixel from that
// composite and the picture's own colour.

#include "base/GdiObjects.h"
#include "base/Text.h"

#include <windows.h>

#include <string>

namespace vendaxo::gdiplus {
class BitmapWrapper;
}

namespace vendaxo::skin {

// The icon of an icon file; empty when the file cannot be read as one.
[[nodiscard]] base::UniqueIcon LoadIconFromFile(const std::string& path);
// The PNG of the icon's picture with its alpha rebuilt, in grey when `grey` is set.
base::Bytes GreyIconToPng(HICON icon, bool grey = false);
// Turns a loaded bitmap grey in place; returns 1.
int GreyImageInPlace(gdiplus::BitmapWrapper& bitmap);
// The PNG of the grey form of a picture.
base::Bytes GreyImageBytes(const base::Bytes& picture);

}  // namespace vendaxo::skin
