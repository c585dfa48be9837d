#include "web/CharacterReferences.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Text.h"
#include "web/TextRules.h"

namespace vendaxo::web {
namespace {

constexpr UINT kGbkCodePage = 936;
constexpr char32_t kLastCodePoint = 0x10FFFF;

struct NamedReference {
    std::string_view name;
    char32_t character;
};

// GBK has no no-break space: it reads as the plain space it shows as, not as "?".
constexpr NamedReference kNamedReferences[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '},
};

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetterOrDigit(char c) {
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::optional<unsigned> DigitValue(char c, unsigned base) {
    if (IsAsciiDigit(c)) {
        return static_cast<unsigned>(c - '0');
    }
    const char lower = static_cast<char>(c | 0x20);
    if (base == 16 && lower >= 'a' && lower <= 'f') {
        return static_cast<unsigned>(lower - 'a' + 10);
    }
    return std::nullopt;
}

// The code point `digits` name; one past the last code point for a larger number, which
// names no character.
std::optional<char32_t> NumericCharacter(std::string_view digits, unsigned base) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : digits) {
        const std::optional<unsigned> digit = DigitValue(c, base);
        if (!digit) {
            return std::nullopt;
        }
        value = value * base + *digit;
        if (value > kLastCodePoint) {
            value = kLastCodePoint + 1;  // stays there, whatever digits follow
        }
    }
    return static_cast<char32_t>(value);
}

// The character of the reference whose name stands between "&" and ";".
std::optional<char32_t> ReferencedCharacter(std::string_view name) {
    if (name.size() > 1 && name[0] == '#') {
        if (name[1] == 'x' || name[1] == 'X') {
            return NumericCharacter(name.substr(2), 16);
        }
        return NumericCharacter(name.substr(1), 10);
    }
    for (const NamedReference& reference : kNamedReferences) {
        if (reference.name == name) {
            return reference.character;
        }
    }
    return std::nullopt;
}

bool MayBeInGbk(char32_t character) {
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character > 0 && character <= 0xFFFF && !surrogate;
}

// NUL, lone surrogates and numbers past the last code point name no character, and GBK
// has none beyond the basic plane: each of these becomes "?".
void AppendCharacter(std::string& text, char32_t character) {
    if (character > 0 && character < 0x80) {
        text.push_back(static_cast<char>(character));
        return;
    }
    std::string converted;
    if (MayBeInGbk(character)) {
        const wchar_t wide = static_cast<wchar_t>(character);
        converted = base::Utf16ToMultiByte(std::wstring_view(&wide, 1), kGbkCodePage);
    }
    text += converted.empty() ? "?" : converted;
}

// Bytes from `start` to the reference's ";": the name, when one stands there.
std::optional<std::string_view> ReferenceName(std::string_view text, size_t start) {
    size_t end = start;
    if (end < text.size() && text[end] == '#') {
        ++end;
    }
    while (end < text.size() && IsAsciiLetterOrDigit(text[end])) {
        ++end;
    }
    if (end == start || end >= text.size() || text[end] != ';') {
        return std::nullopt;
    }
    return text.substr(start, end - start);
}

}  // namespace

std::string DecodeCharacterReferences(std::string text) {
    // Most texts hold no reference at all; they are handed back untouched.
    if (text.find('&') == std::string::npos) {
        return text;
    }
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t index = 0; index < text.size();) {
        if (text[index] == '&') {
            const std::optional<std::string_view> name = ReferenceName(text, index + 1);
            const std::optional<char32_t> character =
                name ? ReferencedCharacter(*name) : std::nullopt;
            if (character) {
                AppendCharacter(decoded, *character);
                index += name->size() + 2;
                continue;
            }
        }
        const size_t length = CharacterLength(text, index);
        decoded.append(text, index, length);
        index += length;
    }
    return decoded;
}

}  // namespace vendaxo::web
