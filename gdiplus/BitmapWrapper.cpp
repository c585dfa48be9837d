/*
 * Wraps GDI+ bitmaps through the flat API. Each create method hands YieldInto the wrapper that is
 * to receive the handle, along with a lambda that calls one GdipCreateBitmap function with an
 * out-pointer. Value getters go through Query, and status-only calls return what StoreStatus makes
 * of the GDI+ status. HBITMAP and HICON conversions return raw system handles instead of wrappers.
 * RotateBitmap sizes a 32bpp ARGB bitmap with GetRotatedSize unless a size is given, draws the
 * source into it under a centring, rotating transform, and gives that bitmap to a receiver, while
 * a guard frees the scratch objects on each early return.
 */
#include "gdiplus/Graphics.h"
#include "gdiplus/Images.h"
#include "gdiplus/detail/CallRules.h"

#include <cmath>

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::Query;
using detail::YieldInto;

// The stream is copied before CloneImage runs, so a copy of an image read from a stream gets its
// own stream rather than sharing this wrapper's.
BitmapWrapper BitmapWrapper::Copy() const {
    BitmapWrapper copy;
    copy.stream() = stream().Copy();
    CloneImage(copy);
    return copy;
}

bool BitmapWrapper::CreateBitmapFromFile(const std::string& fileName, bool useIcm) {
    return CreateBitmapFromFileW(base::TextToUtf16(fileName).c_str(), useIcm);
}

bool BitmapWrapper::CreateBitmapFromFileW(const wchar_t* fileName, bool useIcm) {
    return YieldInto<Gdiplus::GpBitmap>(*this, [&](Gdiplus::GpBitmap** bitmap) {
        return useIcm ? GdipCreateBitmapFromFileICM(fileName, bitmap)
                      : GdipCreateBitmapFromFile(fileName, bitmap);
    });
}

bool BitmapWrapper::CreateBitmapFromBytes(const Bytes& bytes, bool useIcm) {
    // The stream is kept in this wrapper's stream member because GDI+ may read a stream-backed
    // bitmap lazily and needs the stream for as long as the bitmap exists.
    IStream* stream = this->stream().CreateFromBytes(bytes);
    return YieldInto<Gdiplus::GpBitmap>(*this, [&](Gdiplus::GpBitmap** bitmap) {
        return useIcm ? GdipCreateBitmapFromStreamICM(stream, bitmap)
                      : GdipCreateBitmapFromStream(stream, bitmap);
    });
}

bool BitmapWrapper::CreateBitmapFromScan0(int width, int height, int stride, int pixelFormat,
                                          BYTE* pixels) {
    return YieldInto<Gdiplus::GpBitmap>(*this, [&](Gdiplus::GpBitmap** bitmap) {
        return GdipCreateBitmapFromScan0(width, height, stride, pixelFormat, pixels, bitmap);
    });
}

bool BitmapWrapper::CreateEmptyBitmap(int width, int height, int pixelFormat) {
    // Stride 0 and the pixel argument's default go to CreateBitmapFromScan0 for a bitmap of the
    // given size and format, e.g. 100 by 50 in PixelFormat32bppARGB.
    return CreateBitmapFromScan0(width, height, 0, pixelFormat);
}

bool BitmapWrapper::CreateBitmapFromGraphics(int width, int height,
                                             const GraphicsWrapper& graphics) {
    return YieldInto<Gdiplus::GpBitmap>(*this, [&](Gdiplus::GpBitmap** bitmap) {
        return GdipCreateBitmapFromGraphics(width, height, graphics.typedHandle(), bitmap);
    });
}

bool BitmapWrapper::CreateBitmapFromGdiDib(const BITMAPINFO* info, void* pixels) {
    return YieldInto<Gdiplus::GpBitmap>(*this, [&](Gdiplus::GpBitmap** bitmap) {
        return GdipCreateBitmapFromGdiDib(info, pixels, bitmap);
    });
}

bool BitmapWrapper::CreateBitmapFromHBITMAP(HBITMAP source, HPALETTE palette) {
    return YieldInto<Gdiplus::GpBitmap>(*this, [&](Gdiplus::GpBitmap** bitmap) {
        return GdipCreateBitmapFromHBITMAP(source, palette, bitmap);
    });
}

bool BitmapWrapper::CreateBitmapFromHICON(HICON icon) {
    return YieldInto<Gdiplus::GpBitmap>(
        *this, [&](Gdiplus::GpBitmap** bitmap) { return GdipCreateBitmapFromHICON(icon, bitmap); });
}

