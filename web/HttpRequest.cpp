#include "web/HttpRequest.h"

#include <wininet.h>

#include <algorithm>

#include "base/InternetHandle.h"
#include "web/Cookies.h"
#include "web/RequestCancellation.h"
#include "web/TextRules.h"
#include "web/UrlParsers.h"

namespace vendaxo::web {

const char kDefaultUserAgent[] =
    "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1; Quorl; .NET CLR 2.0.50727; .NET CLR "
    "3.0.04506.648; .NET CLR 3.5.21022)";

namespace {

constexpr DWORD kBodyPieceSize = 1024;
// The most a reply's Content-Length may reserve up front, so that a false
// header cannot force a huge allocation; a longer body grows as it is read.
constexpr DWORD kLargestBodyReservation = 64 * 1024 * 1024;
constexpr DWORD kRawHeaderBufferSize = 5000;
// A charset mark counts in the body when it begins within its first 499 bytes.
constexpr int kUtf8MarkLimit = 500;
constexpr std::string_view kUtf8Mark = "utf-8";

// `Body` is Bytes, or std::string for a body that becomes text where it lies.
template <typename Body>
struct Reply {
    Body body;
    std::string rawHeaders;
};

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

// The request handle while the request runs. With a cancellation it is lent to
// it, so that another thread can close it; from then on get() gives null, so a
// handle closed by the other thread is never used again.
class RunningRequest {
public:
    RunningRequest(base::UniqueInternetHandle request, RequestCancellation* cancellation)
        : handle_(request.get()), cancellation_(cancellation) {
        if (!cancellation_) {
            owned_ = std::move(request);
        } else if (!cancellation_->Lend(std::move(request))) {
            handle_ = nullptr;
        }
    }
    RunningRequest(const RunningRequest&) = delete;
    RunningRequest& operator=(const RunningRequest&) = delete;
    ~RunningRequest() {
        if (cancellation_) {
            owned_ = cancellation_->TakeBack();
        }
    }

