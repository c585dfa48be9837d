#pragma once

#include <map>
#include <string>

namespace vendaxo::service {

// Fields of an application/x-www-form-urlencoded body or query, decoded to
// their bytes ("+" is a space, %XX a byte). A key given twice keeps its last value.
using FormFields = std::map<std::string, std::string>;

FormFields ParseFormFields(const std::string& encoded);

// The number of characters of a UTF-8 text (continuation bytes are not counted).
std::size_t Utf8Length(const std::string& text);

// Whether the text is valid UTF-8 without a control character (U+0000 to
// U+001F, U+007F to U+009F): text the service can store and show as it came.
bool IsCleanText(const std::string& text);

// Whether the text is a non-empty run of decimal digits.
bool IsDigits(const std::string& text);

// Whether the text is a decimal number: digits with at most one full stop, an
// optional leading minus sign.
bool IsDecimalNumber(const std::string& text);

}  // namespace vendaxo::service