bool BitmapWrapper::CreateBitmapFromResource(HINSTANCE instance, const wchar_t* name) {
    return YieldInto<Gdiplus::GpBitmap>(*this, [&](Gdiplus::GpBitmap** bitmap) {
        return GdipCreateBitmapFromResource(instance, name, bitmap);
    });
}

HBITMAP BitmapWrapper::CreateHBITMAPFromBitmap(ARGB background) {
    // Returns a new GDI bitmap that the caller frees with DeleteObject; GDI+ uses background
    // behind transparent pixels.
    return Query<HBITMAP>([&](HBITMAP* bitmap) {
        return GdipCreateHBITMAPFromBitmap(bitmapHandle(), bitmap, background);
    });
}

HICON BitmapWrapper::CreateHICONFromBitmap() {
    return Query<HICON>(
        [&](HICON* icon) { return GdipCreateHICONFromBitmap(bitmapHandle(), icon); });
}

bool BitmapWrapper::CloneBitmapArea(const RectF& area, int pixelFormat,
                                    ImageWrapper& receiver) const {
    // The clone goes to receiver, not this wrapper, and the area may have fractional edges.
    return YieldInto<Gdiplus::GpBitmap>(receiver, [&](Gdiplus::GpBitmap** clone) {
        return GdipCloneBitmapArea(area.X, area.Y, area.Width, area.Height, pixelFormat,
                                   bitmapHandle(), clone);
    });
}

bool BitmapWrapper::CloneBitmapAreaI(const Rect& area, int pixelFormat,
                                     ImageWrapper& receiver) const {
    return YieldInto<Gdiplus::GpBitmap>(receiver, [&](Gdiplus::GpBitmap** clone) {
        return GdipCloneBitmapAreaI(area.X, area.Y, area.Width, area.Height, pixelFormat,
                                    bitmapHandle(), clone);
    });
}

bool BitmapWrapper::BitmapLockBits(const Rect& area, UINT flags, int pixelFormat,
                                   BitmapData& data) {
    // GDI+ fills data with a pointer to the locked pixels; the same data must reach
    // BitmapUnlockBits before the bitmap is used in other ways.
    return StoreStatus(GdipBitmapLockBits(bitmapHandle(), &area, flags, pixelFormat, &data));
}

bool BitmapWrapper::BitmapUnlockBits(BitmapData& data) {
    return StoreStatus(GdipBitmapUnlockBits(bitmapHandle(), &data));
}

ARGB BitmapWrapper::BitmapGetPixel(int x, int y) const {
    return Query<ARGB>(
        [&](ARGB* colour) { return GdipBitmapGetPixel(bitmapHandle(), x, y, colour); });
}

bool BitmapWrapper::BitmapSetPixel(int x, int y, ARGB colour) {
    return StoreStatus(GdipBitmapSetPixel(bitmapHandle(), x, y, colour));
}

bool BitmapWrapper::BitmapSetResolution(float dpiX, float dpiY) {
    return StoreStatus(GdipBitmapSetResolution(bitmapHandle(), dpiX, dpiY));
}

namespace {

// Frees what a rotated copy made on the paths that give up.
struct RotationScratch {
    Gdiplus::GpBitmap* bitmap = nullptr;
    Gdiplus::GpGraphics* graphics = nullptr;
    // The graphics draws on the bitmap, so it is deleted before the bitmap is disposed.
    ~RotationScratch() {
        if (graphics) {
            GdipDeleteGraphics(graphics);
        }
        if (bitmap) {
            GdipDisposeImage(bitmap);
        }
    }
};

}  // namespace

