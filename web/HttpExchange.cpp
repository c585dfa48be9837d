#include "web/HttpExchange.h"

#include <wininet.h>

#include <algorithm>
#include <utility>

#include "web/Cookies.h"
#include "web/HttpRequest.h"
#include "web/RedirectTarget.h"
#include "web/TextRules.h"
#include "web/UrlParsers.h"

namespace vendaxo::web {
namespace {

constexpr DWORD kBodyPieceSize = 1024;
constexpr DWORD kRawHeaderBufferSize = 5000;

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

bool IsTimeout(DWORD error) {
    // Some WinINet builds pass the socket's own error through.
    return error == ERROR_INTERNET_TIMEOUT || error == WSAETIMEDOUT;
}

// The request handle of one hop while it runs. It is lent to the link, so that
// the waiting side can close it; from then on get() gives null, so a handle
// closed by the other thread is never used again.
class RunningRequest {
public:
    RunningRequest(base::UniqueInternetHandle request, ExchangeLink& link)
        : handle_(request.get()), link_(link) {
        if (!link_.Lend(std::move(request))) {
            handle_ = nullptr;
        }
    }
    RunningRequest(const RunningRequest&) = delete;
    RunningRequest& operator=(const RunningRequest&) = delete;
    ~RunningRequest() { link_.TakeBack(); }

    HINTERNET get() const { return stopped() ? nullptr : handle_; }
    bool stopped() const { return !handle_ || link_.ShouldStop(); }

private:
    HINTERNET handle_;
    ExchangeLink& link_;
};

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

// The lines of a raw head after its status line.
size_t HeaderLineCount(std::string_view rawHeaders) {
    size_t lines = 0;
    size_t start = 0;
    while (start < rawHeaders.size()) {
        const size_t end = std::min(rawHeaders.find("\r\n", start), rawHeaders.size());
        lines += end > start ? 1 : 0;
        start = end + 2;
    }
    return lines > 0 ? lines - 1 : 0;
}

// The raw reply headers; nothing when they hold more lines or bytes than a
// head may. A header block that does not fit the usual buffer is read again
// with the size WinINet asks for.
std::optional<std::string> ReadRawHeaders(HINTERNET request) {
    std::string buffer(kRawHeaderBufferSize, ' ');
    DWORD length = kRawHeaderBufferSize;
    BOOL read =
        HttpQueryInfoA(request, HTTP_QUERY_RAW_HEADERS_CRLF, buffer.data(), &length, nullptr);
    if (!read && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        if (length > kMostReplyHeadBytes) {
            return std::nullopt;
        }
        buffer.assign(length, ' ');
        read =
            HttpQueryInfoA(request, HTTP_QUERY_RAW_HEADERS_CRLF, buffer.data(), &length, nullptr);
    }
    if (!read) {
        return std::string();
    }
    buffer.resize(std::min<size_t>(length, buffer.size()));
    buffer.resize(std::min(buffer.find('\0'), buffer.size()));
    if (buffer.size() > kMostReplyHeadBytes || HeaderLineCount(buffer) > kMostReplyHeaderLines) {
        return std::nullopt;
    }
    return buffer;
}

// The reply's Content-Length, capped at what the body may hold; 0 when it
// gives none. A false header then cannot force a huge allocation.
size_t BodyReservation(HINTERNET request, size_t limit) {
    DWORD length = 0;
    DWORD size = sizeof(length);
    if (!HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length, &size,
                        nullptr)) {
        return 0;
    }
    return std::min<size_t>(length, limit);
}

// The whole body into `body`; false when a read ran into the timeout, the body
// grew past `limit`, or the exchange was stopped. Any other failing read ends
// the body.
template <typename Body>
bool ReadBodyInto(const RunningRequest& request, size_t limit, Body& body) {
    body.reserve(BodyReservation(request.get(), limit));
    unsigned char piece[kBodyPieceSize];
    for (;;) {
        DWORD read = 0;
        const BOOL succeeded = InternetReadFile(request.get(), piece, sizeof(piece), &read);
        if ((!succeeded && IsTimeout(GetLastError())) || request.stopped()) {
            return false;
        }
        if (read == 0) {
            return true;
        }
        if (read > limit - body.size()) {
            return false;
        }
        body.insert(body.end(), piece, piece + read);
    }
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
// its limit or the exchange was stopped.
bool ReadBody(const RunningRequest& request, const HttpExchangeInput& input,
              HttpExchangeOutput& output) {
    const size_t limit = input.replyBodyLimit != 0 ? input.replyBodyLimit : kDefaultReplyBodyLimit;
    const bool read = input.bodyAsText ? ReadBodyInto(request, limit, output.text)
                                       : ReadBodyInto(request, limit, output.bytes);
    return read && !request.stopped();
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

void ExchangeLink::Abandon() {
    base::UniqueInternetHandle closing;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        abandoned_ = true;
        closing = std::move(lent_);
    }
    // Closed outside the lock: the request's thread must never wait for WinINet here.
}

bool ExchangeLink::ShouldStop() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return abandoned_ || GetTickCount64() >= deadline_;
}

bool ExchangeLink::Lend(base::UniqueInternetHandle request) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (abandoned_) {
        return false;
    }
    lent_ = std::move(request);
    return true;
}

base::UniqueInternetHandle ExchangeLink::TakeBack() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::move(lent_);
}

std::optional<HttpExchangeOutput> RunHttpExchange(HttpExchangeInput input, ExchangeLink& link) {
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
        base::UniqueInternetHandle opened(HttpOpenRequestA(connection.get(), hop.verb,
                                                           UrlPath(hop.url).c_str(), "HTTP/1.1",
                                                           nullptr, nullptr, flags, 0));
        if (!opened) {
            return std::nullopt;
        }
        SetTimeouts(opened.get(), input.timeoutMs);
        const RunningRequest request(std::move(opened), link);
        if (request.stopped()) {
            return std::nullopt;
        }
        Bytes& body = output.postBytes;
        const BOOL sent = HttpSendRequestA(request.get(), output.headers.c_str(),
                                           static_cast<DWORD>(output.headers.size()),
                                           hop.withBody && !body.empty() ? body.data() : nullptr,
                                           hop.withBody ? static_cast<DWORD>(body.size()) : 0);
        if (!sent || request.stopped()) {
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
            if (!ReadBody(request, input, output)) {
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
