// Winsock must come before windows.h, which the server's header brings in.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "service/LoopbackHttpServer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "service/ConnectionSocket.h"

namespace vendaxo::service {
namespace {

// The blank line that ends an HTTP head. Its length of 4 also sets where the body starts.
constexpr std::string_view kHeaderEnd = "\r\n\r\n";
// Larger requests are dropped, so that no client can make the server hoard memory.
constexpr size_t kMaxRequestBytes = 16u << 20;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A line without a colon is all name, and ValueOf then returns an empty value for it.
std::string_view NameOf(std::string_view line) {
    const size_t colon = line.find(':');
    return colon == std::string_view::npos ? line : line.substr(0, colon);
}

// Example: "Content-Length:\t 42 " gives "42". Only spaces and tabs are trimmed, at both ends.
std::string ValueOf(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return {};
    }
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
        value.remove_suffix(1);
    }
    return std::string(value);
}

bool HasLine(const std::vector<std::string>& lines, std::string_view name) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return EqualIgnoringCase(NameOf(line), name);
    });
}

// Reads one request (head and Content-Length body) that arrives whole before
// the deadline; false when it does not, or the peer went away.
bool ReceiveRequest(ConnectionSocket& connection, HttpRecordedRequest& request) {
    // The same absolute deadline is handed to every Receive, so the whole request shares one time
    // budget rather than one per read.
    const ULONGLONG deadline = GetTickCount64() + LoopbackHttpServer::kRequestDeadlineMs;
    char buffer[16384];
    size_t headEnd = std::string::npos;
    size_t bodyLength = 0;
    // The head's end is looked for only where it can be new: in the bytes that
    // came last and the three before them.
    size_t searchFrom = 0;
    for (;;) {
        if (headEnd == std::string::npos) {
            headEnd = request.raw.find(kHeaderEnd, searchFrom);
            // Backs up three bytes from the current end, so a "\r\n\r\n" split across two receives
            // (for example "\r\n" then "\r\n") is still found on the next pass.
            searchFrom = request.raw.size() - std::min(request.raw.size(), kHeaderEnd.size() - 1);
            if (headEnd != std::string::npos) {
                const std::string head = request.raw.substr(0, headEnd);
                size_t lineStart = 0;
                // Splits the head at each CRLF. The first line becomes the request line and the
                // rest become header lines, in order.
                while (lineStart <= head.size()) {
                    size_t lineEnd = head.find("\r\n", lineStart);
                    if (lineEnd == std::string::npos) {
                        lineEnd = head.size();
                    }
                    std::string line = head.substr(lineStart, lineEnd - lineStart);
                    if (lineStart == 0) {
                        request.requestLine = std::move(line);
                    } else {
                        request.headerLines.push_back(std::move(line));
                    }
                    lineStart = lineEnd + 2;
                }
                // A missing or non-numeric Content-Length parses as 0, so a request without a body
                // completes as soon as its head does.
                bodyLength = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
            }
        }
        // Example: a head ending at offset 100 with Content-Length 10 completes once 114 bytes
        // have arrived. Bytes past the body stay in raw but not in body.
        if (headEnd != std::string::npos &&
            request.raw.size() >= headEnd + kHeaderEnd.size() + bodyLength) {
            request.body = request.raw.substr(headEnd + kHeaderEnd.size(), bodyLength);
            return true;
        }
        // Checked before each receive, so raw can exceed kMaxRequestBytes by at most one buffer
        // (16 KiB) before the request is dropped.
        if (request.raw.size() > kMaxRequestBytes) {
            return false;
        }
        const size_t received = connection.Receive(buffer, sizeof(buffer), deadline);
        // A receive that yields no bytes ends the read with false, leaving whatever arrived in
        // raw.
        if (received == 0) {
            return false;
        }
        request.raw.append(buffer, received);
    }
}

// Example: status 404, reason "Not Found", no header lines and a 9-byte body give "HTTP/1.1 404
// Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\n".
std::string ResponseHead(const HttpScriptedResponse& response) {
    std::string head =
        "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    for (const std::string& line : response.headerLines) {
        head += line + "\r\n";
    }
    if (response.addContentLength && !HasLine(response.headerLines, "Content-Length")) {
        head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    }
    if (!HasLine(response.headerLines, "Connection")) {
        head += "Connection: close\r\n";
    }
    head += "\r\n";
    return head;
}

