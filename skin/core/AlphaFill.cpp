#include "skin/core/AlphaFill.h"

#include "base/GdiObjects.h"

#include <cstdint>

namespace vendaxo::skin {
namespace {

struct Swatch {
    base::BitmapDc surface;
    std::uint32_t* pixel = nullptr;
};

Swatch swatch;

std::uint32_t Premultiplied(BYTE channel, BYTE alpha) {
    return (static_cast<std::uint32_t>(channel) * alpha + 127) / 255;
}

}  // namespace

void FillWithAlpha(HDC dc, const RECT& rect, COLORREF colour, BYTE alpha) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    if (!swatch.surface) {
        void* bits = nullptr;
        swatch.surface = base::BitmapDc::CreateDib(nullptr, 1, 1, &bits);
        swatch.pixel = static_cast<std::uint32_t*>(bits);
        if (!swatch.surface) {
            return;
        }
    }
    GdiFlush();
    *swatch.pixel =
        static_cast<std::uint32_t>(alpha) << 24 | Premultiplied(GetRValue(colour), alpha) << 16 |
        Premultiplied(GetGValue(colour), alpha) << 8 | Premultiplied(GetBValue(colour), alpha);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                  swatch.surface.dc(), 0, 0, 1, 1, blend);
}

void ReleaseFillSwatch() {
    swatch.surface.reset();
    swatch.pixel = nullptr;
}

}  // namespace vendaxo::skin
