#pragma once

// The raw head of a reply, read within the limits a head may not pass.

#include <windows.h>

#include <wininet.h>

#include <optional>
#include <string>
#include <string_view>

namespace vendaxo::web {

// WinINet (Wine's at least) keeps at most this many bytes of a header line
// and throws the rest of the line away, so a line of exactly this length may
// have been of any length.
inline constexpr size_t kWinInetCutLineLength = 4095;

// Whether a raw head keeps to the limits: no more lines or bytes than a head
// may hold, and no line that WinINet may have cut short, whose real length
// nobody can tell. A longer line came whole.
bool HeadKeepsToTheLimits(std::string_view rawHeaders);

// The raw reply headers, lines separated by "\r\n"; nothing when they do
// not keep to the limits. Empty when WinINet gives no head.
std::optional<std::string> ReadRawHeaders(HINTERNET request);

}  // namespace vendaxo::web
