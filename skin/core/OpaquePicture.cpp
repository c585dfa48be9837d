/*
 * Copies an opaque GDI+ bitmap straight into a pool DC's pixel memory instead of drawing it. The
 * bitmap is locked as 32-bit ARGB and checked pixel by pixel for full alpha. Only then is it
 * written row by row into the area DirectPixelsOf reports, with the alpha byte cleared. Any
 * failure leaves the DC's pixels untouched.
 */
#include "skin/core/OpaquePicture.h"

#include "skin/core/PoolPixels.h"

#include "gdiplus/Images.h"

#include <cstdint>
#include <optional>

namespace vendaxo::skin {
namespace {

constexpr std::uint32_t kColourBits = 0x00FFFFFF;

// Rows lie Stride bytes apart, so the offset is added to a byte pointer before the cast; a row may
// hold padding beyond Width pixels.
const std::uint32_t* SourceRow(const Gdiplus::BitmapData& data, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(data.Scan0) +
                                                  static_cast<std::ptrdiff_t>(y) * data.Stride);
}

bool AllOpaque(const Gdiplus::BitmapData& data) {
    for (UINT y = 0; y < data.Height; ++y) {
        const std::uint32_t* row = SourceRow(data, static_cast<int>(y));
        for (UINT x = 0; x < data.Width; ++x) {
            // Alpha is the top byte of an ARGB word; a single pixel below 0xFF rejects the whole
            // picture.
            if (row[x] >> 24 != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool CopyOpaquePicture(HDC dc, int x, int y, gdiplus::BitmapWrapper& picture) {
    const int width = static_cast<int>(picture.GetImageWidth());
    const int height = static_cast<int>(picture.GetImageHeight());
    const std::optional<DirectPixels> pixels = DirectPixelsOf(dc, {x, y, x + width, y + height});
    if (width < 1 || height < 1 || !pixels) {
        return false;
    }
    Gdiplus::BitmapData data{};
    if (!picture.BitmapLockBits({0, 0, width, height}, Gdiplus::ImageLockModeRead,
                                PixelFormat32bppARGB, data)) {
        return false;
    }
    const bool opaque = AllOpaque(data);
    if (opaque) {
        // GDI may still hold drawing for these pixels.
        GdiFlush();
        const RECT& area = pixels->area;
        for (LONG row = area.top; row < area.bottom; ++row) {
            // The area is already cut to the clip and the bitmap inside x..x+width and
            // y..y+height, so the source indices stay in the picture. Example: a picture at (10,5)
            // clipped from column 12 reads source columns from 2.
            const std::uint32_t* source = SourceRow(data, row - y);
            std::uint32_t* target = pixels->Row(row);
            for (LONG column = area.left; column < area.right; ++column) {
                target[column] = source[column - x] & kColourBits;
            }
        }
    }
    // Unlocked on both the opaque and the rejected path, since the lock succeeded.
    picture.BitmapUnlockBits(data);
    return opaque;
}

}  // namespace vendaxo::skin
