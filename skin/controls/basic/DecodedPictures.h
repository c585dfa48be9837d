#pragma once

// Pictures decoded once and kept as pixels. The painters draw the same few pictures
// (toggle cells, scroll-bar arrows, the check mark) at every paint, and decoding a PNG
// costs many times what drawing it does. Only plain memory is kept: no GDI or GDI+
// object outlives a paint.

#include "base/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vendaxo::skin {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // top row first, 32bppARGB
};

// The picture the bytes hold, decoded on first use; nullptr for bytes GDI+ cannot read.
std::shared_ptr<const DecodedPicture> DecodePicture(const base::Bytes& bytes);

}  // namespace vendaxo::skin
