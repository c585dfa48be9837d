#include "skin/core/PictureCutting.h"

#include "gdiplus/Images.h"

namespace vendaxo::skin {

Bytes CutAreaToPng(const gdiplus::BitmapWrapper& source, const Gdiplus::RectF& area) {
    gdiplus::BitmapWrapper clone;
    if (!source.CloneBitmapArea(area, PixelFormat32bppARGB, clone)) {
        return {};
    }
    Bytes png = clone.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
    clone.DisposeImage();
    return png;
}

}  // namespace vendaxo::skin
