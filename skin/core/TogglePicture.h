#pragma once

// The check-box toggle strip: a 131 x 16 RGBA PNG of six 21 x 16 cells divided by
// opaque magenta columns at x = 21, 43, 65, 87 and 109.

#include "base/Text.h"
#include "resources/pictures/ToggleStrip.h"

namespace vendaxo::skin {

inline base::Bytes TogglePicture() {
    return base::BytesOfConstant(pictures::toggleStripPng, pictures::toggleStripPngSize);
}

}  // namespace vendaxo::skin
