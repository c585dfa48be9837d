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
    // A byte never gives more than one UTF-16 unit, so one call into a buffer
    // of the text's length does the work of a sizing call and a converting one.
    const int sourceLength = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    const int length =
        MultiByteToWideChar(codePage, 0, text.data(), sourceLength, wide.data(), sourceLength);
    wide.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return wide;
}

std::string Utf16ToMultiByte(std::wstring_view wide, UINT codePage) {
    if (wide.empty()) {
        return {};
    }
    const int sourceLength = static_cast<int>(wide.size());
    // Short texts go through a buffer on the stack in one call; long ones are
    // sized first, so that no buffer larger than the result is filled.
    char shortBuffer[512];
    if (wide.size() <= sizeof(shortBuffer) / 4) {
        const int length = WideCharToMultiByte(codePage, 0, wide.data(), sourceLength, shortBuffer,
                                               sizeof(shortBuffer), nullptr, nullptr);
        if (length > 0) {
            return std::string(shortBuffer, static_cast<size_t>(length));
        }
    }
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
