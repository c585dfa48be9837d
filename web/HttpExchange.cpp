#include "web/HttpExchange.h"

#include <wininet.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "base/InternetHandle.h"
#include "web/Cookies.h"
#include "web/HttpRequest.h"
#include "web/RedirectTarget.h"
#include "web/ReplyBody.h"
#include "web/ReplyHead.h"
#include "web/TextRules.h"
#include "web/UrlParsers.h"

namespace vendaxo::web {
namespace {

std::string UserAgentFor(const std::string& headers) {
    if (!ContainsText(headers, "User-Agent:", true)) {
        return kDefaultUserAgent;
    }
    std::string agent = TrimSpaces(TextBetween(headers, "User-Agent:", "\r\n"));
    if (agent.empty()) {
        agent = HeaderValue(headers);
    }
    return agent;
}

void AppendHeaderLine(std::string& headers, std::string_view line) {
    if (!headers.empty()) {
        headers += "\r\n";
    }
    headers += line;
}

void CompleteHeaders(std::string& headers, std::string_view url, const std::string& cookieText) {
    if (!ContainsText(headers, "Referer:")) {
        AppendHeaderLine(headers, "Referer: " + std::string(url));
    }
    if (!ContainsText(headers, "Accept:")) {
        headers += "\r\nAccept: */*";
    }
    if (!ContainsText(headers, "Accept-Language:")) {
        headers += "\r\nAccept-Language: zh-cn";
    }
    if (!ContainsText(headers, "Content-Type:")) {
        headers += "\r\nContent-Type: application/x-www-form-urlencoded";
    }
    if (!cookieText.empty()) {
        headers += "\r\nCookie: " + cookieText;
    }
}

base::UniqueInternetHandle OpenRoot(const std::string& agent,
                                    const std::optional<std::string>& proxy) {
    if (proxy) {
        const std::string proxyList = "http=" + *proxy;
        return base::UniqueInternetHandle(
            InternetOpenA(agent.c_str(), INTERNET_OPEN_TYPE_PROXY, proxyList.c_str(), "", 0));
    }
    return base::UniqueInternetHandle(
        InternetOpenA(agent.c_str(), INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
}

// Set on the root handle, whose children inherit them, and again on the request
// handle, since not every WinINet takes them over from the root.
void SetTimeouts(HINTERNET handle, DWORD timeoutMs) {
    for (const DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                               INTERNET_OPTION_RECEIVE_TIMEOUT}) {
        InternetSetOptionA(handle, option, &timeoutMs, sizeof(timeoutMs));
    }
}

// One request on its way: the address and verb change with the redirects.
struct Hop {
    std::string url;
    const char* verb;
    bool withBody;
};

DWORD StatusCode(HINTERNET request) {
    DWORD status = 0;
    DWORD size = sizeof(status);
    HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size,
                   nullptr);
    return status;
}

bool IsRedirect(DWORD status) {
    return status == HTTP_STATUS_MOVED || status == HTTP_STATUS_REDIRECT ||
           status == HTTP_STATUS_REDIRECT_METHOD || status == HTTP_STATUS_REDIRECT_KEEP_VERB ||
           status == HTTP_STATUS_PERMANENT_REDIRECT;
}

// One header of the reply as text; a value too large for a head is none.
std::string QueryHeaderText(HINTERNET request, DWORD query) {
    DWORD length = 0;
    HttpQueryInfoA(request, query, nullptr, &length, nullptr);
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || length == 0 ||
        length > kMostReplyHeadBytes) {
        return {};
    }
    std::string text(length, '\0');
    if (!HttpQueryInfoA(request, query, text.data(), &length, nullptr)) {
        return {};
    }
    text.resize(std::min<size_t>(length, text.size()));
    return text.substr(0, text.find('\0'));
}

// The hop a redirect leads to; nothing when it leads elsewhere than the
// request's own server. See other, and a moved POST, go on as a plain GET.
std::optional<Hop> NextHop(const Hop& hop, HINTERNET request, DWORD status) {
    std::optional<std::string> target =
        RedirectTarget(hop.url, QueryHeaderText(request, HTTP_QUERY_LOCATION));
    if (!target) {
        return std::nullopt;
    }
    const bool keepsVerb =
        status == HTTP_STATUS_REDIRECT_KEEP_VERB || status == HTTP_STATUS_PERMANENT_REDIRECT;
    const bool becomesGet = status == HTTP_STATUS_REDIRECT_METHOD ||
                            (!keepsVerb && std::string_view(hop.verb) == "POST");
    if (becomesGet) {
        return Hop{std::move(*target), "GET", false};
    }
    return Hop{std::move(*target), hop.verb, hop.withBody};
}

// A length written in decimal digits alone, the largest there is for one
// beyond it; nothing for any other text.
std::optional<ULONGLONG> DecimalLength(std::string_view text) {
    constexpr ULONGLONG kLargest = std::numeric_limits<ULONGLONG>::max();
    if (text.empty()) {
        return std::nullopt;
    }
    ULONGLONG length = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        const unsigned value = static_cast<unsigned>(digit - '0');
        length = length > (kLargest - value) / 10 ? kLargest : length * 10 + value;
    }
    return length;
}

