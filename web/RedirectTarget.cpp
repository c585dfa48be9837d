#include "web/RedirectTarget.h"

#include "web/TextRules.h"
#include "web/UrlParsers.h"

namespace vendaxo::web {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// "https" or "http"; an address without a scheme is an http one.
std::string SchemeOf(std::string_view url) {
    return StartsWith(LowerAscii(LeftBytes(url, 8)), "https://") ? "https" : "http";
}

// Scheme, host and port: everything before the path.
std::string OriginOf(std::string_view url) {
    return SchemeOf(url) + "://" + UrlHost(url, false, true);
}

// The path of `url` without its query and without what follows its last "/".
std::string DirectoryOf(std::string_view url) {
    std::string path = UrlPath(url);
    path.resize(path.find_first_of("?#") == std::string::npos ? path.size()
                                                              : path.find_first_of("?#"));
    path.resize(path.rfind('/') + 1);
    return path;
}

std::string Resolve(std::string_view from, std::string_view location) {
    const std::string lower = LowerAscii(LeftBytes(location, 8));
    if (StartsWith(lower, "http://") || StartsWith(lower, "https://")) {
        return std::string(location);
    }
    if (StartsWith(location, "//")) {
        return SchemeOf(from) + ":" + std::string(location);
    }
    if (StartsWith(location, "/")) {
        return OriginOf(from) + std::string(location);
    }
    if (StartsWith(location, "?")) {
        const std::string path = UrlPath(from);
        return OriginOf(from) + path.substr(0, path.find('?')) + std::string(location);
    }
    return OriginOf(from) + DirectoryOf(from) + std::string(location);
}

// A scheme of its own ("ftp:", "javascript:") before any "/", "?" or "#".
bool HasOtherScheme(std::string_view location) {
    const size_t colon = location.find(':');
    return colon != std::string_view::npos && location.find_first_of("/?#") > colon;
}

// A user name before the host ("http://user@host/"), which readers of
// addresses take apart in different ways.
bool HasUserInfo(std::string_view url) {
    const size_t authority = url.find("://");
    if (authority == std::string_view::npos) {
        return false;
    }
    const std::string_view rest = url.substr(authority + 3);
    return rest.substr(0, rest.find_first_of("/?#")).find('@') != std::string_view::npos;
}

}  // namespace

std::optional<std::string> RedirectTarget(std::string_view from, std::string_view location) {
    const std::string trimmed = TrimSpaces(location);
    const std::string lower = LowerAscii(LeftBytes(trimmed, 8));
    const bool web = StartsWith(lower, "http://") || StartsWith(lower, "https://");
    if (trimmed.empty() || (!web && HasOtherScheme(trimmed))) {
        return std::nullopt;
    }
    std::string target = Resolve(from, trimmed);
    if (HasUserInfo(target) || UrlHost(target) != UrlHost(from)) {
        return std::nullopt;
    }
    const std::string fromScheme = SchemeOf(from);
    const std::string toScheme = SchemeOf(target);
    const bool upToHttps = fromScheme == "http" && toScheme == "https";
    if (!upToHttps && (toScheme != fromScheme || UrlPort(target) != UrlPort(from))) {
        return std::nullopt;
    }
    return target;
}

}  // namespace vendaxo::web