// With pieceSize 4, a 10-byte body goes out as 4, 4 and 2 bytes, with the pause after each piece,
// the last included. A failed send or pause stops the body.
bool SendBody(ConnectionSocket& connection, const HttpScriptedResponse& response) {
    const DWORD stallTimeout = LoopbackHttpServer::kSendStallTimeoutMs;
    if (response.pieceSize == 0) {
        return connection.SendAll(response.body, stallTimeout);
    }
    std::string_view rest = response.body;
    while (!rest.empty()) {
        const size_t piece = std::min(rest.size(), response.pieceSize);
        if (!connection.SendAll(rest.substr(0, piece), stallTimeout)) {
            return false;
        }
        rest.remove_prefix(piece);
        if (response.pieceDelayMs > 0 && !connection.Pause(response.pieceDelayMs)) {
            return false;
        }
    }
    return true;
}

void Answer(ConnectionSocket& connection, const HttpScriptedResponse& response) {
    // Silence before the head means nothing at all is written to the client.
    if (response.silenceMs != 0 && !response.silenceAfterHead) {
        connection.KeepSilent(response.silenceMs);
        return;
    }
    // closeWithoutReply returns before the head is written, as does a head the client stops
    // taking.
    if (response.closeWithoutReply ||
        !connection.SendAll(ResponseHead(response), LoopbackHttpServer::kSendStallTimeoutMs)) {
        return;
    }
    // Reached only with silenceAfterHead set, since any other non-zero silence already returned
    // above.
    if (response.silenceMs != 0) {
        connection.KeepSilent(response.silenceMs);
        return;
    }
    if (!SendBody(connection, response)) {
        return;
    }
    // The reset comes only after the whole body has been sent.
    if (response.resetAfterBody) {
        connection.Reset();
    } else {
        // The whole request has been read, so closing sends a plain FIN after the reply.
        connection.ShutdownSending();
    }
}

}  // namespace

// Everything before the first space. A line without a space is returned whole, and an empty line
// gives an empty method.
std::string HttpRecordedRequest::Method() const {
    return requestLine.substr(0, requestLine.find(' '));
}

// Example: "GET /a?b=1 HTTP/1.1" gives "/a?b=1". Without a second space, the target runs to the
// end of the line.
std::string HttpRecordedRequest::Target() const {
    const size_t first = requestLine.find(' ');
    if (first == std::string::npos) {
        return {};
    }
    const size_t second = requestLine.find(' ', first + 1);
    return requestLine.substr(first + 1,
                              second == std::string::npos ? std::string::npos : second - first - 1);
}

std::string HttpRecordedRequest::Header(std::string_view name) const {
    for (const std::string& line : headerLines) {
        if (EqualIgnoringCase(NameOf(line), name)) {
            return ValueOf(line);
        }
    }
    return {};
}

bool HttpRecordedRequest::HasHeader(std::string_view name) const {
    return HasLine(headerLines, name);
}

// A line without a colon contributes itself whole as a name.
std::vector<std::string> HttpRecordedRequest::HeaderNames() const {
    std::vector<std::string> names;
    for (const std::string& line : headerLines) {
        names.emplace_back(NameOf(line));
    }
    return names;
}

HttpScriptedResponse HttpScriptedResponse::Ok(std::string body,
                                              std::vector<std::string> headerLines) {
    HttpScriptedResponse response;
    response.body = std::move(body);
    response.headerLines = std::move(headerLines);
    return response;
}

// Only 301 gets "Moved Permanently"; every other status, 302 and 307 alike, is sent as "Found".
HttpScriptedResponse HttpScriptedResponse::Redirect(int status, std::string location) {
    HttpScriptedResponse response;
    response.status = status;
    response.reason = status == 301 ? "Moved Permanently" : "Found";
    response.headerLines.push_back("Location: " + location);
    return response;
}

