#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The message-box close glyph: a 38 x 18 RGBA PNG of a white diagonal cross about 11 pixels square
// with a dark grey one-pixel outline, centred on a transparent ground.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t messageBoxCloseGlyphPng[];
extern const std::size_t messageBoxCloseGlyphPngSize;

}  // namespace vendaxo::pictures
