/*
 * Pulls pieces out of text, header lines and URLs with the shared text rules, whose positions are
 * 1-based with -1 for "not found". UrlHost builds on TextBetween, and UrlPort and UrlPath build on
 * UrlHost.
 */
#include "web/UrlParsers.h"

#include "web/TextRules.h"

namespace vendaxo::web {
namespace {

constexpr std::string_view kQuotePlaceholder = "#引号";

}  // namespace

std::string TextBetween(std::string_view text, std::string_view leftMarker,
                        std::string_view rightMarker, int start, bool caseSensitive) {
    const std::string left = ReplaceInText(leftMarker, kQuotePlaceholder, "\"");
    const std::string right = ReplaceInText(rightMarker, kQuotePlaceholder, "\"");
    const int leftAt = FindInText(text, left, start, !caseSensitive);
    if (leftAt == -1) {
        return {};
    }
    // 1-based start of the part: for "ab[xy]" with "[", leftAt 3 gives 4, and the substr below
    // starts at byte 3, giving "xy".
    const int partStart = leftAt + static_cast<int>(left.size());
    const int rightAt = FindInText(text, right, partStart, !caseSensitive);
    if (rightAt == -1) {
        return {};
    }
    return std::string(
        text.substr(static_cast<size_t>(partStart - 1), static_cast<size_t>(rightAt - partStart)));
}

std::string HeaderValue(std::string_view line) {
    const int colon = FindInText(line, ":");
    if (colon == -1) {
        return {};
    }
    // The 1-based colon index is the 0-based index just past it: "Host: a" gives " a", then "a".
    return TrimSpaces(line.substr(static_cast<size_t>(colon)));
}

std::string UrlHost(std::string_view url, bool lastTwoLabels, bool keepPort) {
    std::string text = LowerAscii(url);
    // The trailing "/" makes sure TextBetween finds an end when the URL has no path.
    if (text.empty() || text.back() != '/') {
        text.push_back('/');
    }
    std::string_view marker = "https://";
    if (text.compare(0, marker.size(), marker) != 0) {
        marker = "http://";
        if (!ContainsText(text, marker)) {
            text.insert(0, marker);
        }
    }
    std::string host = TextBetween(text, marker, "/");
    if (lastTwoLabels) {
        const TextList labels = SplitText(host, ".");
        if (labels.size() > 1) {
            host = labels[labels.size() - 2] + "." + labels.back();
        }
    }
    if (!keepPort) {
        const int colon = FindInText(host, ":");
        if (colon != -1) {
            // For "a.com:81" the colon is at 6, so resizing to 5 keeps "a.com".
            host.resize(static_cast<size_t>(colon - 1));
        }
    }
    return host;
}

int UrlPort(std::string_view url) {
    const std::string host = UrlHost(url, false, true);
    const int colon = FindLastInText(host, ":");
    if (colon != -1) {
        return NumberFromText(std::string_view(host).substr(static_cast<size_t>(colon)));
    }
    // Only the first five bytes are checked, so "https" is recognised with any letter case.
    return LowerAscii(LeftBytes(url, 5)) == "https" ? 443 : 80;
}

std::string UrlPath(std::string_view url) {
    const int hostAt = FindInText(url, UrlHost(url), 1, true);
    const int slash = FindInText(url, "/", hostAt == -1 ? 1 : hostAt);
    if (slash == -1) {
        return "/";
    }
    return std::string(url.substr(static_cast<size_t>(slash - 1)));
}

}  // namespace vendaxo::web
