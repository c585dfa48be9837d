/*
 * Recolours the check-mark picture in the theme colour. It decodes the PNG into a GDI+ bitmap,
 * replaces each pixel that is not pure white with a tinted, partly clear pixel, and encodes the
 * result back to PNG bytes. All of this work happens again at each call.
 */
#include "skin/controls/basic/BasicPictures.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/SkinState.h"

#include "gdiplus/Images.h"

namespace vendaxo::skin {
namespace {

constexpr COLORREF kPureWhite = 0xFFFFFF;

// COLORREF keeps red in the low byte, so shift 0 gives red, 8 green and 16 blue.
BYTE Channel(COLORREF colour, int shift) {
    return static_cast<BYTE>(colour >> shift & 0xFF);
}

// The source pixel's brightness in the theme colour; dark pixels become nearly opaque,
// light ones nearly clear. The source's own alpha plays no part.
Argb Tinted(COLORREF source) {
    const int r = Channel(source, 0);
    const int g = Channel(source, 8);
    const int b = Channel(source, 16);
    // Alpha is 255 minus this average: black comes out fully opaque, and an average of 200 gives
    // an alpha of 55.
    const int average = (r + g + b) / 3;
    const auto scaled = [](int value, int theme) {
        // Each channel scales the theme's channel by its own brightness; for example, 128 with a
        // theme channel of 200 gives 100.
        return static_cast<int>(value / 255.0 * theme);
    };
    const COLORREF tinted =
        RGB(scaled(r, Channel(themeColour, 0)), scaled(g, Channel(themeColour, 8)),
            scaled(b, Channel(themeColour, 16)));
    return RgbToArgb(tinted, static_cast<BYTE>(255 - average));
}

}  // namespace

base::Bytes TintCheckMark() {
    gdiplus::BitmapWrapper bitmap;
    bitmap.CreateBitmapFromBytes(CheckMarkPicture());
    const int width = static_cast<int>(bitmap.GetImageWidth());
    const int height = static_cast<int>(bitmap.GetImageHeight());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            BYTE alpha = 0;
            const COLORREF colour = ArgbToRgb(bitmap.BitmapGetPixel(x, y), alpha);
            // Pure white pixels are left as they were, alpha included.
            if (colour != kPureWhite) {
                bitmap.BitmapSetPixel(x, y, Tinted(colour));
            }
        }
    }
    base::Bytes png = bitmap.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
    bitmap.DisposeImage();
    return png;
}

}  // namespace vendaxo::skin
