#pragma once

// Runs a regular expression over a long page a window at a time, so that the
// engine's copy of the text and its match objects stay the size of a window
// however long the page is. A window ends at a line break, and its last match
// is left to the next window, which begins where the match before it ended:
// the matches come out as one run over the whole page gives them, unless an
// attempt that fails within a window would have matched with text beyond it.
// Where a window's match cannot be placed in the page's bytes, the rest of the
// page is matched as one window.

#include <cstddef>
#include <functional>
#include <string_view>

#include "web/RegexObject.h"

namespace vendaxo::web {

inline constexpr size_t kMatchWindowBytes = 1u << 20;

// Match `match` of `regex`; the regular expression holds it only during the call.
using MatchVisitor = std::function<void(const RegexObject& regex, int match)>;

// Visits every match of `pattern` over `page` in order, with the options of
// RegexObject::Create's defaults (case ignored, multi-line, all matches).
void ForEachMatch(RegexObject& regex, std::string_view pattern, std::string_view page,
                  const MatchVisitor& visit, size_t windowBytes = kMatchWindowBytes);

}  // namespace vendaxo::web
