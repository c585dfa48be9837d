#pragma once

// Conversions between GBK, UTF-8 and UTF-16, charset conversion of byte
// buffers by charset name, and percent-encoding of form values.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace vendaxo::web {

using base::Bytes;

// Every byte as %XX (upper-case hex), except - . 0-9 A-Z a-z when `keepSafe`;
// with `utf8` the GBK text is encoded as UTF-8 first.
std::string UrlEncode(std::string_view text, bool keepSafe = false, bool utf8 = false);

std::string GbkToUtf8(std::string_view text);
std::string Utf8ToGbk(std::string_view text);

// `text` in `codePage` as UTF-16.
inline std::wstring MultiByteToWideText(std::string_view text, UINT codePage = CP_UTF8) {
    return base::MultiByteToUtf16(text, codePage);
}

// UTF-16 `wide` as text in `codePage` (0: the system's ANSI code page).
inline std::string WideToMultiByteText(std::wstring_view wide, UINT codePage = CP_ACP) {
    return base::Utf16ToMultiByte(wide, codePage);
}

// `data` converted from one named charset to another; the first `skip` bytes of
// the result are left out. Empty charset names (and missing ones) mean "UTF-8"
// and "GBK", and the names used are written back. Unknown charsets give no bytes.
Bytes ConvertCharset(const Bytes& data, std::string* fromCharset = nullptr,
                     std::string* toCharset = nullptr, std::optional<long> skip = std::nullopt);

// `text` converted as ConvertCharset converts it with the default charsets,
// where it lies once the stream has refused the pair: a page then needs no
// second buffer of its size.
void ConvertCharsetInPlace(std::string& text);

// The work of ConvertCharset inside a COM initialisation the caller holds.
Bytes ConvertCharsetWithStream(const Bytes& data, const std::string& fromCharset,
                               const std::string& toCharset,
                               std::optional<long> skip = std::nullopt);

// The Windows code page of a charset name, or 0 when the name is unknown.
UINT CodePageOfCharset(const std::string& charset);

}  // namespace vendaxo::web
