#pragma once

// Bytes and the conversions between multibyte text and UTF-16. Text inside the
// program is in the ANSI code page (GBK on the systems the program is for).

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vendaxo::base {

// The contents of a picture, a page body or a piece of machine code.
using Bytes = std::vector<unsigned char>;

// The data of a constant stored as two little-endian 32-bit words (1, length)
// followed by the data; empty when the header does not match the stored size.
Bytes BytesOfConstant(const std::uint8_t* stored, std::size_t storedSize);

// Multibyte text in `codePage` to UTF-16 and back; invalid input converts as
// Windows does (replacement characters), empty input gives empty output.
std::wstring MultiByteToUtf16(std::string_view text, UINT codePage);
std::string Utf16ToMultiByte(std::wstring_view wide, UINT codePage);

// Program text (the ANSI code page) to UTF-16 and back.
inline std::wstring TextToUtf16(std::string_view text) {
    return MultiByteToUtf16(text, CP_ACP);
}
inline std::string Utf16ToText(std::wstring_view wide) {
    return Utf16ToMultiByte(wide, CP_ACP);
}

}  // namespace vendaxo::base
