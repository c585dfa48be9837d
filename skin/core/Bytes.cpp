/*
 * Unpacks a stored constant by checking an 8-byte little-endian header and copying out the data
 * that follows it.
 */
#include "skin/core/Bytes.h"

namespace vendaxo::skin {
namespace {

std::uint32_t ReadWord(const std::uint8_t* at) {
    // The word is assembled byte by byte, so it reads as little-endian on any host and needs no
    // alignment.
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace

Bytes BytesOfConstant(const std::uint8_t* stored, std::size_t storedSize) {
    constexpr std::size_t kHeaderSize = 8;
    // The first word must be 1 and the whole header must be present.
    if (stored == nullptr || storedSize < kHeaderSize || ReadWord(stored) != 1) {
        return {};
    }
    const std::size_t length = ReadWord(stored + 4);
    // storedSize - 8 cannot underflow after the check above. For example, a stored size of 20
    // allows a length of up to 12, and any trailing bytes beyond the length are ignored.
    if (length > storedSize - kHeaderSize) {
        return {};
    }
    return Bytes(stored + kHeaderSize, stored + kHeaderSize + length);
}

}  // namespace vendaxo::skin
