#pragma once
// Conversions between texts, integers and date-times, and the white-space trim.
#include <cstdint>
#include <string>

namespace vendaxo::forms {

std::string IntegerToText(std::int64_t value);

// Leading blanks, a sign and decimal digits; whatever follows is ignored.
// 0 when no digit leads; values beyond the type's range stop at its limit.
std::int32_t TextToInteger(const std::string& text);
std::int64_t TextToInt64(const std::string& text);

// "Y-M-D", "Y-M-D h:m" or "Y-M-D h:m:s" ('/' may stand for '-') as an OLE
// date; 0 when the text is no valid date-time.
double TextToDateTime(const std::string& text);

// Removes spaces, tabs, CR and LF from both ends.
std::string TrimWhiteSpace(const std::string& text);

}  // namespace vendaxo::forms
