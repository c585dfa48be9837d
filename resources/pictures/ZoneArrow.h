#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The zone arrow of a navigation item: a 7 x 5 RGBA PNG of a grey triangle pointing down, its other
// pixels white at alpha 0.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t zoneArrowPng[];
extern const std::size_t zoneArrowPngSize;

}  // namespace vendaxo::pictures
