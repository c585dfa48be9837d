// The request routine against a hostile service: whatever the service does, a
// request ends by its whole deadline (a silent one by its timeout) with the
// failure result, writes none of the caller's variables, and follows redirects
// only so far and only to its own server.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/LoopbackHttpServer.h"
#include "tests/support/HostileService.h"
#include "web/HttpRequest.h"
#include "web/RedirectTarget.h"
#include "web/ReplyHead.h"

namespace vendaxo::web {
namespace {

using service::HttpRecordedRequest;
using service::HttpScriptedResponse;
using service::LoopbackHttpServer;
using test::Hostility;

constexpr DWORD kTimeoutMs = 1000;
constexpr DWORD kDeadlineMs = kTimeoutsPerDeadline * kTimeoutMs;
constexpr size_t kBodyLimit = 1u << 20;
// Room for Wine and a busy machine on top of a deadline.
constexpr DWORD kMarginMs = 2000;

// The caller's variables, each holding "kept" until a request writes them.
struct Outputs {
    std::string cookies = "kept";
    std::string replyCookies = "kept";
    std::string headers = "kept";
    std::string location = "kept";
    std::string rawHeaders = "kept";

    HttpRequestOptions Options() {
        HttpRequestOptions options;
        options.timeoutMs = kTimeoutMs;
        options.replyBodyLimit = kBodyLimit;
        options.cookies = &cookies;
        options.replyCookies = &replyCookies;
        options.extraHeaders = &headers;
        options.location = &location;
        options.rawHeaders = &rawHeaders;
        return options;
    }
    bool Untouched() const {
        for (const std::string* value :
             {&cookies, &replyCookies, &headers, &location, &rawHeaders}) {
            if (*value != "kept") {
                return false;
            }
        }
        return true;
    }
};

// The body a request gives, asked for as text or as bytes.
std::string RequestBody(const std::string& url, const HttpRequestOptions& options, bool asBytes) {
    if (!asBytes) {
        return HttpRequest(url, options);
    }
    const Bytes bytes = HttpRequestBytes(url, options);
    return std::string(bytes.begin(), bytes.end());
}

// Asks for `response` as text and as bytes: the caller gets the body `taken`,
// or, when that is nothing, an empty body with its variables untouched.
void ExpectTaken(LoopbackHttpServer& server, const HttpScriptedResponse& response,
                 const std::optional<std::string>& taken) {
    for (const bool asBytes : {false, true}) {
        SCOPED_TRACE(asBytes ? "as bytes" : "as text");
        server.Enqueue(response);
        Outputs outputs;
        const std::string body =
            RequestBody(server.BaseUrl() + "/page", outputs.Options(), asBytes);
        EXPECT_EQ(body.size(), taken.value_or("").size());
        EXPECT_TRUE(body == taken.value_or(""));
        EXPECT_EQ(outputs.Untouched(), !taken);
    }
}

TEST(HostileService, EveryRequestEndsByItsDeadlineWithTheFailureResult) {
    for (const Hostility hostility : test::kEveryHostility) {
        SCOPED_TRACE(test::NameOf(hostility));
        LoopbackHttpServer server;
        ASSERT_TRUE(server.listening());
        test::ActHostile(server, hostility);
        const DWORD bound = hostility == Hostility::Silent ? kTimeoutMs : kDeadlineMs;
        for (const bool asBytes : {false, true}) {
            Outputs outputs;
            const HttpRequestOptions options = outputs.Options();
            const std::string url = server.BaseUrl() + "/tb/member/Tags.aspx";
            const DWORD start = GetTickCount();
            const size_t length = RequestBody(url, options, asBytes).size();
            EXPECT_LT(GetTickCount() - start, bound + kMarginMs) << asBytes;
            EXPECT_EQ(length, 0u);
            EXPECT_TRUE(outputs.Untouched());
        }
        // Each redirect is one request: the loop and the chain stop after the tenth.
        if (hostility == Hostility::RedirectLoop || hostility == Hostility::RedirectChain) {
            EXPECT_EQ(server.Requests().size(), 2u * (kMostRedirects + 1));
        }
    }
}

TEST(HostileService, AReplyThatComesAfterTheDeadlineIsThrownAway) {
    LoopbackHttpServer server;
    const HttpScriptedResponse late = HttpScriptedResponse::Ok("late", {"Set-Cookie: a=1; x"});
    server.SetHandler([&](const HttpRecordedRequest&) {
        Sleep(kTimeoutMs / 2);
        return late;
    });
    Outputs outputs;
    HttpRequestOptions options = outputs.Options();
    options.deadlineMs = kTimeoutMs / 4;
    EXPECT_EQ(HttpRequest(server.BaseUrl() + "/late", options), "");
    // The request's thread reads the whole reply meanwhile, and keeps it to itself.
    Sleep(kTimeoutMs);
    EXPECT_TRUE(outputs.Untouched());
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(HostileService, RedirectsAreFollowedToTheTenthOnTheRequestsOwnServer) {
    LoopbackHttpServer server;
    const std::string base = server.BaseUrl();
    const auto chainOf = [&](int redirects) {
        for (int hop = 1; hop <= redirects; ++hop) {
            server.Enqueue(HttpScriptedResponse::Redirect(302, "/hop/" + std::to_string(hop)));
        }
        server.Enqueue(HttpScriptedResponse::Ok("arrived"));
    };
    chainOf(kMostRedirects);
    EXPECT_EQ(HttpRequest(base + "/start"), "arrived");
    EXPECT_EQ(server.Requests().back().requestLine, "GET /hop/10 HTTP/1.1");

    server.ClearRequests();
    chainOf(kMostRedirects + 1);
    EXPECT_EQ(HttpRequest(base + "/start"), "");
    EXPECT_EQ(server.Requests().size(), static_cast<size_t>(kMostRedirects + 1));
    // The eleventh redirect was not followed: its page is still to come.
    EXPECT_EQ(HttpRequest(base + "/next"), "arrived");

    // Another host of the same machine is another server.
    server.ClearRequests();
    LoopbackHttpServer other;
    other.Enqueue(HttpScriptedResponse::Ok("elsewhere"));
    server.Enqueue(HttpScriptedResponse::Redirect(302, other.BaseUrl() + "/x"));
    EXPECT_EQ(HttpRequest(base + "/away"), "");
    EXPECT_TRUE(other.Requests().empty());
}

TEST(HostileService, ARedirectedPostGoesOnAsItsStatusSays) {
    LoopbackHttpServer server;
    const struct {
        int status;
        const char* requestLine;
        const char* body;
    } cases[] = {
        {301, "GET /to HTTP/1.1", ""},     {302, "GET /to HTTP/1.1", ""},
        {303, "GET /to HTTP/1.1", ""},     {307, "POST /to HTTP/1.1", "a=1"},
        {308, "POST /to HTTP/1.1", "a=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server.ClearRequests();
        server.Enqueue(HttpScriptedResponse::Redirect(c.status, "to"));
        server.Enqueue(HttpScriptedResponse::Ok("done"));
        HttpRequestOptions options;
        options.method = 1;
        options.postText = "a=1";
        EXPECT_EQ(HttpRequest(server.BaseUrl() + "/from", options), "done");
        const std::vector<HttpRecordedRequest> requests = server.Requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].requestLine, c.requestLine);
        EXPECT_EQ(requests[1].body, c.body);
    }
}

TEST(HostileService, RepliesBeyondTheLimitsFail) {
    LoopbackHttpServer server;
    const std::string url = server.BaseUrl() + "/page";
    const auto headerLines = [](size_t count, size_t valueSize = 6) {
        std::vector<std::string> lines;
        for (size_t line = 0; line < count; ++line) {
            lines.push_back("X-Line-" + std::to_string(line) + ": " + std::string(valueSize, 'f'));
        }
        return lines;
    };
    const struct {
        const char* what;
        HttpScriptedResponse response;
        bool taken;
    } cases[] = {
        {"body at the limit", HttpScriptedResponse::Ok(std::string(kBodyLimit, 'x')), true},
        {"body a byte over", HttpScriptedResponse::Ok(std::string(kBodyLimit + 1, 'x')), false},
        // Besides these, the head holds its status line, Content-Length and Connection.
        {"head lines within", HttpScriptedResponse::Ok("x", headerLines(200)), true},
        {"head lines beyond", HttpScriptedResponse::Ok("x", headerLines(kMostReplyHeaderLines)),
         false},
        // WinINet cuts very long lines, so the bytes come in many lines of their own.
        {"head bytes beyond",
         HttpScriptedResponse::Ok("x", headerLines(100, kMostReplyHeadBytes / 90)), false},
        {"a long line kept whole",
         HttpScriptedResponse::Ok("x", {"X-Long: " + std::string(4000, 'l')}), true},
        // Cut short by WinINet, whose length nobody can tell from what is left of it.
        {"one line of 1 MiB",
         HttpScriptedResponse::Ok("x", {"X-Long: " + std::string(1u << 20, 'l')}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectTaken(server, c.response,
                    c.taken ? std::optional<std::string>(c.response.body) : std::nullopt);
    }
    // A redirect's head keeps to the limits too: its target is never asked for.
    HttpScriptedResponse redirect = HttpScriptedResponse::Redirect(302, "/to");
    for (std::string& line : headerLines(kMostReplyHeaderLines)) {
        redirect.headerLines.push_back(std::move(line));
    }
    server.ClearRequests();
    server.Enqueue(redirect);
    EXPECT_EQ(HttpRequest(url), "");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(HostileService, EveryLimitACallerGivesTakesAPageWithinIt) {
    LoopbackHttpServer server;
    const std::string page(300, 'p');
    for (const size_t limit : {page.size(), kMostReplyBodyLimit, SIZE_MAX}) {
        SCOPED_TRACE(limit);
        server.Enqueue(HttpScriptedResponse::Ok(page));
        HttpRequestOptions options;
        options.replyBodyLimit = limit;
        EXPECT_EQ(HttpRequest(server.BaseUrl() + "/page", options), page);
    }
}

// A reply built by hand: `body` follows the head's own lines, whatever they claim.
HttpScriptedResponse ReplyOf(int status, std::vector<std::string> headerLines, std::string body,
                             bool withReset = false) {
    HttpScriptedResponse response =
        HttpScriptedResponse::Ok(std::move(body), std::move(headerLines));
    response.status = status;
    response.addContentLength = false;
    response.resetAfterBody = withReset;
    return response;
}

TEST(HostileService, ABodyIsWholeOnlyWhenItReachesTheLengthItsReplyGives) {
    LoopbackHttpServer server;
    const std::string page(4000, 'p');
    const std::string half = page.substr(0, page.size() / 2);
    const std::string length = "Content-Length: " + std::to_string(page.size());
    const struct {
        const char* what;
        HttpScriptedResponse response;
        // The body the caller gets; nothing when the request fails.
        std::optional<std::string> taken;
    } cases[] = {
        {"whole", ReplyOf(200, {length}, page), page},
        {"half, then a clean close", ReplyOf(200, {length}, half), std::nullopt},
        {"half, then a reset", ReplyOf(200, {length}, half, true), std::nullopt},
        {"none of it", ReplyOf(200, {length}, ""), std::nullopt},
        {"a length that is no number", ReplyOf(200, {"Content-Length: many"}, half), half},
        {"no length, ended by the close", ReplyOf(200, {}, half), half},
        // Chunks carry their own lengths, whatever the head claims.
        {"whole chunks beside a larger length",
         ReplyOf(200, {"Transfer-Encoding: chunked", length}, "5\r\nhello\r\n0\r\n\r\n"), "hello"},
        // These replies have no body, whatever length they give.
        {"no content", ReplyOf(204, {length}, ""), ""},
        {"not modified", ReplyOf(304, {length}, ""), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectTaken(server, c.response, c.taken);
    }
}

TEST(ReplyHead, ALineIsRefusedOnlyWhereWinInetCutItOrItBreaksTheHeadLimit) {
    const auto headWithLineOf = [](size_t length) {
        const std::string name = "X-Long: ";
        return "HTTP/1.1 200 OK\r\n" + name + std::string(length - name.size(), 'l') +
               "\r\nContent-Length: 1\r\n\r\n";
    };
    const struct {
        size_t length;
        bool taken;
    } cases[] = {
        {4000, true},
        {kWinInetCutLineLength, false},
        {kWinInetCutLineLength + 1, true},
        {5000, true},
        {60000, true},
        {70000, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeadKeepsToTheLimits(headWithLineOf(c.length)), c.taken) << c.length;
    }
}

TEST(RedirectTarget, ResolvesAgainstTheAddressAndStaysWithItsServer) {
    const char* const from = "http://127.0.0.1:8710/tb/member/Tags.aspx?a=1";
    const struct {
        const char* location;
        const char* target;  // null: not followed
    } cases[] = {
        {"/login", "http://127.0.0.1:8710/login"},
        {"List.aspx?x=2", "http://127.0.0.1:8710/tb/member/List.aspx?x=2"},
        {"?b=2", "http://127.0.0.1:8710/tb/member/Tags.aspx?b=2"},
        {"  http://127.0.0.1:8710/x  ", "http://127.0.0.1:8710/x"},
        {"HTTP://127.0.0.1:8710/up", "HTTP://127.0.0.1:8710/up"},
        {"//127.0.0.1:8710/same", "http://127.0.0.1:8710/same"},
        {"https://127.0.0.1/secure", "https://127.0.0.1/secure"},
        {"", nullptr},
        {"http://127.0.0.1:8711/x", nullptr},
        {"http://localhost:8710/x", nullptr},
        {"http://evil.example/x", nullptr},
        {"//evil.example/x", nullptr},
        {"http://127.0.0.1:8710@evil.example/x", nullptr},
        {"ftp://127.0.0.1:8710/x", nullptr},
        {"javascript:alert(1)", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> target = RedirectTarget(from, c.location);
        if (c.target) {
            EXPECT_EQ(target.value_or("(none)"), c.target) << c.location;
        } else {
            EXPECT_FALSE(target) << c.location << " -> " << *target;
        }
    }
    // An https address never goes down to http.
    EXPECT_FALSE(RedirectTarget("https://a.example/", "http://a.example/"));
}

}  // namespace
}  // namespace vendaxo::web