    HINTERNET get() const { return cancelled() ? nullptr : handle_; }
    bool cancelled() const { return !handle_ || (cancellation_ && cancellation_->IsCancelled()); }

private:
    HINTERNET handle_;
    RequestCancellation* cancellation_;
    base::UniqueInternetHandle owned_;
};

// The reply's Content-Length, capped; 0 when it gives none.
size_t BodyReservation(HINTERNET request) {
    DWORD length = 0;
    DWORD size = sizeof(length);
    if (!HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length, &size,
                        nullptr)) {
        return 0;
    }
    return std::min(length, kLargestBodyReservation);
}

// The whole body; nothing when a read ran into the timeout or the request was
// cancelled. Any other failing read ends the body.
template <typename Body>
std::optional<Body> ReadBody(const RunningRequest& request) {
    Body body;
    body.reserve(BodyReservation(request.get()));
    unsigned char piece[kBodyPieceSize];
    for (;;) {
        DWORD read = 0;
        const BOOL succeeded = InternetReadFile(request.get(), piece, sizeof(piece), &read);
        if ((!succeeded && IsTimeout(GetLastError())) || request.cancelled()) {
            return std::nullopt;
        }
        if (read == 0) {
            return body;
        }
        body.insert(body.end(), piece, piece + read);
    }
}

// The raw reply headers; a header block that does not fit the usual buffer is
// read again with the size WinINet asks for.
std::string ReadRawHeaders(HINTERNET request) {
    std::string buffer(kRawHeaderBufferSize, ' ');
    DWORD length = kRawHeaderBufferSize;
    BOOL read =
        HttpQueryInfoA(request, HTTP_QUERY_RAW_HEADERS_CRLF, buffer.data(), &length, nullptr);
    if (!read && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        buffer.assign(length, ' ');
        read =
            HttpQueryInfoA(request, HTTP_QUERY_RAW_HEADERS_CRLF, buffer.data(), &length, nullptr);
    }
    if (!read) {
        return {};
    }
    buffer.resize(std::min<size_t>(length, buffer.size()));
    return buffer.substr(0, buffer.find('\0'));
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

template <typename Value>
void WriteBack(Value* variable, Value& value) {
    if (variable) {
        *variable = std::move(value);
    }
}

// The request itself; nothing when it could not be made (no handle, or the
// send failed), and then no output variable is written.
template <typename Body>
std::optional<Reply<Body>> PerformRequest(std::string_view url, const HttpRequestOptions& options) {
    std::string headers = options.extraHeaders ? *options.extraHeaders : std::string();
    std::string cookies = options.cookies ? *options.cookies : std::string();
    Bytes postBytes = options.postBytes ? *options.postBytes : Bytes();

    const char* verb = options.method == 1 ? "POST" : "GET";
    const DWORD timeoutMs = options.timeoutMs != 0 ? options.timeoutMs : kDefaultRequestTimeoutMs;
    const base::UniqueInternetHandle root = OpenRoot(UserAgentFor(headers), options.proxy);
    if (!root) {
        return std::nullopt;
    }
    SetTimeouts(root.get(), timeoutMs);
    const base::UniqueInternetHandle connection(
        InternetConnectA(root.get(), UrlHost(url).c_str(), static_cast<INTERNET_PORT>(UrlPort(url)),
                         nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) {
        return std::nullopt;
    }
    const DWORD flags = HttpRequestFlags(url, options.cookies != nullptr, options.noRedirect);
    base::UniqueInternetHandle opened(HttpOpenRequestA(connection.get(), verb, UrlPath(url).c_str(),
                                                       "HTTP/1.1", nullptr, nullptr, flags, 0));
    if (!opened) {
        return std::nullopt;
    }
    SetTimeouts(opened.get(), timeoutMs);
    const RunningRequest request(std::move(opened), options.cancellation);
    if (request.cancelled()) {
        return std::nullopt;
    }
    CompleteHeaders(headers, url, cookies);
    if (options.method != 0 && postBytes.empty()) {
        postBytes.assign(options.postText.begin(), options.postText.end());
    }
    const bool withBody = options.method != 0;
    const BOOL sent =
        HttpSendRequestA(request.get(), headers.c_str(), static_cast<DWORD>(headers.size()),
                         withBody && !postBytes.empty() ? postBytes.data() : nullptr,
                         withBody ? static_cast<DWORD>(postBytes.size()) : 0);
    if (!sent || request.cancelled()) {
        return std::nullopt;
    }
    std::optional<Body> body = ReadBody<Body>(request);
    if (!body) {
        return std::nullopt;
    }
    Reply<Body> reply;
    reply.body = std::move(*body);
    reply.rawHeaders = ReadRawHeaders(request.get());
    if (request.cancelled()) {
        return std::nullopt;
    }

    std::string location = options.location ? *options.location : std::string();
    std::string replyCookies;
    ParseReplyHeaders(reply.rawHeaders, location, replyCookies);
    if (options.cookies) {
        MergeCookies(cookies, replyCookies);
    }
    if (location.empty()) {
        location = reply.rawHeaders;
    }
    WriteBack(options.extraHeaders, headers);
    WriteBack(options.cookies, cookies);
    WriteBack(options.replyCookies, replyCookies);
    WriteBack(options.location, location);
    WriteBack(options.postBytes, postBytes);
    if (options.rawHeaders) {
        *options.rawHeaders = reply.rawHeaders;
    }
    return reply;
}

bool SaysUtf8(const Reply<std::string>& reply) {
    // Only a mark that begins before the limit counts, so the scan ends there.
    const size_t scanned = std::min(reply.body.size(), kUtf8MarkLimit - 1 + kUtf8Mark.size() - 1);
    const int mark = FindInText(std::string_view(reply.body).substr(0, scanned), kUtf8Mark);
    if (mark != -1 && mark < kUtf8MarkLimit) {
        return true;
    }
    return ContainsText(reply.rawHeaders, kUtf8Mark, true);
}

}  // namespace

DWORD HttpRequestFlags(std::string_view url, bool cookiesGiven, bool noRedirect) {
    DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NEED_FILE;
    if (cookiesGiven) {
        flags |= INTERNET_FLAG_NO_COOKIES;
    }
    if (noRedirect) {
        flags |= INTERNET_FLAG_NO_AUTO_REDIRECT;
    }
    if (LowerAscii(LeftBytes(url, 5)) == "https") {
        flags |= INTERNET_FLAG_SECURE;
    } else {
        flags |= INTERNET_FLAG_IGNORE_REDIRECT_TO_HTTPS;
    }
    return flags;
}

std::string HttpRequest(std::string_view url, const HttpRequestOptions& options) {
    std::optional<Reply<std::string>> reply = PerformRequest<std::string>(url, options);
    if (!reply) {
        return {};
    }
    std::string& text = reply->body;
    if (SaysUtf8(*reply)) {
        ConvertCharsetInPlace(text);
    }
    // The text ends at its first zero byte.
    text.resize(std::min(text.find('\0'), text.size()));
    return std::move(text);
}

Bytes HttpRequestBytes(std::string_view url, const HttpRequestOptions& options) {
    std::optional<Reply<Bytes>> reply = PerformRequest<Bytes>(url, options);
    return reply ? std::move(reply->body) : Bytes();
}

}  // namespace vendaxo::web
