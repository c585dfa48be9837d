#pragma once

// One HTTP or HTTPS request through WinINet, with the reply body as text
// (UTF-8 pages converted to GBK, cut at the first zero byte) or as bytes.
// Without `cookies` the request uses WinINet's cookie store, which the browser
// boxes share. Connecting, sending and each wait for the reply are bounded by
// the timeout, and the whole request by its deadline; redirects are followed
// to the request's own host only, at most kMostRedirects of them, and a reply
// larger than the limits is refused. A request that runs into any of these
// fails like one that found no server, and writes none of its outputs.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "web/Charset.h"

namespace vendaxo::web {

class RequestCancellation;

// The timeout of a request that gives none: 30 s.
inline constexpr DWORD kDefaultRequestTimeoutMs = 30000;
// A request without a deadline of its own may take this many timeouts in all.
inline constexpr DWORD kTimeoutsPerDeadline = 4;
// The largest reply body of a request that gives no limit: 32 MiB.
inline constexpr size_t kDefaultReplyBodyLimit = 32u << 20;
// The largest limit a request may give, 1 GiB: a larger one counts as this.
inline constexpr size_t kMostReplyBodyLimit = 1u << 30;
// Redirects a request follows; one more fails it.
inline constexpr int kMostRedirects = 10;
// A reply head with more lines or bytes than these fails the request.
inline constexpr size_t kMostReplyHeaderLines = 256;
inline constexpr size_t kMostReplyHeadBytes = 64u << 10;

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
    // The whole request, redirects and every read included, in milliseconds;
    // 0 is kTimeoutsPerDeadline times the timeout.
    DWORD deadlineMs = 0;
    // The largest reply body in bytes; 0 is kDefaultReplyBodyLimit, and
    // kMostReplyBodyLimit the largest that counts.
    size_t replyBodyLimit = 0;
    // Given: another thread can abort the request through it; an aborted
    // request fails like one that timed out.
    RequestCancellation* cancellation = nullptr;
};

extern const char kDefaultUserAgent[];

std::string HttpRequest(std::string_view url, const HttpRequestOptions& options = {});
Bytes HttpRequestBytes(std::string_view url, const HttpRequestOptions& options = {});

// The HttpOpenRequest flags of a request to `url`; redirects are followed by
// the routine itself, so it opens every request with INTERNET_FLAG_NO_AUTO_REDIRECT.
DWORD HttpRequestFlags(std::string_view url, bool cookiesGiven, bool noRedirect);

}  // namespace vendaxo::web
