// The request routine's bounded waits: a server that goes quiet makes the
// request fail like an unreachable one, and another thread can abort it.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "base/KernelHandles.h"
#include "service/LoopbackHttpServer.h"
#include "web/HttpRequest.h"
#include "web/RequestCancellation.h"

namespace vendaxo::web {
namespace {

using service::HttpScriptedResponse;
using service::LoopbackHttpServer;

constexpr DWORD kTimeoutMs = 1000;
// Room for Wine and a busy machine on top of the timeout.
constexpr DWORD kMarginMs = 4000;

HttpScriptedResponse Silent(bool afterHead) {
    HttpScriptedResponse response = HttpScriptedResponse::Ok(std::string(100, 'x'));
    response.silenceMs = INFINITE;
    response.silenceAfterHead = afterHead;
    return response;
}

TEST(HttpRequestTimeout, AQuietServerFailsTheRequestLikeAClosedPort) {
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listening());
    struct Case {
        const char* what;
        std::optional<HttpScriptedResponse> response;
    };
    const Case cases[] = {
        {"closed port", std::nullopt},
        {"never answers", Silent(false)},
        {"stops after its head", Silent(true)},
    };
    const std::string closedPortUrl =
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/a";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool asBytes : {false, true}) {
            if (c.response) {
                server.Enqueue(*c.response);
            }
            const std::string url = c.response ? server.BaseUrl() + "/a" : closedPortUrl;
            std::string headers = "kept";
            std::string location = "kept";
            HttpRequestOptions options;
            options.timeoutMs = kTimeoutMs;
            options.rawHeaders = &headers;
            options.location = &location;
            const DWORD start = GetTickCount();
            const size_t length =
                asBytes ? HttpRequestBytes(url, options).size() : HttpRequest(url, options).size();
            EXPECT_LT(GetTickCount() - start, kTimeoutMs + kMarginMs);
            EXPECT_EQ(length, 0u);
            // No output variable is written.
            EXPECT_EQ(headers, "kept");
            EXPECT_EQ(location, "kept");
        }
    }
}

TEST(HttpRequestTimeout, EachWaitIsBoundedNotTheWholeRequest) {
    LoopbackHttpServer server;
    // Four pieces, each well inside the timeout, together longer than it.
    HttpScriptedResponse slow = HttpScriptedResponse::Ok("abcd");
    slow.pieceSize = 1;
    slow.pieceDelayMs = kTimeoutMs / 3;
    server.Enqueue(slow);
    HttpRequestOptions options;
    options.timeoutMs = kTimeoutMs;
    EXPECT_EQ(HttpRequest(server.BaseUrl() + "/slow", options), "abcd");
}

TEST(HttpRequestCancellation, ACancelledRequestIsNeverSent) {
    LoopbackHttpServer server;
    server.Enqueue(HttpScriptedResponse::Ok("never"));
    RequestCancellation cancellation;
    cancellation.Cancel();
    HttpRequestOptions options;
    options.cancellation = &cancellation;
    EXPECT_EQ(HttpRequest(server.BaseUrl() + "/a", options), "");
    EXPECT_TRUE(server.Requests().empty());
    // The scripted reply is still there for the next request.
    EXPECT_EQ(HttpRequest(server.BaseUrl() + "/a"), "never");
}

TEST(HttpRequestCancellation, ARequestCancelledWhileItWaitsFails) {
    LoopbackHttpServer server;
    const base::UniqueKernelHandle arrived(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    // Quiet until the client lets go: the request's thread waits for the head
    // until its timeout, the caller only until the cancellation.
    server.SetHandler([&](const service::HttpRecordedRequest&) {
        SetEvent(arrived.get());
        return Silent(false);
    });
    RequestCancellation cancellation;
    HttpRequestOptions options;
    options.cancellation = &cancellation;
    options.timeoutMs = kTimeoutMs * 2;
    std::thread canceller([&] {
        WaitForSingleObject(arrived.get(), 10000);
        cancellation.Cancel();
    });
    EXPECT_EQ(HttpRequest(server.BaseUrl() + "/held", options), "");
    canceller.join();
    EXPECT_TRUE(cancellation.IsCancelled());
    EXPECT_EQ(server.Requests().size(), 1u);

    // A request with the same options but a fresh cancellation goes through.
    RequestCancellation fresh;
    options.cancellation = &fresh;
    server.SetHandler(nullptr);
    server.Enqueue(HttpScriptedResponse::Ok("after"));
    EXPECT_EQ(HttpRequest(server.BaseUrl() + "/a", options), "after");
    fresh.Cancel();
}

}  // namespace
}  // namespace vendaxo::web
