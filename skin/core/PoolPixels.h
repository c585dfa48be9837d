#pragma once

// The pixels of a pool DC's bitmap, for routines that write them straight where GDI or
// GDI+ drawing would put them.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vendaxo::skin {

// Where a rectangle's pixels lie in a pool DC's bitmap, cut to the bitmap and the clip.
struct DirectPixels {
    std::uint32_t* lastRow = nullptr;  // the picture's row 0 lies last in memory
    std::ptrdiff_t rowPixels = 0;
    RECT area{};

    std::uint32_t* Row(LONG y) const { return lastRow - y * rowPixels; }
};

// Empty unless the DC maps and clips nothing the rectangle alone would not say: no
// mapping, no mirroring, at most a rectangular clip; and for any other DC than the pool's
// (Wine reports a top-down DIB as bottom-up, so only the pool's own bitmaps have a known
// row order). The area is empty when nothing of the rectangle shows.
std::optional<DirectPixels> DirectPixelsOf(HDC dc, const RECT& rect);

}  // namespace vendaxo::skin
