#include "web/WindowedMatches.h"

#include <algorithm>
#include <string>

#include "web/TextRules.h"

namespace vendaxo::web {
namespace {

// The end of the window that begins at `start`: just past the first line
// break once `bytes` are in, or the page's end. A line break is never part of
// a double-byte character, so no window splits one.
size_t WindowEnd(std::string_view page, size_t start, size_t bytes) {
    if (page.size() - start <= bytes) {
        return page.size();
    }
    const size_t lineBreak = page.find('\n', start + bytes - 1);
    return lineBreak == std::string_view::npos ? page.size() : lineBreak + 1;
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
        const bool lastWindow = end == page.size();
        const int matches = regex.MatchCount();
        const int taken = lastWindow ? matches : matches - 1;
        if (taken <= 0) {
            if (lastWindow) {
                return;
            }
            // A match may begin here and end beyond: try again with more of the page.
            bytes *= 2;
            continue;
        }
        for (int match = 1; match <= taken; ++match) {
            visit(regex, match);
        }
        if (lastWindow) {
            return;
        }
        int position = 0;
        const std::string last = regex.MatchText(taken, &position);
        if (position < 0) {
            return;
        }
        const size_t matchStart = start + static_cast<size_t>(position);
        // After an empty match the engine looks on from the next character.
        start = matchStart + (last.empty() ? CharacterLength(page, matchStart) : last.size());
        bytes = windowBytes;
    }
}

}  // namespace vendaxo::web
