#pragma once

// A small HTTP/1.1 server on 127.0.0.1 that runs inside the process: the
// transport of the local coupon service, and the scriptable server of the web
// tests. It records every request exactly as received and answers each with
// the next scripted response, or else with what the handler returns, or else
// with an empty 200. Every reply closes its connection.
//
// Each connection is served on a thread of its own. When every place is
// taken, the connection that has waited longest for its request makes room for
// the newcomer, or else the one answered longest past the reply deadline; a
// request must arrive whole within a deadline, and a reply the client stops
// taking is given up, so no client holds up the others.

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Socket.h"
#include "service/ConnectionRoster.h"

namespace vendaxo::service {

struct HttpRecordedRequest {
    std::string raw;                       // every byte received, body included
    std::string requestLine;               // "GET /path HTTP/1.1"
    std::vector<std::string> headerLines;  // in order, without line breaks
    std::string body;
    // How many other connections were open when this request had arrived.
    size_t otherOpenConnections = 0;

    std::string Method() const;
    std::string Target() const;
    // The value of the first header of that name (ASCII case ignored); empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    // The header names in the order they came.
    std::vector<std::string> HeaderNames() const;
};

struct HttpScriptedResponse {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::string> headerLines;  // "Name: value", sent as given
    std::string body;
    // Content-Length and "Connection: close" are added unless a line gives them.
    bool addContentLength = true;
    // 0 sends the body at once; otherwise in pieces of this many bytes.
    size_t pieceSize = 0;
    DWORD pieceDelayMs = 0;
    // Reads the request, then closes the connection without a reply.
    bool closeWithoutReply = false;
    // Not 0: the server keeps silent this long (INFINITE: until the client
    // closes or the server stops), then closes the connection: before the
    // reply, or with `silenceAfterHead` after the head, so no body follows.
    DWORD silenceMs = 0;
    bool silenceAfterHead = false;
    // The connection ends with a reset after the body instead of a clean close.
    bool resetAfterBody = false;

    static HttpScriptedResponse Ok(std::string body, std::vector<std::string> headerLines = {});
    static HttpScriptedResponse Redirect(int status, std::string location);
};

class LoopbackHttpServer {
public:
    using Handler = std::function<HttpScriptedResponse(const HttpRecordedRequest&)>;

    // Connections served at once. Past it a newcomer takes the place of the
    // connection that has waited longest for its request, or else of the one
    // answered longest past the reply deadline, and is closed at once only
    // while every connection is being answered within that deadline.
    static constexpr size_t kConnectionPlaces = 64;
    // A request whose head and body have not arrived by then is dropped.
    static constexpr DWORD kRequestDeadlineMs = 10000;
    // A reply the client takes nothing of for this long is given up.
    static constexpr DWORD kSendStallTimeoutMs = 10000;
    // A reply still being written this long after it started may be closed to
    // make room for a newcomer; on loopback even the largest page takes far less.
    static constexpr DWORD kReplyDeadlineMs = 30000;

    // Listens on a free port of 127.0.0.1 (or on `port` when it is not 0).
    explicit LoopbackHttpServer(std::uint16_t port = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool listening() const { return static_cast<bool>(listener_); }
    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string BaseUrl() const;

    // Tests set a shorter reply deadline than kReplyDeadlineMs, to wait past it.
    void SetReplyDeadline(DWORD ms);

    // Responses used in order, one per request, before the handler.
    void Enqueue(HttpScriptedResponse response);
    void SetHandler(Handler handler);

    std::vector<HttpRecordedRequest> Requests() const;
    void ClearRequests();
    // A long-running server stops keeping what it receives (on by default).
    void KeepRequests(bool keep);

    // A loopback port on which nothing listens (free at the time of the call).
    static std::uint16_t UnusedPort();

private:
    void Serve();
    void ServeConnection(base::UniqueSocket socket, ConnectionPlace& place);
    HttpScriptedResponse NextResponse(const HttpRecordedRequest& request);

    bool winsockStarted_ = false;
    base::UniqueSocket listener_;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};

    mutable std::mutex mutex_;
    std::deque<HttpScriptedResponse> script_;
    Handler handler_;
    std::vector<HttpRecordedRequest> requests_;
    bool keepRequests_ = true;

    // The accepting thread admits connections; once it has ended, the
    // destructor closes them.
    ConnectionRoster connections_;
    std::thread worker_;
};

}  // namespace vendaxo::service
