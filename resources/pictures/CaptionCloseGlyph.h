#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The close caption-button glyph: a 38 x 18 RGBA PNG of a bold white X with a soft dark shadow on a
// transparent ground, a faint white top line and a dark line on its right edge.
// Stored as two little-endian 32-bit words, 1 and the length, then the PNG.
extern const std::uint8_t captionCloseGlyphPng[];
extern const std::size_t captionCloseGlyphPngSize;

}  // namespace vendaxo::pictures
