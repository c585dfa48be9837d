#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// A 14 x 14 RGBA PNG at 72 dpi: a smoothed chevron pointing down, 10 pixels across and 5 deep, arms
// 3 pixels thick, in (152, 193, 214) on a transparent ground.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t scrollDownArrowPng[];
extern const std::size_t scrollDownArrowPngSize;

}  // namespace vendaxo::pictures
