/*
 * Implements the shared GBK text routines as walks that step by CharacterLength, so searches,
 * splits, trims and case folds handle whole characters and no match starts on a trail byte.
 * FindInText, built on MatchesAt, is the search that the finding, replacing, splitting and
 * de-duplicating routines all go through, and positions pass between them 1-based.
 * ConvertedCharacterLength alone follows the UTF-16 conversion's pairing instead.
 */
#include "web/TextRules.h"

#include <climits>

namespace vendaxo::web {
namespace {

// Any high byte counts as a lead here, 0x80 and 0xFF included, unlike in ConvertedCharacterLength.
bool IsLeadByte(unsigned char byte) {
    return byte >= 0x80;
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `what` stands at byte `index` of `text`, folding ASCII letters of
// single-byte characters only when asked to.
bool MatchesAt(std::string_view text, size_t index, std::string_view what, bool ignoreCase) {
    // Its one caller passes an index below the text's size, so this subtraction cannot wrap; too
    // little text left means no match.
    if (text.size() - index < what.size()) {
        return false;
    }
    for (size_t i = 0; i < what.size();) {
        // Characters are measured in `what`, so a double-byte character is compared whole and
        // never case-folded; only single-byte ASCII letters fold.
        const size_t length = CharacterLength(what, i);
        if (length == 1) {
            const char a = text[index + i];
            const char b = what[i];
            if (ignoreCase ? FoldAscii(a) != FoldAscii(b) : a != b) {
                return false;
            }
        } else if (text.compare(index + i, length, what, i, length) != 0) {
            return false;
        }
        i += length;
    }
    return true;
}

bool IsSpaceAt(std::string_view text, size_t index, size_t length) {
    if (length == 1) {
        return text[index] == ' ';
    }
    return static_cast<unsigned char>(text[index]) == 0xA1 &&
           static_cast<unsigned char>(text[index + 1]) == 0xA1;
}

}  // namespace

size_t CharacterLength(std::string_view text, size_t index) {
    // A lead byte in the last place has no trail byte and counts as one, so a walk never steps
    // past the end.
    if (IsLeadByte(static_cast<unsigned char>(text[index])) && index + 1 < text.size()) {
        return 2;
    }
    return 1;
}

size_t ConvertedCharacterLength(std::string_view text, size_t index) {
    const auto byte = static_cast<unsigned char>(text[index]);
    const bool pairLead = byte >= 0x81 && byte <= 0xFE;
    return pairLead && index + 1 < text.size() && text[index + 1] != '\0' ? 2 : 1;
}

int FindInText(std::string_view text, std::string_view what, int start, bool ignoreCase) {
    // A start below 1 is raised to 1; a start past the last byte finds nothing, even for an empty
    // `what`.
    if (start < 1) {
        start = 1;
    }
    if (static_cast<size_t>(start) > text.size()) {
        return -1;
    }
    if (what.empty()) {
        return start;
    }
    for (size_t i = static_cast<size_t>(start - 1); i < text.size();
         i += CharacterLength(text, i)) {
        if (MatchesAt(text, i, what, ignoreCase)) {
            return static_cast<int>(i + 1);
        }
    }
    return -1;
}

int FindLastInText(std::string_view text, std::string_view what, bool ignoreCase) {
    if (text.empty()) {
        return -1;
    }
    int last = -1;
    // Each search resumes one character after the last match's start, so overlapping matches
    // count: "aaa" searched for "aa" finds 1, then 2, and returns 2; an empty `what` ends at the
    // text's size.
    for (int found = FindInText(text, what, 1, ignoreCase); found != -1;) {
        last = found;
        const size_t next = static_cast<size_t>(found - 1) + CharacterLength(text, found - 1);
        found = FindInText(text, what, static_cast<int>(next + 1), ignoreCase);
    }
    return last;
}

bool ContainsText(std::string_view text, std::string_view what, bool ignoreCase) {
    return FindInText(text, what, 1, ignoreCase) != -1;
}

std::string ReplaceInText(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::string result;
    size_t copied = 0;
    // Each search resumes after the replaced piece, so matches do not overlap and `to` is never
    // searched: "aaa" with "aa" replaced by "b" gives "ba".
    for (int found = FindInText(text, from); found != -1;) {
        const size_t at = static_cast<size_t>(found - 1);
        result.append(text, copied, at - copied).append(to);
        copied = at + from.size();
        found = FindInText(text, from, static_cast<int>(copied + 1));
    }
    result.append(text.substr(copied));
    return result;
}

TextList SplitText(std::string_view text, std::string_view separator) {
    TextList items;
    if (text.empty()) {
        return items;
    }
    if (separator.empty()) {
        items.emplace_back(text);
        return items;
    }
    size_t pieceStart = 0;
    for (int found = FindInText(text, separator); found != -1;) {
        const size_t at = static_cast<size_t>(found - 1);
        items.emplace_back(text.substr(pieceStart, at - pieceStart));
        pieceStart = at + separator.size();
        found = FindInText(text, separator, static_cast<int>(pieceStart + 1));
    }
    // A text that ends in a separator gives no empty last item: "a,b," splits to "a" and "b",
    // while ",a" gives "" and "a".
    if (pieceStart < text.size()) {
        items.emplace_back(text.substr(pieceStart));
    }
    return items;
}

std::string JoinText(const TextList& items, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            joined.append(separator);
        }
        joined.append(items[i]);
    }
    return joined;
}

std::string TrimSpaces(std::string_view text) {
    // `begin` starts at the text's size to mark that no non-space has been found yet; `end`
    // follows the last non-space character.
    size_t begin = text.size();
    size_t end = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharacterLength(text, i);
        if (!IsSpaceAt(text, i, length)) {
            if (begin == text.size()) {
                begin = i;
            }
            end = i + length;
        }
        i += length;
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::string RemoveAllSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharacterLength(text, i);
        if (!IsSpaceAt(text, i, length)) {
            result.append(text, i, length);
        }
        i += length;
    }
    return result;
}

std::string LowerAscii(std::string_view text) {
    std::string result(text);
    // Double-byte characters are stepped over whole, since GBK trail bytes can fall in the A-Z
    // range and must not be folded.
    for (size_t i = 0; i < result.size();) {
        const size_t length = CharacterLength(result, i);
        if (length == 1) {
            result[i] = FoldAscii(result[i]);
        }
        i += length;
    }
    return result;
}

std::string LeftBytes(std::string_view text, int count) {
    if (count <= 0) {
        return {};
    }
    return std::string(text.substr(0, static_cast<size_t>(count)));
}

int NumberFromText(std::string_view text) {
    size_t i = 0;
    // Only 0x20 is skipped; a tab or a full-width space stops the read and gives 0.
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Holding the value at INT_MAX + 1 keeps long digit runs from overflowing and lets
        // "-2147483648" reach INT_MIN; a positive value that large is cut to INT_MAX below.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        value = INT_MAX;
    }
    return static_cast<int>(value);
}

int IndexOfText(const TextList& items, std::string_view text) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text) {
            return static_cast<int>(i + 1);
        }
    }
    return -1;
}

std::string RemoveDuplicateItems(std::string_view text, std::string_view separator) {
    TextList kept;
    // Items compare byte for byte, so items that differ only in case are both kept.
    for (std::string& item : SplitText(text, separator)) {
        if (IndexOfText(kept, item) == -1) {
            kept.push_back(std::move(item));
        }
    }
    return JoinText(kept, separator);
}

}  // namespace vendaxo::web
