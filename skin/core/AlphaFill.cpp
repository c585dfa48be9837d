/*
 * Blends a colour at an alpha over a rectangle in one of two ways. A pool DC whose pixels can be
 * reached is blended in place; any other DC gets a one-pixel premultiplied DIB stretched over it
 * with GdiAlphaBlend. That pixel lives in a file-level swatch that is made on first use and freed
 * by ReleaseFillSwatch.
 */
#include "skin/core/AlphaFill.h"

#include "base/GdiObjects.h"
#include "skin/core/PoolPixels.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vendaxo::skin {
namespace {

struct Swatch {
    base::BitmapDc surface;
    std::uint32_t* pixel = nullptr;
};

Swatch swatch;

std::uint32_t Premultiplied(BYTE channel, BYTE alpha) {
    // Adding 127 before dividing rounds to the nearest value: channel 200 at alpha 128 gives
    // (25600 + 127) / 255 = 100.
    return (static_cast<std::uint32_t>(channel) * alpha + 127) / 255;
}

// Source over with a premultiplied colour, rounded as GdiAlphaBlend rounds: each channel
// of the destination keeps (d * (255 - alpha) + 127) / 255.
void BlendInto(const DirectPixels& pixels, std::uint32_t premultiplied, BYTE alpha) {
    // The 256 kept values are worked out once per call, so each pixel costs four table reads
    // rather than four divisions.
    std::array<std::uint32_t, 256> kept{};
    for (std::uint32_t d = 0; d < 256; ++d) {
        kept[d] = (d * (255u - alpha) + 127) / 255;
    }
    // Pending GDI drawing is flushed before the bits are written directly, so queued output cannot
    // land on top of the blend.
    GdiFlush();
    for (LONG y = pixels.area.top; y < pixels.area.bottom; ++y) {
        std::uint32_t* row = pixels.Row(y);
        for (LONG x = pixels.area.left; x < pixels.area.right; ++x) {
            const std::uint32_t d = row[x];
            // No channel carries into the next: a premultiplied channel is at most alpha, and
            // kept[255] is 255 - alpha, so each sum stays at or below 255.
            row[x] = premultiplied + (kept[d & 0xFF] | kept[d >> 8 & 0xFF] << 8 |
                                      kept[d >> 16 & 0xFF] << 16 | kept[d >> 24] << 24);
        }
    }
}

}  // namespace

void FillWithAlpha(HDC dc, const RECT& rect, COLORREF colour, BYTE alpha) {
    // An empty or inverted rectangle draws nothing.
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    const std::uint32_t premultiplied =
        static_cast<std::uint32_t>(alpha) << 24 | Premultiplied(GetRValue(colour), alpha) << 16 |
        Premultiplied(GetGValue(colour), alpha) << 8 | Premultiplied(GetBValue(colour), alpha);
    if (const std::optional<DirectPixels> pixels = DirectPixelsOf(dc, rect)) {
        BlendInto(*pixels, premultiplied, alpha);
        return;
    }
    if (!swatch.surface) {
        void* bits = nullptr;
        // If the DIB cannot be made, the fill is skipped and the next call tries again.
        swatch.surface = base::BitmapDc::CreateDib(nullptr, 1, 1, &bits);
        swatch.pixel = static_cast<std::uint32_t*>(bits);
        if (!swatch.surface) {
            return;
        }
    }
    // The flush makes sure a blend still queued from an earlier fill has read the old pixel before
    // it is overwritten.
    GdiFlush();
    *swatch.pixel = premultiplied;
    // AC_SRC_ALPHA with a constant alpha of 255 lets the pixel's own premultiplied alpha do the
    // blending, and stretching the 1x1 source covers the whole rectangle.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                  swatch.surface.dc(), 0, 0, 1, 1, blend);
}

void ReleaseFillSwatch() {
    swatch.surface.reset();
    swatch.pixel = nullptr;
}

}  // namespace vendaxo::skin
