#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The check mark: a 13 x 12 RGBA PNG of 21 opaque green pixels within x 3..9 and y 3..9, one of
// them (68, 137, 72); the others transparent white or near-white.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t checkMarkPng[];
extern const std::size_t checkMarkPngSize;

}  // namespace vendaxo::pictures
