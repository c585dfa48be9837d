#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The check-box toggle strip: a 131 x 16 RGBA PNG of six 21 x 16 cells divided by opaque magenta
// columns at x = 21, 43, 65, 87 and 109.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t toggleStripPng[];
extern const std::size_t toggleStripPngSize;

}  // namespace vendaxo::pictures
