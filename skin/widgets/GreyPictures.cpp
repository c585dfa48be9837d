/*
 * Loads icon files and turns icons and pictures into grey or alpha-rebuilt forms. Each conversion
 * first draws the picture over opaque white: icons go through a GDI memory DC, other pictures
 * through a GDI+ bitmap. Then, pixel by pixel, it compares that composite's colour with the
 * picture's own colour, alpha dropped, and writes what the matching rule returns. Results come
 * back as PNG bytes or are written into the bitmap itself.
 */
#include "skin/widgets/GreyPictures.h"

#include "gdiplus/Wrappers.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/MemoryDcPool.h"

namespace vendaxo::skin {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr Argb kOpaqueWhite = 0xFFFFFFFF;

COLORREF WithoutAlpha(Argb argb) {
    BYTE alpha = 0;
    return ArgbToRgb(argb, alpha);
}

COLORREF Grey(int level) {
    return RGB(level, level, level);
}

// The composite's mean level, and whether it is a neutral grey brighter than black.
struct Composite {
    int level;
    bool brightNeutral;
};

Composite Measure(COLORREF composite) {
    const int r = GetRValue(composite);
    const int g = GetGValue(composite);
    const int b = GetBValue(composite);
    // The mean is an integer: (10+20+31)/3 gives 20. A neutral grey needs all three channels equal
    // and nonzero, so black never counts.
    return {(r + g + b) / 3, r == g && g == b && r > 0};
}

// The grey rule of pictures: a transparent pixel stays transparent, opaque white
// becomes transparent, and a coloured pixel an opaque grey of its mean level.
Argb GreyPicturePixel(COLORREF composite, COLORREF own) {
    const Composite c = Measure(composite);
    // Level 255 gives alpha 0 and level 0 gives 255, so darker composites come out more opaque.
    const BYTE rebuiltAlpha = static_cast<BYTE>(255 - c.level);
    // Composite and own colour differ where white showed through. A composite of (200,200,200) is
    // bright neutral: level 200, alpha 55, grey 55. A composite of (200,100,0) gives grey 100 with
    // alpha 155.
    if (composite != own) {
        return c.brightNeutral ? RgbToArgb(Grey(255 - c.level), rebuiltAlpha)
                               : RgbToArgb(Grey(c.level), rebuiltAlpha);
    }
    // A pure white pixel that is unchanged by the composite becomes fully transparent.
    if (composite == kWhite) {
        return RgbToArgb(kWhite, 0);
    }
    return RgbToArgb(Grey(c.level), 255);
}

// The rule of icons: the colour of the composite (grey when asked) with the alpha rebuilt.
Argb IconPixel(COLORREF composite, COLORREF own, bool grey) {
    const Composite c = Measure(composite);
    // With grey unset, the composite's colour is kept as it is.
    const COLORREF colour = grey ? Grey(c.level) : composite;
    if (composite != own) {
        const BYTE rebuiltAlpha = static_cast<BYTE>(255 - c.level);
        return c.brightNeutral ? RgbToArgb(Grey(255 - c.level), rebuiltAlpha)
                               : RgbToArgb(colour, rebuiltAlpha);
    }
    return RgbToArgb(colour, 255);
}

// A copy of the picture drawn over opaque white.
gdiplus::BitmapWrapper WhiteComposite(const gdiplus::BitmapWrapper& picture, int width,
                                      int height) {
    gdiplus::BitmapWrapper composite;
    composite.CreateEmptyBitmap(width, height);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(composite);
        graphics.GraphicsClear(kOpaqueWhite);
        graphics.DrawImageRect(picture, 0, 0, static_cast<float>(width), static_cast<float>(height),
                               Gdiplus::UnitPixel);
    }
    return composite;
}

// Writes the grey rule's result of every pixel of `source` into `target`.
void GreyPixels(const gdiplus::BitmapWrapper& composite, const gdiplus::BitmapWrapper& source,
                gdiplus::BitmapWrapper& target, int width, int height) {
    // Each pixel is read before the same position is written, so source and target may be one
    // bitmap, as GreyImageInPlace passes it.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const COLORREF c = WithoutAlpha(composite.BitmapGetPixel(x, y));
            const COLORREF p = WithoutAlpha(source.BitmapGetPixel(x, y));
            target.BitmapSetPixel(x, y, GreyPicturePixel(c, p));
        }
    }
}

}  // namespace

base::UniqueIcon LoadIconFromFile(const std::string& path) {
    return base::UniqueIcon(
        static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
}

base::Bytes GreyIconToPng(HICON icon, bool grey) {
    gdiplus::BitmapWrapper picture;
    // The bitmap made from the icon supplies the size and the own colours, and is then rewritten
    // pixel by pixel.
    picture.CreateBitmapFromHICON(icon);
    const int width = static_cast<int>(picture.GetImageWidth());
    const int height = static_cast<int>(picture.GetImageHeight());
    {
        // The pool DC is released at the end of this block, before the PNG is saved.
        const PooledMemoryDc canvas = CreateMemoryDcForRect({0, 0, width, height});
        {
            gdiplus::GraphicsWrapper graphics;
            graphics.CreateFromHDC(canvas.get());
            graphics.GraphicsClear(kOpaqueWhite);
        }
        // The icon is drawn with its mask and alpha over the white that GDI+ cleared, which gives
        // the composite on the DC.
        DrawIconEx(canvas.get(), 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                // GetPixel yields a COLORREF without alpha, comparable with the own colour
                // stripped by WithoutAlpha.
                const COLORREF c = GetPixel(canvas.get(), x, y);
                const COLORREF p = WithoutAlpha(picture.BitmapGetPixel(x, y));
                picture.BitmapSetPixel(x, y, IconPixel(c, p, grey));
            }
        }
    }
    return picture.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
}

int GreyImageInPlace(gdiplus::BitmapWrapper& bitmap) {
    const int width = static_cast<int>(bitmap.GetImageWidth());
    const int height = static_cast<int>(bitmap.GetImageHeight());
    // The composite is taken before any pixel changes, because GreyPixels writes into the bitmap
    // it also reads its own colours from.
    const gdiplus::BitmapWrapper composite = WhiteComposite(bitmap, width, height);
    GreyPixels(composite, bitmap, bitmap, width, height);
    return 1;
}

base::Bytes GreyImageBytes(const base::Bytes& picture) {
    gdiplus::BitmapWrapper source;
    source.CreateBitmapFromBytes(picture);
    const int width = static_cast<int>(source.GetImageWidth());
    const int height = static_cast<int>(source.GetImageHeight());
    gdiplus::BitmapWrapper composite = WhiteComposite(source, width, height);
    // The composite is both read and overwritten here, while source keeps the own colours
    // untouched.
    GreyPixels(composite, source, composite, width, height);
    return composite.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
}

}  // namespace vendaxo::skin
