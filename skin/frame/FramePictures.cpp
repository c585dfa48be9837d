#include "skin/frame/FramePictures.h"

#include "gdiplus/Wrappers.h"

namespace vendaxo::skin {

PooledMemoryDc BitmapToMemoryDc(int width, int height, const base::Bytes& picture,
                                bool fromPicture) {
    base::UniqueBitmap bitmap;
    {
        gdiplus::BitmapWrapper source;
        if (fromPicture) {
            source.CreateBitmapFromBytes(picture);
        } else {
            source.CreateEmptyBitmap(width, height, PixelFormat32bppARGB);
        }
        bitmap.reset(source.CreateHBITMAPFromBitmap(0));
    }
    base::UniqueDc dc(CreateCompatibleDC(nullptr));
    if (!dc) {
        return {};
    }
    const HGDIOBJ previous = bitmap ? SelectObject(dc.get(), bitmap.get()) : nullptr;
    const HDC handle = dc.release();
    RegisterMemoryDc(handle, bitmap.release(), previous);
    return PooledMemoryDc(handle);
}

}  // namespace vendaxo::skin
