#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The expand and drop-down arrow: a 7 x 5 RGBA PNG of a dark grey triangle pointing down on a
// transparent (white, alpha 0) ground.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t treeExpandArrowPng[];
extern const std::size_t treeExpandArrowPngSize;

}  // namespace vendaxo::pictures
