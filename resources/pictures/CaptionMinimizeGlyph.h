#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The minimize caption-button glyph: a 26 x 18 RGBA PNG of a short bar in the lower half in white
// with a soft dark shadow on a transparent ground, a faint white top line and white side lines
// fading downwards.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t captionMinimizeGlyphPng[];
extern const std::size_t captionMinimizeGlyphPngSize;

}  // namespace vendaxo::pictures
