#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// For tests: an 8 x 8 GIF of three solid frames (red, green, blue) whose frame delays are all 0.
// Stored as two little-endian 32-bit words, 1 and the length, then the GIF.
extern const std::uint8_t testAnimationZeroDelaysGif[];
extern const std::size_t testAnimationZeroDelaysGifSize;

}  // namespace vendaxo::pictures
