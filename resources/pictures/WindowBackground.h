#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The main window's background: an 841 x 571 JPEG, its top 80 rows RGB(51, 121, 181), then a
// vertical gradient down to RGB(231, 238, 246).
// Stored as two little-endian 32-bit words, 1 and the length, then the JPG.
extern const std::uint8_t windowBackgroundJpg[];
extern const std::size_t windowBackgroundJpgSize;

}  // namespace vendaxo::pictures