// The body length the reply gives, counted as WinINet hands the bytes over
// (the request asks for no content decoding); nothing when no body is bound to
// a length: a chunked body, one that ends when the connection closes, or the
// reply of a status that has none.
std::optional<ULONGLONG> DeclaredBodyLength(HINTERNET request) {
    const DWORD status = StatusCode(request);
    if (status == HTTP_STATUS_NO_CONTENT || status == HTTP_STATUS_NOT_MODIFIED) {
        return std::nullopt;
    }
    // WinINet reads a chunked body by its chunks, whatever length the head claims.
    if (LowerAscii(QueryHeaderText(request, HTTP_QUERY_TRANSFER_ENCODING)) == "chunked") {
        return std::nullopt;
    }
    // Read as text: not every WinINet gives a 64-bit number.
    return DecimalLength(TrimSpaces(QueryHeaderText(request, HTTP_QUERY_CONTENT_LENGTH)));
}

// Location and reply cookies out of the raw header lines.
void ParseReplyHeaders(const std::string& rawHeaders, std::string& location,
                       std::string& replyCookies) {
    replyCookies.clear();
    for (const std::string& line : SplitText(rawHeaders, "\r\n")) {
        if (ContainsText(line, "Location:")) {
            location = HeaderValue(line);
        }
        if (ContainsText(line, "Set-Cookie")) {
            replyCookies += TrimSpaces(TextBetween(line, "Set-Cookie:", ";")) + "; ";
        }
    }
    replyCookies.resize(replyCookies.size() >= 2 ? replyCookies.size() - 2 : 0);
}

// The final reply's body into `output`, as text or bytes; false when it broke
// its limit, ended short of its length, a wait ran out or failed, or the
// exchange was stopped.
bool ReadBody(HINTERNET request, const HttpExchangeInput& input, const ExchangeLink& link,
              HttpExchangeOutput& output) {
    BodyBounds bounds;
    bounds.limit = input.replyBodyLimit != 0 ? input.replyBodyLimit : kDefaultReplyBodyLimit;
    bounds.length = DeclaredBodyLength(request);
    ArrivingBody body(bounds.length);
    const auto shouldStop = [&link] { return link.ShouldStop(); };
    if (!ReadArrivingBody(request, bounds, shouldStop, body) || link.ShouldStop()) {
        return false;
    }
    if (input.bodyAsText) {
        body.MoveTo(output.text);
    } else {
        body.MoveTo(output.bytes);
    }
    return true;
}

void FinishOutputs(const HttpExchangeInput& input, HttpExchangeOutput& output) {
    output.location = input.location;
    ParseReplyHeaders(output.rawHeaders, output.location, output.replyCookies);
    output.cookies = input.cookies;
    if (input.cookiesGiven) {
        MergeCookies(output.cookies, output.replyCookies);
    }
    if (output.location.empty()) {
        output.location = output.rawHeaders;
    }
}

}  // namespace

std::optional<HttpExchangeOutput> RunHttpExchange(HttpExchangeInput input, ExchangeLink& link,
                                                  CacheTraces& traces) {
    HttpExchangeOutput output;
    output.headers = std::move(input.headers);
    const base::UniqueInternetHandle root = OpenRoot(UserAgentFor(output.headers), input.proxy);
    if (!root) {
        return std::nullopt;
    }
    SetTimeouts(root.get(), input.timeoutMs);
    CompleteHeaders(output.headers, input.url, input.cookies);
    output.postBytes = std::move(input.postBytes);
    if (input.method != 0 && output.postBytes.empty()) {
        output.postBytes.assign(input.postText.begin(), input.postText.end());
    }

    Hop hop{input.url, input.method == 1 ? "POST" : "GET", input.method != 0};
    for (int redirects = 0;; ++redirects) {
        const base::UniqueInternetHandle connection(InternetConnectA(
            root.get(), UrlHost(hop.url).c_str(), static_cast<INTERNET_PORT>(UrlPort(hop.url)),
            nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
        if (!connection) {
            return std::nullopt;
        }
        const DWORD flags = HttpRequestFlags(hop.url, input.cookiesGiven, input.noRedirect) |
                            INTERNET_FLAG_NO_AUTO_REDIRECT;
        const base::UniqueInternetHandle request(
            HttpOpenRequestA(connection.get(), hop.verb, UrlPath(hop.url).c_str(), "HTTP/1.1",
                             nullptr, nullptr, flags, 0));
        if (!request || link.ShouldStop()) {
            return std::nullopt;
        }
        SetTimeouts(request.get(), input.timeoutMs);
        Bytes& body = output.postBytes;
        const BOOL sent = HttpSendRequestA(request.get(), output.headers.c_str(),
                                           static_cast<DWORD>(output.headers.size()),
                                           hop.withBody && !body.empty() ? body.data() : nullptr,
                                           hop.withBody ? static_cast<DWORD>(body.size()) : 0);
        if (sent) {
            traces.Note(request.get());
        }
        if (!sent || link.ShouldStop()) {
            return std::nullopt;
        }
        // Every reply's head keeps to the limits, a redirect's too.
        std::optional<std::string> rawHeaders = ReadRawHeaders(request.get());
        if (!rawHeaders) {
            return std::nullopt;
        }
        const DWORD status = input.noRedirect ? 0 : StatusCode(request.get());
        if (!IsRedirect(status)) {
            output.rawHeaders = std::move(*rawHeaders);
            const bool whole = ReadBody(request.get(), input, link, output);
            traces.Note(request.get());
            if (!whole) {
                return std::nullopt;
            }
            FinishOutputs(input, output);
            return output;
        }
        std::optional<Hop> next = NextHop(hop, request.get(), status);
        if (!next || redirects == kMostRedirects) {
            return std::nullopt;
        }
        hop = std::move(*next);
    }
}

}  // namespace vendaxo::web
