/*
 * Clones an area of a decoded picture as a 32-bit ARGB bitmap, encodes the clone as PNG bytes and
 * then disposes of the clone.
 */
#include "skin/core/PictureCutting.h"

#include "gdiplus/Images.h"

namespace vendaxo::skin {

base::Bytes CutAreaToPng(const gdiplus::BitmapWrapper& source, const Gdiplus::RectF& area) {
    gdiplus::BitmapWrapper clone;
    if (!source.CloneBitmapArea(area, PixelFormat32bppARGB, clone)) {
        return {};
    }
    base::Bytes png = clone.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
    clone.DisposeImage();
    return png;
}

}  // namespace vendaxo::skin
