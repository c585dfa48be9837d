/*
 * Splits form-urlencoded text at each "&", divides each pair at its first "=", and percent-decodes
 * both sides into a map, so a later duplicate key overwrites an earlier one. The other functions
 * check decoded field text: a UTF-8 character count, a strict UTF-8 and control-character check
 * built on SequenceOf and IsControl, and two digit-pattern checks. None of them keeps state, so
 * they can be called in any order.
 */
#include "service/FormFields.h"

#include <cctype>

namespace vendaxo::service {
namespace {

// Accepts 0-9 and a-f in either case. Any other byte gives -1, which PercentDecode treats as no
// escape.
int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

std::string PercentDecode(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // An escape needs two hex digits after the "%", so "%4" at the end or "%zz" is kept as
            // literal text. Example: "%4A" gives 4*16+10 = 74, the byte "J", and the loop then
            // skips both digits.
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

// The length of the UTF-8 sequence that `lead` begins, and the lowest code
// point that may use that length; 0 for a byte that begins none.
struct SequenceStart {
    int length;
    char32_t lowest;
};

// Continuation bytes 0x80-0xBF and the leads 0xF8-0xFF give length 0. Example: 0xE4 matches
// 1110xxxx, so it starts 3 bytes with at least U+0800.
SequenceStart SequenceOf(unsigned char lead) {
    if (lead < 0x80) {
        return {1, 0};
    }
    if ((lead & 0xE0) == 0xC0) {
        return {2, 0x80};
    }
    if ((lead & 0xF0) == 0xE0) {
        return {3, 0x800};
    }
    if ((lead & 0xF8) == 0xF0) {
        return {4, 0x10000};
    }
    return {0, 0};
}

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

FormFields ParseFormFields(const std::string& encoded) {
    FormFields fields;
    std::size_t start = 0;
    // The <= lets the text after the last "&" still be read. Empty pairs from "&&" or a trailing
    // "&" are skipped, and an empty input yields an empty map.
    while (start <= encoded.size()) {
        std::size_t end = encoded.find('&', start);
        if (end == std::string::npos) {
            end = encoded.size();
        }
        const std::string pair = encoded.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            // A key without "=" is stored with an empty value.
            if (equals == std::string::npos) {
                fields[PercentDecode(pair)] = "";
            } else {
                fields[PercentDecode(pair.substr(0, equals))] =
                    PercentDecode(pair.substr(equals + 1));
            }
        }
        start = end + 1;
    }
    return fields;
}

std::size_t Utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Counts every byte that is not 10xxxxxx, so each sequence counts once. Invalid input is
        // counted, not rejected.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

bool IsCleanText(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const SequenceStart start = SequenceOf(lead);
        // A sequence cut off at the end fails here, before any byte past the string is read.
        if (start.length == 0 || i + start.length > text.size()) {
            return false;
        }
        // Keeps the payload bits of the lead byte: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        char32_t codePoint = start.length == 1 ? lead : lead & (0x7F >> start.length);
        for (int k = 1; k < start.length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no text.
        if (codePoint < start.lowest || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ||
            codePoint > 0x10FFFF || IsControl(codePoint)) {
            return false;
        }
        i += start.length;
    }
    return true;
}

bool IsDigits(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool IsDecimalNumber(const std::string& text) {
    // One leading minus is skipped, and the rest must be digits with at most one "." and at least
    // one digit. So "-", "." and "" fail, while "1." and ".5" pass.
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    bool digitSeen = false;
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digitSeen = true;
        } else if (text[i] == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            return false;
        }
    }
    return digitSeen;
}

}  // namespace vendaxo::service
