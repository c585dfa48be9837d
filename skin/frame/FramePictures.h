#pragma once

// Pictures in pool memory DCs, as the frame, the close animations and the layered
// panels draw and copy them.

#include "skin/core/MemoryDcPool.h"

#include "base/Text.h"

namespace vendaxo::skin {

// A pool DC holding a new bitmap: the decoded picture at its own size when
// `fromPicture`, else a transparent 32-bit ARGB bitmap of width x height. The pool owns
// the bitmap. A picture that does not decode leaves the DC with no picture selected.
[[nodiscard]] PooledMemoryDc BitmapToMemoryDc(int width, int height, const base::Bytes& picture,
                                              bool fromPicture);

}  // namespace vendaxo::skin
