#pragma once

// Taking addresses and header lines apart, with the shared text rules.

#include <string>
#include <string_view>

namespace vendaxo::web {

// The part between the first `leftMarker` found from `start` and the first
// `rightMarker` after it; empty when either is missing. "#引号" in a marker
// stands for a double quote.
std::string TextBetween(std::string_view text, std::string_view leftMarker,
                        std::string_view rightMarker, int start = 1, bool caseSensitive = false);

// The trimmed text after the first ":" of `line`; empty without a ":".
std::string HeaderValue(std::string_view line);

// The lower-cased host of `url`, optionally only its last two labels and with its port.
std::string UrlHost(std::string_view url, bool lastTwoLabels = false, bool keepPort = false);

// The explicit port of `url`, else 443 for https and 80 for anything else.
int UrlPort(std::string_view url);

// Path, query and anything after them, beginning with "/".
std::string UrlPath(std::string_view url);

}  // namespace vendaxo::web