// The roster is built first so its callback can serve connections. The listener is set up, and the
// worker thread started, only after Winsock starts and bind, listen and getsockname all succeed.
LoopbackHttpServer::LoopbackHttpServer(std::uint16_t port)
    : connections_(kConnectionPlaces, kReplyDeadlineMs,
                   [this](base::UniqueSocket socket, ConnectionPlace& place) {
                       ServeConnection(std::move(socket), place);
                   }) {
    WSADATA winsock{};
    winsockStarted_ = WSAStartup(MAKEWORD(2, 2), &winsock) == 0;
    if (!winsockStarted_) {
        return;
    }
    listener_.reset(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    if (!listener_) {
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    int length = sizeof(address);
    if (bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener_.get(), SOMAXCONN) != 0 ||
        getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // On any failure listener_ is left empty, so listening() reports false and no accepting
        // thread runs.
        listener_.reset();
        return;
    }
    // With port 0 the system picks a free port, and getsockname reads back the one actually bound.
    port_ = ntohs(address.sin_port);
    worker_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Serve checks stopping_ at least every 50 ms, so the join returns promptly and no connection
    // is admitted once CloseAll runs.
    stopping_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
    connections_.CloseAll();
    listener_.reset();
    // WSACleanup is called only when WSAStartup succeeded, keeping the two calls paired.
    if (winsockStarted_) {
        WSACleanup();
    }
}

std::string LoopbackHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LoopbackHttpServer::SetReplyDeadline(DWORD ms) {
    connections_.SetReplyDeadline(ms);
}

// Responses are consumed in the order they were enqueued, one per request.
void LoopbackHttpServer::Enqueue(HttpScriptedResponse response) {
    std::lock_guard<std::mutex> lock(mutex_);
    script_.push_back(std::move(response));
}

void LoopbackHttpServer::SetHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(handler);
}

// Returns a copy taken under the lock, so the caller can read it while connections keep adding.
std::vector<HttpRecordedRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::ClearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

void LoopbackHttpServer::KeepRequests(bool keep) {
    std::lock_guard<std::mutex> lock(mutex_);
    keepRequests_ = keep;
}

// The probe binds port 0 to get a free port and releases it when destroyed. Another socket may
// take that port before the caller binds it.
std::uint16_t LoopbackHttpServer::UnusedPort() {
    LoopbackHttpServer probe;
    return probe.port();
}

void LoopbackHttpServer::Serve() {
    while (!stopping_) {
        // Runs once per pass, at least every 50 ms, so finished connection threads are joined even
        // while no client connects.
        connections_.JoinEnded();
        // Wake up now and then to see whether the server is being destroyed.
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(listener_.get(), &readable);
        timeval wait{0, 50 * 1000};
        // Winsock ignores the first argument of select. A timeout or error just starts the next
        // pass, which rechecks stopping_.
        if (select(0, &readable, nullptr, nullptr, &wait) <= 0) {
            continue;
        }
        // A failed accept yields an empty socket, which is skipped.
        base::UniqueSocket connection(accept(listener_.get(), nullptr, nullptr));
        if (connection) {
            connections_.Admit(std::move(connection));
        }
    }
}

void LoopbackHttpServer::ServeConnection(base::UniqueSocket socket, ConnectionPlace& place) {
    ConnectionSocket connection(std::move(socket), place.closeEvent());
    HttpRecordedRequest request;
    // A reply is chosen and sent only if the socket is usable, the request arrived whole and
    // place.ClaimRequest() succeeds. Otherwise NextResponse is not called, so the request is
    // neither recorded nor given a scripted response.
    if (connection.usable() && ReceiveRequest(connection, request) && place.ClaimRequest()) {
        Answer(connection, NextResponse(request));
    }
}

HttpScriptedResponse LoopbackHttpServer::NextResponse(const HttpRecordedRequest& request) {
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (keepRequests_) {
            requests_.push_back(request);
            // OpenCount() includes this connection, hence the minus one.
            requests_.back().otherOpenConnections = connections_.OpenCount() - 1;
        }
        // A queued response is consumed even when a handler is set.
        if (!script_.empty()) {
            HttpScriptedResponse next = std::move(script_.front());
            script_.pop_front();
            return next;
        }
        // The handler is copied under the lock and called after the lock is released. A slow
        // handler then does not block Enqueue or Requests, and a handler may call those methods
        // without deadlocking on mutex_.
        handler = handler_;
    }
    // With neither script nor handler, the default response is sent: 200 OK with an empty body.
    return handler ? handler(request) : HttpScriptedResponse();
}

}  // namespace vendaxo::service
