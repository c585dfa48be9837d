#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// For tests: an 8 x 8 GIF of three solid frames (red, green, blue) without graphic control blocks,
// so without frame delays.
// Stored as two little-endian 32-bit words, 1 and the length, then the GIF.
extern const std::uint8_t testAnimationNoDelaysGif[];
extern const std::size_t testAnimationNoDelaysGifSize;

}  // namespace vendaxo::pictures
