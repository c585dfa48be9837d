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
    bool cutLine = false;
};

// The header lines of a raw head (its status line is none), and whether one
// of its lines shows WinINet's cut.
HeadShape ShapeOf(std::string_view rawHeaders) {
    HeadShape shape;
    size_t lines = 0;
    for (size_t start = 0; start < rawHeaders.size();) {
        const size_t end = std::min(rawHeaders.find("\r\n", start), rawHeaders.size());
        lines += end > start ? 1 : 0;
        shape.cutLine = shape.cutLine || end - start == kWinInetCutLineLength;
        start = end + 2;
    }
    shape.lines = lines > 0 ? lines - 1 : 0;
    return shape;
}

}  // namespace

bool HeadKeepsToTheLimits(std::string_view rawHeaders) {
    const HeadShape shape = ShapeOf(rawHeaders);
    return rawHeaders.size() <= kMostReplyHeadBytes && shape.lines <= kMostReplyHeaderLines &&
           !shape.cutLine;
}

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
    if (!HeadKeepsToTheLimits(buffer)) {
        return std::nullopt;
    }
    return buffer;
}

}  // namespace vendaxo::web
