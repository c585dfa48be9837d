#include "tests/support/Pixels.h"

#include <cstdlib>

namespace vendaxo::test {

COLORREF PixelAt(HDC dc, int x, int y) {
    return GetPixel(dc, x, y);
}

std::uint32_t BitmapPixel(Gdiplus::GpBitmap* bitmap, int x, int y) {
    Gdiplus::ARGB colour = 0;
    if (Gdiplus::DllExports::GdipBitmapGetPixel(bitmap, x, y, &colour) != Gdiplus::Ok) {
        return 0;
    }
    return colour;
}

bool ArgbNear(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int channelA = static_cast<int>((a >> shift) & 0xFF);
        const int channelB = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(channelA - channelB) > tolerance) {
            return false;
        }
    }
    return true;
}

MemoryCanvas::MemoryCanvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(base::BitmapDc::CreateDib(nullptr, width, height, &bits_)) {}

std::uint32_t MemoryCanvas::Raw(int x, int y) const {
    if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    GdiFlush();
    return static_cast<const std::uint32_t*>(bits_)[y * width_ + x];
}

}  // namespace vendaxo::test
