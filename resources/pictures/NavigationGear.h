#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// A navigation item: a 64 x 64 RGBA PNG, transparent around a centred circle 56 across in RGB(0,
// 120, 215) with a gear in white inside an 8-pixel ring.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t navigationGearPng[];
extern const std::size_t navigationGearPngSize;

}  // namespace vendaxo::pictures
