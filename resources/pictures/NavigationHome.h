#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// A navigation item: a 64 x 64 RGBA PNG, transparent around a centred circle 56 across in RGB(46,
// 160, 67) with a house in white inside an 8-pixel ring.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t navigationHomePng[];
extern const std::size_t navigationHomePngSize;

}  // namespace vendaxo::pictures
