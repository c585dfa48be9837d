#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The third check state of a tree item: a 6 x 6 RGBA PNG, opaque green (93, 151, 2) with its top
// two rows (150, 200, 90) and its four corner pixels at alpha 128.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t treeMixedPng[];
extern const std::size_t treeMixedPngSize;

}  // namespace vendaxo::pictures
