#include "web/HttpRequest.h"

#include <wininet.h>

#include <algorithm>

#include "web/Cookies.h"
#include "web/InternetHandle.h"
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

struct Reply {
    Bytes body;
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

InternetHandle OpenRoot(const std::string& agent, const std::optional<std::string>& proxy) {
    if (proxy) {
        const std::string proxyList = "http=" + *proxy;
        return InternetHandle(
            InternetOpenA(agent.c_str(), INTERNET_OPEN_TYPE_PROXY, proxyList.c_str(), "", 0));
    }
    return InternetHandle(
        InternetOpenA(agent.c_str(), INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
}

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

Bytes ReadBody(HINTERNET request) {
    Bytes body;
    body.reserve(BodyReservation(request));
    unsigned char piece[kBodyPieceSize];
    for (;;) {
        DWORD read = 0;
        InternetReadFile(request, piece, sizeof(piece), &read);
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
std::optional<Reply> PerformRequest(std::string_view url, const HttpRequestOptions& options) {
    std::string headers = options.extraHeaders ? *options.extraHeaders : std::string();
    std::string cookies = options.cookies ? *options.cookies : std::string();
    Bytes postBytes = options.postBytes ? *options.postBytes : Bytes();

    const char* verb = options.method == 1 ? "POST" : "GET";
    const InternetHandle root = OpenRoot(UserAgentFor(headers), options.proxy);
    if (!root) {
        return std::nullopt;
    }
    const InternetHandle connection(
        InternetConnectA(root.get(), UrlHost(url).c_str(), static_cast<INTERNET_PORT>(UrlPort(url)),
                         nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) {
        return std::nullopt;
    }
    const DWORD flags = HttpRequestFlags(url, options.cookies != nullptr, options.noRedirect);
    const InternetHandle request(HttpOpenRequestA(connection.get(), verb, UrlPath(url).c_str(),
                                                  "HTTP/1.1", nullptr, nullptr, flags, 0));
    if (!request) {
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
    if (!sent) {
        return std::nullopt;
    }
    Reply reply;
    reply.body = ReadBody(request.get());
    reply.rawHeaders = ReadRawHeaders(request.get());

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

bool SaysUtf8(const Reply& reply) {
    // Only a mark that begins before the limit counts, so the scan ends there.
    const size_t scanned = std::min(reply.body.size(), kUtf8MarkLimit - 1 + kUtf8Mark.size() - 1);
    const std::string_view head(reinterpret_cast<const char*>(reply.body.data()), scanned);
    const int mark = FindInText(head, kUtf8Mark);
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
    std::optional<Reply> reply = PerformRequest(url, options);
    if (!reply) {
        return {};
    }
    const Bytes body = SaysUtf8(*reply) ? ConvertCharset(reply->body) : std::move(reply->body);
    const auto end = std::find(body.begin(), body.end(), '\0');
    return std::string(body.begin(), end);
}

Bytes HttpRequestBytes(std::string_view url, const HttpRequestOptions& options) {
    std::optional<Reply> reply = PerformRequest(url, options);
    return reply ? std::move(reply->body) : Bytes();
}

}  // namespace vendaxo::web
