#pragma once

#include <windows.h>

#include <gdiplus.h>

#include <cstdint>

#include "base/GdiObjects.h"

namespace vendaxo::test {

// The pixel of a DC as 0x00BBGGRR, or CLR_INVALID outside its bitmap.
COLORREF PixelAt(HDC dc, int x, int y);

// The pixel of a GDI+ bitmap as 0xAARRGGBB; 0 when it cannot be read.
std::uint32_t BitmapPixel(Gdiplus::GpBitmap* bitmap, int x, int y);

// Whether two ARGB values differ by at most `tolerance` in every channel.
bool ArgbNear(std::uint32_t a, std::uint32_t b, int tolerance);

// A 32-bit top-down DIB section selected into a memory DC, freed with the object.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height);

    HDC dc() const { return surface_.dc(); }
    HBITMAP bitmap() const { return surface_.bitmap(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // The raw 0xAARRGGBB word of a pixel, alpha included.
    std::uint32_t Raw(int x, int y) const;

private:
    int width_;
    int height_;
    void* bits_ = nullptr;
    base::BitmapDc surface_;
};

}  // namespace vendaxo::test
