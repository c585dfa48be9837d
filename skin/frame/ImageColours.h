#pragma once

// The colour a picture's edge blends into, and a copy of a picture faded into a colour
// along two edges. A picture is given as bytes or, winning over them, as a file path.

#include "base/Text.h"
#include "gdiplus/Images.h"

#include <windows.h>

#include <optional>
#include <string>

namespace vendaxo::skin {

// The average of `sampleCount` random pixels of the picture's rightmost `edgeWidth`
// columns (a tenth of its width when not given; all columns when that is below 1) and
// its bottom `bottomHeight` rows (all rows when below 1). 0 for a picture that does not
// decode or a count below 1.
COLORREF AverageImageColour(const base::Bytes& picture, int sampleCount,
                            std::optional<int> edgeWidth = std::nullopt, int bottomHeight = 0,
                            const std::string& pictureFile = "");

// The same, of a picture already decoded.
COLORREF AverageImageColour(const gdiplus::BitmapWrapper& picture, int sampleCount,
                            std::optional<int> edgeWidth = std::nullopt, int bottomHeight = 0);

// A PNG of the picture whose right (or, with fadeRight false, left) `fadeWidth` columns
// and bottom band of the same height fade into `colour`; the fade width is 30 % of the
// picture's width when not given. Empty for a picture that does not decode.
base::Bytes MakeFadedImage(const base::Bytes& picture, std::optional<int> fadeWidth,
                           COLORREF colour, bool fadeRight = true,
                           const std::string& pictureFile = "");

// The same, of a picture already decoded.
base::Bytes MakeFadedImage(const gdiplus::ImageWrapper& picture, std::optional<int> fadeWidth,
                           COLORREF colour, bool fadeRight = true);

// The faded copy itself, before it is stored as PNG; empty for an empty picture.
gdiplus::BitmapWrapper MakeFadedBitmap(const gdiplus::ImageWrapper& picture,
                                       std::optional<int> fadeWidth, COLORREF colour,
                                       bool fadeRight = true);

}  // namespace vendaxo::skin