bool BitmapWrapper::RotateBitmap(float angle, ImageWrapper& receiver, std::optional<ARGB> fill,
                                 std::optional<int> interpolationMode,
                                 std::optional<SizeF> size) const {
    // angle reaches the matrix as given in degrees, but GetRotatedSize receives it cut to an int,
    // so an angle of 30.7 is sized as 30 degrees.
    UINT width = 0;
    UINT height = 0;
    GdipGetImageWidth(bitmapHandle(), &width);
    GdipGetImageHeight(bitmapHandle(), &height);
    SizeF target;
    if (size) {
        target = *size;
    } else {
        GetRotatedSize(static_cast<float>(width), static_cast<float>(height),
                       static_cast<int>(angle), target.Width, target.Height);
    }

    RotationScratch scratch;
    // Whatever the source's format, the scratch is 32bpp ARGB; the float sizes are cut toward
    // zero, so 49.9 becomes 49 pixels.
    if (!StoreStatus(GdipCreateBitmapFromScan0(static_cast<INT>(target.Width),
                                               static_cast<INT>(target.Height), 0,
                                               PixelFormat32bppARGB, nullptr, &scratch.bitmap))) {
        return false;
    }
    float dpiX = 0.0f;
    float dpiY = 0.0f;
    // Giving the scratch the source's resolution makes GdipDrawImage at 0,0 draw the source at its
    // pixel size instead of rescaling it.
    GdipGetImageHorizontalResolution(bitmapHandle(), &dpiX);
    GdipGetImageVerticalResolution(bitmapHandle(), &dpiY);
    GdipBitmapSetResolution(scratch.bitmap, dpiX, dpiY);
    if (!StoreStatus(GdipGetImageGraphicsContext(scratch.bitmap, &scratch.graphics))) {
        return false;
    }
    // The fill covers the whole target before the image is drawn, so the corners the turned image
    // leaves uncovered take that colour.
    if (fill) {
        Gdiplus::GpSolidFill* brush = nullptr;
        if (!StoreStatus(GdipCreateSolidFill(*fill, &brush))) {
            return false;
        }
        GdipFillRectangle(scratch.graphics, brush, 0.0f, 0.0f, target.Width, target.Height);
        GdipDeleteBrush(brush);
    }
    if (interpolationMode) {
        GdipSetInterpolationMode(scratch.graphics,
                                 static_cast<Gdiplus::InterpolationMode>(*interpolationMode));
    }
    // The matrix is outside the guard; once it exists no path returns early, so it is always
    // deleted below.
    Gdiplus::GpMatrix* matrix = nullptr;
    if (!StoreStatus(GdipCreateMatrix(&matrix))) {
        return false;
    }
    // Centre the source in the new bitmap, then turn it about the new bitmap's centre.
    GdipTranslateMatrix(matrix, target.Width / 2, target.Height / 2, Gdiplus::MatrixOrderPrepend);
    GdipRotateMatrix(matrix, angle, Gdiplus::MatrixOrderPrepend);
    GdipTranslateMatrix(matrix, -target.Width / 2, -target.Height / 2, Gdiplus::MatrixOrderPrepend);
    // Each step is prepended, so this last one runs first on source points: it offsets the source
    // by half the size difference, e.g. (49 - 100) / 2 = -25.5 and (99 - 50) / 2 = 24.5 for 100 by
    // 50 turned 90 degrees.
    GdipTranslateMatrix(matrix, (target.Width - static_cast<float>(width)) / 2,
                        (target.Height - static_cast<float>(height)) / 2,
                        Gdiplus::MatrixOrderPrepend);
    GdipSetWorldTransform(scratch.graphics, matrix);
    const bool ok = StoreStatus(GdipDrawImage(scratch.graphics, bitmapHandle(), 0.0f, 0.0f));
    GdipResetWorldTransform(scratch.graphics);
    GdipDeleteMatrix(matrix);
    // Exchanging nulls into the guard keeps its destructor from freeing what is released here or
    // now owned by receiver; the bitmap goes to receiver even when drawing failed, and ok reports
    // that.
    GdipDeleteGraphics(std::exchange(scratch.graphics, nullptr));
    receiver.SetNativeHandle(std::exchange(scratch.bitmap, nullptr));
    return ok;
}

// Turns the corners of a box with half-extents (width-1)/2 and (height-1)/2 about the origin and
// keeps the larger diagonal span per axis. For 100 by 50 at 90 degrees the corners land at (±24.5,
// ±49.5), giving 49 by 99.
void BitmapWrapper::GetRotatedSize(float width, float height, int degrees, float& rotatedWidth,
                                   float& rotatedHeight) {
    const auto radians = static_cast<float>(degrees * 3.1415926535 / 180.0);
    const auto s = static_cast<float>(std::sin(radians));
    const auto c = static_cast<float>(std::cos(radians));
    const float a = (width - 1) / 2;
    const float b = (height - 1) / 2;
    struct Corner {
        float x;
        float y;
    };
    const auto turn = [&](float x, float y) { return Corner{c * x + s * y, -s * x + c * y}; };
    const Corner p1 = turn(-a, b);
    const Corner p2 = turn(a, b);
    const Corner p3 = turn(-a, -b);
    const Corner p4 = turn(a, -b);
    rotatedWidth = std::max(std::fabs(p4.x - p1.x), std::fabs(p3.x - p2.x));
    rotatedHeight = std::max(std::fabs(p4.y - p1.y), std::fabs(p3.y - p2.y));
}

}  // namespace vendaxo::gdiplus
