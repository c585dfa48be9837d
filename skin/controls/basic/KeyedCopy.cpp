/*
 * Copies a picture between DCs, leaving out pixels of a key colour, through the first of three
 * ways that applies. When both DCs hold 32-bit DIB sections drawn at their own pixels, a pixel
 * loop copies inside the target's clip. When only the source is such a section and its copied area
 * holds no key pixel, a plain BitBlt is used. Otherwise the source's alpha bytes are cleared and
 * TransparentBlt does the copy. DibPixels hides the row order of the sections, and GdiFlush runs
 * before any bits are touched so that pending GDI drawing has landed.
 */
#include "skin/controls/basic/KeyedCopy.h"

#include "base/GdiObjects.h"
#include "skin/core/DibSection.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vendaxo::skin {
namespace {

// The pixels of a 32-bit DIB section selected into a DC, addressed top row first.
class DibPixels {
public:
    // When no 32-bit section is found, bits_ stays null and the object tests false.
    explicit DibPixels(HDC dc) {
        DIBSECTION section{};
        if (!Find32BitSection(dc, section)) {
            return;
        }
        bits_ = static_cast<BYTE*>(section.dsBm.bmBits);
        width_ = section.dsBm.bmWidth;
        height_ = section.dsBm.bmHeight;
        stride_ = section.dsBm.bmWidthBytes;
        // A positive biHeight means rows are stored bottom row first. Example: with height 10,
        // Row(0) returns stored row 9.
        bottomUp_ = section.dsBmih.biHeight > 0;
    }

    explicit operator bool() const { return bits_ != nullptr; }
    RECT bounds() const { return {0, 0, width_, height_}; }
    std::uint32_t* Row(int y) const {
        const int row = bottomUp_ ? height_ - 1 - y : y;
        return reinterpret_cast<std::uint32_t*>(bits_ + static_cast<size_t>(row) * stride_);
    }

private:
    BYTE* bits_ = nullptr;
    LONG width_ = 0;
    LONG height_ = 0;
    LONG stride_ = 0;
    bool bottomUp_ = false;
};

// The key as a pixel of a 32-bit DIB section, without its alpha byte.
std::uint32_t KeyPixelOf(COLORREF key) {
    // Example: RGB(255, 0, 128) becomes 0x00FF0080, the red, green, blue order of a 32-bit DIB
    // pixel read as one integer.
    return GetRValue(key) << 16 | GetGValue(key) << 8 | GetBValue(key);
}

// A DC drawn at its own pixels: no mapping, no offset of its origin.
bool MapsOneToOne(HDC dc) {
    // The pixel loop addresses bits by logical coordinates, which match pixels only under these
    // settings.
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    POINT window{};
    GetWindowOrgEx(dc, &window);
    return GetMapMode(dc) == MM_TEXT && GetGraphicsMode(dc) == GM_COMPATIBLE && origin.x == 0 &&
           origin.y == 0 && window.x == 0 && window.y == 0;
}

// The rectangles of the target's clip region inside `area`; `area` itself without one.
std::vector<RECT> ClippedAreas(HDC dc, const RECT& area) {
    const base::UniqueRegion clip(CreateRectRgn(0, 0, 0, 0));
    // GetClipRgn returns 1 only when the DC has a clip region; with none, or on an error, the
    // whole area is used.
    if (GetClipRgn(dc, clip.get()) != 1) {
        return {area};
    }
    const base::UniqueRegion inside(CreateRectRgnIndirect(&area));
    CombineRgn(inside.get(), inside.get(), clip.get(), RGN_AND);
    // The first call only sizes the buffer; an empty result or a short second call yields no
    // rectangles, so no pixel is written.
    const DWORD size = GetRegionData(inside.get(), 0, nullptr);
    std::vector<BYTE> buffer(size);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    if (size == 0 || GetRegionData(inside.get(), size, data) != size) {
        return {};
    }
    const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
    return std::vector<RECT>(rects, rects + data->rdh.nCount);
}

bool CopyBetweenSections(HDC target, int x, int y, int width, int height, HDC source,
                         COLORREF key) {
    const DibPixels to(target);
    const DibPixels from(source);
    if (!to || !from || !MapsOneToOne(target) || !MapsOneToOne(source)) {
        return false;
    }
    // Example: a 100 by 50 target and a 40 by 40 source copied at (80, 20) give an area from (80,
    // 20) to (100, 50): 20 by 30 pixels.
    RECT area{x, y, x + width, y + height};
    const RECT targetBounds = to.bounds();
    RECT sourceBounds = from.bounds();
    OffsetRect(&sourceBounds, x, y);
    IntersectRect(&area, &area, &targetBounds);
    IntersectRect(&area, &area, &sourceBounds);
    const std::uint32_t keyPixel = KeyPixelOf(key);
    GdiFlush();
    for (const RECT& part : ClippedAreas(target, area)) {
        for (int row = part.top; row < part.bottom; ++row) {
            const std::uint32_t* in = from.Row(row - y);
            std::uint32_t* out = to.Row(row);
            for (int column = part.left; column < part.right; ++column) {
                // The source starts at (x, y) in the target, hence the offsets. The alpha byte is
                // ignored in the comparison but copied with the pixel.
                const std::uint32_t pixel = in[column - x];
                if ((pixel & 0x00FFFFFF) != keyPixel) {
                    out[column] = pixel;
                }
            }
        }
    }
    // True even when the area is empty, since the way itself was usable.
    return true;
}

// Whether the top-left width x height pixels of a 32-bit DIB section hold the key.
bool HoldsKey(const DibPixels& pixels, int width, int height, std::uint32_t keyPixel) {
    const RECT bounds = pixels.bounds();
    // Limited to the section's size, so a request larger than the picture reads only its pixels.
    const int rows = std::min<int>(height, bounds.bottom);
    const int columns = std::min<int>(width, bounds.right);
    for (int row = 0; row < rows; ++row) {
        const std::uint32_t* line = pixels.Row(row);
        for (int column = 0; column < columns; ++column) {
            if ((line[column] & 0x00FFFFFF) == keyPixel) {
                return true;
            }
        }
    }
    return false;
}

// Keeps each pixel's colour and zeroes its alpha byte, so the source holds colour only when
// TransparentBlt reads it.
void ClearAlphaBytes(HDC dc) {
    const DibPixels pixels(dc);
    if (!pixels) {
        return;
    }
    GdiFlush();
    const RECT bounds = pixels.bounds();
    for (int row = 0; row < bounds.bottom; ++row) {
        std::uint32_t* line = pixels.Row(row);
        std::for_each(line, line + bounds.right, [](std::uint32_t& pixel) { pixel &= 0x00FFFFFF; });
    }
}

}  // namespace

void KeyedCopy(HDC target, int x, int y, int width, int height, HDC source, COLORREF key) {
    if (CopyBetweenSections(target, x, y, width, height, source, key)) {
        return;
    }
    const DibPixels pixels(source);
    if (pixels) {
        GdiFlush();
        // Without a pixel to leave out, a plain copy does the same far faster.
        if (!HoldsKey(pixels, width, height, KeyPixelOf(key))) {
            BitBlt(target, x, y, width, height, source, 0, 0, SRCCOPY);
            return;
        }
    }
    // Reached when the pixel loop cannot be used and the source is not a 32-bit section or holds
    // the key. The source's alpha bytes stay cleared after the call.
    ClearAlphaBytes(source);
    TransparentBlt(target, x, y, width, height, source, 0, 0, width, height, key);
}

}  // namespace vendaxo::skin
