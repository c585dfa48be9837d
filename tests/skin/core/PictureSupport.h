#pragma once

#include <windows.h>

#include <functional>

#include "gdiplus/Images.h"
#include "base/Text.h"

namespace vendaxo::skin::test {

// A PNG of a 32-bit ARGB picture whose pixels `colourAt` gives (0xAARRGGBB).
inline base::Bytes DrawPng(int width, int height,
                           const std::function<std::uint32_t(int, int)>& colourAt) {
    gdiplus::BitmapWrapper bitmap;
    bitmap.CreateEmptyBitmap(width, height, PixelFormat32bppARGB);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.BitmapSetPixel(x, y, colourAt(x, y));
        }
    }
    return bitmap.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
}

// The pixel (x, y) of a PNG, 0 when it does not decode or lies outside.
inline std::uint32_t PngPixel(const base::Bytes& png, int x, int y) {
    gdiplus::BitmapWrapper bitmap;
    if (!bitmap.CreateBitmapFromBytes(png)) {
        return 0;
    }
    return bitmap.BitmapGetPixel(x, y);
}

constexpr std::uint32_t kMagenta = 0xFFFF00FF;

}  // namespace vendaxo::skin::test
