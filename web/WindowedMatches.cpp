#include "web/WindowedMatches.h"

#include <algorithm>
#include <optional>
#include <string>

#include "web/TextRules.h"

namespace vendaxo::web {
namespace {

// The end of the window that begins at `start`: just past the first line
// break once `bytes` are in, or the page's end. A line break is never a lead
// byte, so no window ends inside a character.
size_t WindowEnd(std::string_view page, size_t start, size_t bytes) {
    if (page.size() - start <= bytes) {
        return page.size();
    }
    const size_t lineBreak = page.find('\n', start + bytes - 1);
    return lineBreak == std::string_view::npos ? page.size() : lineBreak + 1;
}

void VisitMatches(const RegexObject& regex, int count, const MatchVisitor& visit) {
    for (int match = 1; match <= count; ++match) {
        visit(regex, match);
    }
}

}  // namespace

void ForEachMatch(RegexObject& regex, std::string_view pattern, std::string_view page,
                  const MatchVisitor& visit, size_t windowBytes) {
    windowBytes = std::max<size_t>(windowBytes, 1);
    size_t start = 0;
    size_t bytes = windowBytes;
    for (;;) {
        const size_t end = WindowEnd(page, start, bytes);
        regex.Create(pattern, std::string(page.substr(start, end - start)));
        const int matches = regex.MatchCount();
        if (end == page.size()) {
            VisitMatches(regex, matches, visit);
            return;
        }
        const int taken = matches - 1;
        if (taken <= 0) {
            // A match may begin here and end beyond: try again with more of the page.
            bytes *= 2;
            continue;
        }
        const std::optional<RegexObject::ByteRange> last = regex.MatchBytes(taken);
        if (!last) {
            // The next window would have no start: the rest of the page is one window.
            bytes = page.size() - start;
            continue;
        }
        VisitMatches(regex, taken, visit);
        // After an empty match the engine looks on from the next character.
        const size_t matchEnd = start + last->end;
        start = last->start == last->end ? matchEnd + ConvertedCharacterLength(page, matchEnd)
                                         : matchEnd;
        bytes = windowBytes;
    }
}

}  // namespace vendaxo::web
