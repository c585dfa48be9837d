#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaxo::skin {

// A bytes value: the whole contents of a picture file or a piece of machine code.
using Bytes = std::vector<std::uint8_t>;

// The data of a constant stored as two little-endian 32-bit words (1, length)
// followed by the data; empty when the header does not match the stored size.
Bytes BytesOfConstant(const std::uint8_t* stored, std::size_t storedSize);

}  // namespace vendaxo::skin
