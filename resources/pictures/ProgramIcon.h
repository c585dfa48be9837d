#pragma once

// Written by resources/tools/draw_pictures.py; change the pictures there, not here.

#include <cstddef>
#include <cstdint>

namespace vendaxo::pictures {

// The program icon: an ICO of 16 and 32 pixel 32-bit images of the logo's orange badge with its
// white V.
// Stored as two little-endian 32-bit words, 1 and the length, then the ICO.
extern const std::uint8_t programIconIco[];
extern const std::size_t programIconIcoSize;

}  // namespace vendaxo::pictures
