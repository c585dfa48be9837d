#pragma once

// The check-box toggle strip: a 131 x 16 RGBA PNG of six 21 x 16 cells divided by
// opaque magenta columns at x = 21, 43, 65, 87 and 109.

#include "base/Text.h"

#include <cstddef>
#include <cstdint>

namespace vendaxo::skin {

// Stored as {1, length, data}.
extern const std::uint8_t toggleStripPng[];
extern const std::size_t toggleStripPngSize;

inline base::Bytes TogglePicture() {
    return base::BytesOfConstant(toggleStripPng, toggleStripPngSize);
}

}  // namespace vendaxo::skin
