#pragma once

// One HTTP or HTTPS request through WinINet, with the reply body as text
// (UTF-8 pages converted to GBK, cut at the first zero byte) or as bytes.
// Without `cookies` the request uses WinINet's cookie store, which the browser
// boxes share. Connecting, sending and each wait for the reply are bounded by
// the timeout; a request that runs into it fails like one that found no server.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "web/Charset.h"

namespace vendaxo::web {

class RequestCancellation;

// The timeout of a request that gives none: 30 s.
inline constexpr DWORD kDefaultRequestTimeoutMs = 30000;

// Optional arguments. Pointers are the caller's variables: null means not
// given, and an output reaches only a variable that was given.
struct HttpRequestOptions {
    // 1 sends "POST", anything else "GET"; every value but 0 sends a body.
    int method = 0;
    // The body when `postBytes` is empty.
    std::string postText;
    // In/out. Given: WinINet's cookies are off, a non-empty text is sent as the
    // Cookie header, and afterwards it holds itself merged with the reply cookies.
    std::string* cookies = nullptr;
    // Out: the cookies the reply sets, name=value items joined by "; ".
    std::string* replyCookies = nullptr;
    // In/out: header lines separated by "\r\n"; receives the headers sent.
    std::string* extraHeaders = nullptr;
    // Out: the last Location value; the raw headers when there is none and the
    // variable was empty.
    std::string* location = nullptr;
    bool noRedirect = false;
    // In/out: the body bytes; filled from `postText` when empty and a body is sent.
    Bytes* postBytes = nullptr;
    // Host and port of an HTTP proxy.
    std::optional<std::string> proxy;
    // Out: the raw reply headers, lines separated by "\r\n".
    std::string* rawHeaders = nullptr;
    // Connect, send and receive timeout in milliseconds; 0 is kDefaultRequestTimeoutMs.
    DWORD timeoutMs = 0;
    // Given: another thread can abort the request through it; an aborted
    // request fails like one that timed out.
    RequestCancellation* cancellation = nullptr;
};

extern const char kDefaultUserAgent[];

std::string HttpRequest(std::string_view url, const HttpRequestOptions& options = {});
Bytes HttpRequestBytes(std::string_view url, const HttpRequestOptions& options = {});

// The HttpOpenRequest flags of a request to `url`.
DWORD HttpRequestFlags(std::string_view url, bool cookiesGiven, bool noRedirect);

}  // namespace vendaxo::web
