#include "base/Text.h"

namespace vendaxo::base {
namespace {

std::uint32_t ReadWord(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace

Bytes BytesOfConstant(const std::uint8_t* stored, std::size_t storedSize) {
    constexpr std::size_t kHeaderSize = 8;
    if (stored == nullptr || storedSize < kHeaderSize || ReadWord(stored) != 1) {
        return {};
    }
    const std::size_t length = ReadWord(stored + 4);
    if (length > storedSize - kHeaderSize) {
        return {};
    }
    return Bytes(stored + kHeaderSize, stored + kHeaderSize + length);
}

std::wstring MultiByteToUtf16(std::string_view text, UINT codePage) {
    if (text.empty()) {
        return {};
    }
    const int sourceLength = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, 0, text.data(), sourceLength, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), sourceLength, wide.data(), length);
    return wide;
}

std::string Utf16ToMultiByte(std::wstring_view wide, UINT codePage) {
    if (wide.empty()) {
        return {};
    }
    const int sourceLength = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(codePage, 0, wide.data(), sourceLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), sourceLength, text.data(), length, nullptr,
                        nullptr);
    return text;
}

}  // namespace vendaxo::base
