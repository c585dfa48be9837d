#include "skin/controls/basic/KeyedCopy.h"

#include <cstdint>
#include <cstdlib>

namespace vendaxo::skin {
namespace {

void ClearAlphaBytes(HDC dc) {
    const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    DIBSECTION section{};
    if (GetObject(bitmap, sizeof(section), &section) != sizeof(section) ||
        section.dsBm.bmBitsPixel != 32 || !section.dsBm.bmBits) {
        return;
    }
    GdiFlush();
    auto* pixels = static_cast<std::uint32_t*>(section.dsBm.bmBits);
    const size_t count =
        static_cast<size_t>(section.dsBm.bmWidthBytes) / 4 * std::abs(section.dsBm.bmHeight);
    for (size_t i = 0; i < count; ++i) {
        pixels[i] &= 0x00FFFFFF;
    }
}

}  // namespace

void KeyedCopy(HDC target, int x, int y, int width, int height, HDC source, COLORREF key) {
    ClearAlphaBytes(source);
    TransparentBlt(target, x, y, width, height, source, 0, 0, width, height, key);
}

}  // namespace vendaxo::skin
