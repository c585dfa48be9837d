#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// A navigation item: a 64 x 64 RGBA PNG, transparent around a centred circle 56 across in RGB(136,
// 80, 200) with a circular arrow in white inside an 8-pixel ring.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t navigationUpdatePng[];
extern const std::size_t navigationUpdatePngSize;

}  // namespace vendaxo::pictures
