#include "skin/frame/FramePictures.h"

#include "gdiplus/Wrappers.h"

namespace vendaxo::skin {

PooledMemoryDc BitmapToMemoryDc(int width, int height, const base::Bytes& picture,
                                bool fromPicture) {
    // An empty picture is a cleared 32-bit DIB: going through GDI+ would convert every
    // zero pixel from ARGB to premultiplied ARGB.
    if (!fromPicture) {
        return CreateMemoryDcForRect({0, 0, width, height});
    }
    base::UniqueBitmap bitmap;
    {
        gdiplus::BitmapWrapper source;
        source.CreateBitmapFromBytes(picture);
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
