#pragma once

// The text rules that every routine of the web subsystem shares. Texts are GBK
// byte strings: a byte of 0x80 or above begins a double-byte character, and
// searches step one character at a time so that no match begins on a trail byte.
// Positions count bytes from 1; -1 means not found.

#include <string>
#include <string_view>
#include <vector>

namespace vendaxo::web {

using TextList = std::vector<std::string>;

// Byte length of the character that begins at `index` (1 or 2).
size_t CharacterLength(std::string_view text, size_t index);

// Byte length (1 or 2) of the character at `index` as the conversion to UTF-16
// reads it, one UTF-16 unit for each: a lead byte (0x81 to 0xFE) takes the byte
// after it, whatever it is, unless that is a NUL or the text ends; 0x80 and
// 0xFF stand alone. Positions that the engines working in UTF-16 give count these.
size_t ConvertedCharacterLength(std::string_view text, size_t index);

// First match of `what` in `text` from the 1-based `start`, or -1. An empty
// `what` is found where the search starts, unless nothing is left to search.
int FindInText(std::string_view text, std::string_view what, int start = 1,
               bool ignoreCase = false);

// Start of the last match of `what` in `text`, or -1.
int FindLastInText(std::string_view text, std::string_view what, bool ignoreCase = false);

bool ContainsText(std::string_view text, std::string_view what, bool ignoreCase = false);

// Every occurrence of `from` (found at character boundaries) replaced by `to`.
std::string ReplaceInText(std::string_view text, std::string_view from, std::string_view to);

// Pieces between separators, empty ones included; a non-empty rest is the last item.
TextList SplitText(std::string_view text, std::string_view separator);

// Joins the items with `separator` between them.
std::string JoinText(const TextList& items, std::string_view separator);

// Removes half-width (0x20) and full-width (A1 A1) spaces at both ends.
std::string TrimSpaces(std::string_view text);

// Removes every half-width and full-width space.
std::string RemoveAllSpaces(std::string_view text);

// Lower-cases the ASCII letters A-Z only.
std::string LowerAscii(std::string_view text);

// The first `count` bytes: empty for 0 or less, the whole text beyond its length.
std::string LeftBytes(std::string_view text, int count);

// A decimal integer read from the start (leading spaces and a sign allowed); 0 when none.
int NumberFromText(std::string_view text);

// 1-based index of the first item equal to `text` (byte for byte), or -1.
int IndexOfText(const TextList& items, std::string_view text);

// `text` split on `separator`, each item kept once at its first place, joined again.
std::string RemoveDuplicateItems(std::string_view text, std::string_view separator);

}  // namespace vendaxo::web
