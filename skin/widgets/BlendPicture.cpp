/*
 * Holds a picture whose pixels live in a DIB selected into a memory DC, with a GDI+ bitmap laid
 * over those same pixels in 32-bit premultiplied form. GDI+ drawing therefore lands straight in
 * the DIB, and BlendOnto alpha-blends that DC onto another. Create must succeed before either is
 * used.
 */
#include "skin/widgets/BlendPicture.h"

namespace vendaxo::skin {

std::unique_ptr<BlendPicture> BlendPicture::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    std::unique_ptr<BlendPicture> picture(new BlendPicture());
    void* pixels = nullptr;
    picture->surface_ = base::BitmapDc::CreateDib(nullptr, width, height, &pixels);
    // The stride is four bytes a pixel: a 100-wide picture has rows of 400 bytes, which a 32-bit
    // DIB needs no padding for.
    if (!picture->surface_ ||
        !picture->bitmap_.CreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppPARGB,
                                                static_cast<BYTE*>(pixels))) {
        return nullptr;
    }
    picture->width_ = width;
    picture->height_ = height;
    return picture;
}

void BlendPicture::BlendOnto(HDC target, int x, int y) const {
    // Pending GDI work on this thread is flushed so that the DIB's pixels are complete before the
    // blend reads them.
    GdiFlush();
    // Constant alpha 255 with AC_SRC_ALPHA lets each pixel's own premultiplied alpha alone decide
    // the blend.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(target, x, y, width_, height_, surface_.dc(), 0, 0, width_, height_, blend);
}

}  // namespace vendaxo::skin
