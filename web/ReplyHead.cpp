#include "web/ReplyHead.h"

#include <wininet.h>

#include <algorithm>
#include <string_view>

#include "web/HttpRequest.h"

namespace vendaxo::web {
namespace {

constexpr DWORD kRawHeaderBufferSize = 5000;

struct HeadShape {
    size_t lines = 0;
    size_t longestLine = 0;
};

// The header lines of a raw head (its status line is none) and its longest line.
HeadShape ShapeOf(std::string_view rawHeaders) {
    HeadShape shape;
    size_t lines = 0;
    for (size_t start = 0; start < rawHeaders.size();) {
        const size_t end = std::min(rawHeaders.find("\r\n", start), rawHeaders.size());
        lines += end > start ? 1 : 0;
        shape.longestLine = std::max(shape.longestLine, end - start);
        start = end + 2;
    }
    shape.lines = lines > 0 ? lines - 1 : 0;
    return shape;
}

bool KeepsToTheLimits(std::string_view rawHeaders) {
    const HeadShape shape = ShapeOf(rawHeaders);
    return rawHeaders.size() <= kMostReplyHeadBytes && shape.lines <= kMostReplyHeaderLines &&
           shape.longestLine < kLongestWholeHeaderLine;
}

}  // namespace

std::optional<std::string> ReadRawHeaders(HINTERNET request) {
    // A head that does not fit the usual buffer is read again with the size WinINet asks for.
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
    if (!KeepsToTheLimits(buffer)) {
        return std::nullopt;
    }
    return buffer;
}

}  // namespace vendaxo::web
