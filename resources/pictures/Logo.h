#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The logo: a 192 x 50 RGBA PNG of an RGB(255, 136, 0) badge with rounded corners and a white V on
// its left third.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t logoPng[];
extern const std::size_t logoPngSize;

}  // namespace vendaxo::pictures
