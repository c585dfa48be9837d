#pragma once

// The raw head of a reply, read within the limits a head may not pass.

#include <windows.h>

#include <wininet.h>

#include <optional>
#include <string>

namespace vendaxo::web {

// WinINet keeps at most this many bytes of a header line and throws the rest
// of the line away, so a line of this length may have been of any length.
inline constexpr size_t kLongestWholeHeaderLine = 4095;

// The raw reply headers, lines separated by "\r\n"; nothing when they hold
// more lines or bytes than a head may, or a line WinINet may have cut short,
// whose real length nobody can tell. Empty when WinINet gives no head.
std::optional<std::string> ReadRawHeaders(HINTERNET request);

}  // namespace vendaxo::web
