/*
 * Accepts only a pool DC with identity mapping, no mirroring and at most a rectangular clip. It
 * cuts the rectangle to that clip and to the bitmap. It then gives the memory row of picture row
 * 0, so that later rows are found going down in memory.
 */
#include "skin/core/PoolPixels.h"

#include "skin/core/DibSection.h"
#include "skin/core/MemoryDcPool.h"

namespace vendaxo::skin {

std::optional<DirectPixels> DirectPixelsOf(HDC dc, const RECT& rect) {
    POINT viewportOrigin{};
    POINT windowOrigin{};
    if (!HoldsPoolBitmap(dc) || GetMapMode(dc) != MM_TEXT || GetGraphicsMode(dc) != GM_COMPATIBLE ||
        GetLayout(dc) != 0 || !GetViewportOrgEx(dc, &viewportOrigin) ||
        !GetWindowOrgEx(dc, &windowOrigin) || viewportOrigin.x != 0 || viewportOrigin.y != 0 ||
        windowOrigin.x != 0 || windowOrigin.y != 0) {
        return std::nullopt;
    }
    DIBSECTION section{};
    RECT clip{};
    if (!Find32BitSection(dc, section) || GetClipBox(dc, &clip) != SIMPLEREGION) {
        return std::nullopt;
    }
    const RECT whole{0, 0, section.dsBm.bmWidth, section.dsBm.bmHeight};
    DirectPixels pixels;
    if (!IntersectRect(&pixels.area, &rect, &clip) ||
        !IntersectRect(&pixels.area, &pixels.area, &whole)) {
        // Engaged but empty: the DC qualifies, yet nothing of the rectangle shows, so callers loop
        // over an empty area.
        return DirectPixels{};
    }
    pixels.rowPixels = section.dsBm.bmWidthBytes / 4;
    // Example: for a bitmap 100 rows high, picture row 0 is memory row 99.
    pixels.lastRow = static_cast<std::uint32_t*>(section.dsBm.bmBits) +
                     (section.dsBm.bmHeight - 1) * pixels.rowPixels;
    return pixels;
}

}  // namespace vendaxo::skin
