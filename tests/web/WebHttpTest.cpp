// The request routine against the in-process loopback server: what it sends,
// what it reads back, and how it shares WinINet's cookie store.
#include <windows.h>

#include <wininet.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "service/LoopbackHttpServer.h"
#include "web/Charset.h"
#include "web/HttpRequest.h"
#include "web/TextRules.h"

namespace vendaxo::web {
namespace {

using service::HttpRecordedRequest;
using service::HttpScriptedResponse;
using service::LoopbackHttpServer;

// The headers the routine writes back after its own Referer line, in the order it sends them;
// tests compare a reported header text against "Referer: <url>" followed by this tail.
constexpr char kDefaultHeadersTail[] =
    "\r\nAccept: */*\r\nAccept-Language: zh-cn\r\nContent-Type: "
    "application/x-www-form-urlencoded";

// The cookies WinINet's store holds for `url`, HttpOnly ones included, as "a=1; b=2".
std::string StoredCookies(const std::string& url) {
    // A first call with no buffer only asks for the size; on success that size counts the closing
    // zero byte, so a store with no cookies for the address returns at once.
    DWORD size = 0;
    if (!InternetGetCookieExA(url.c_str(), nullptr, nullptr, &size, INTERNET_COOKIE_HTTPONLY,
                              nullptr) ||
        size == 0) {
        return {};
    }
    // The second call fills the buffer sized by the first; the result is cut at its first zero
    // byte so that the terminator does not end up in the text.
    std::string cookies(size, '\0');
    if (!InternetGetCookieExA(url.c_str(), nullptr, cookies.data(), &size, INTERNET_COOKIE_HTTPONLY,
                              nullptr)) {
        return {};
    }
    return cookies.substr(0, cookies.find('\0'));
}

// Expires every cookie the store holds for `url`.
void ClearStoredCookies(const std::string& url) {
    // Spaces are removed before splitting on ";", so "a=1; b=2" gives the items "a=1" and "b=2"
    // and the names "a" and "b".
    for (const std::string& item : SplitText(RemoveAllSpaces(StoredCookies(url)), ";")) {
        const std::string name = item.substr(0, item.find('='));
        // A value with an expiry long past makes the store drop the cookie; the HttpOnly flag lets
        // HttpOnly cookies be overwritten as well.
        InternetSetCookieExA(url.c_str(), name.c_str(),
                             "gone; expires=Thu, 01-Jan-1970 00:00:01 GMT; path=/",
                             INTERNET_COOKIE_HTTPONLY, 0);
    }
}

// Position of a header among those the server recorded, in the order they arrived, or -1 when it
// is absent.
int HeaderIndex(const HttpRecordedRequest& request, std::string_view name) {
    const std::vector<std::string> names = request.HeaderNames();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Copies every byte, zero bytes included, so that bodies read as bytes can be compared with text.
std::string AsText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Each test gets a fresh loopback server and starts and ends with no cookies stored for its
// address, since WinINet's cookie store outlives a single test.
class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.listening());
        ClearStoredCookies(Url("/"));
        ASSERT_EQ(StoredCookies(Url("/")), "");
    }
    void TearDown() override { ClearStoredCookies(Url("/")); }

    std::string Url(std::string_view path) const { return server_.BaseUrl() + std::string(path); }
    // Fails the test unless exactly one request arrived, and returns an empty record when none
    // did, so that the checks after it can still run.
    HttpRecordedRequest OnlyRequest() const {
        const std::vector<HttpRecordedRequest> requests = server_.Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? HttpRecordedRequest() : requests.front();
    }

    LoopbackHttpServer server_;
};

TEST_F(HttpRequestTest, DefaultGet) {
    server_.Enqueue(HttpScriptedResponse::Ok("hello"));
    const std::string url = Url("/tb/member/Tags.aspx?a=1");
    // With no options the Referer is the requested address itself, and no Cookie line goes out
    // because SetUp emptied the store.
    EXPECT_EQ(HttpRequest(url), "hello");

    const HttpRecordedRequest request = OnlyRequest();
    EXPECT_EQ(request.requestLine, "GET /tb/member/Tags.aspx?a=1 HTTP/1.1");
    EXPECT_EQ(request.Header("User-Agent"), kDefaultUserAgent);
    EXPECT_EQ(request.Header("Referer"), url);
    EXPECT_EQ(request.Header("Accept"), "*/*");
    EXPECT_EQ(request.Header("Accept-Language"), "zh-cn");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(request.HasHeader("Cookie"));
    EXPECT_EQ(request.body, "");
    // The headers the routine adds go out in its order.
    EXPECT_LT(HeaderIndex(request, "Referer"), HeaderIndex(request, "Accept"));
    EXPECT_LT(HeaderIndex(request, "Accept"), HeaderIndex(request, "Accept-Language"));
    EXPECT_LT(HeaderIndex(request, "Accept-Language"), HeaderIndex(request, "Content-Type"));
}

TEST_F(HttpRequestTest, HeadersSentAreReportedBack) {
    server_.Enqueue(HttpScriptedResponse::Ok("x"));
    std::string headers;
    HttpRequestOptions options;
    options.extraHeaders = &headers;
    // The extra-headers variable is written back with the header text the routine actually sent,
    // which here is only its defaults.
    HttpRequest(Url("/a"), options);
    EXPECT_EQ(headers, "Referer: " + Url("/a") + kDefaultHeadersTail);
}

TEST_F(HttpRequestTest, MethodsAndBodies) {
    struct Case {
        int method;
        const char* postText;
        const char* postBytes;
        const char* verb;
        const char* body;
    };
    // The verb follows the method number alone, so a GET can carry a body; bytes to post win over
    // post text, and with method 0 nothing is sent and the bytes variable stays empty.
    const Case cases[] = {
        {2, "k=v&n=2", "", "GET", "k=v&n=2"},
        {1, "name=会员", "", "POST", "name=会员"},
        {1, "ignored", "bytes=1", "POST", "bytes=1"},
        {0, "not sent", "", "GET", ""},
    };
    for (const Case& c : cases) {
        server_.ClearRequests();
        server_.Enqueue(HttpScriptedResponse::Ok("done"));
        // An empty postBytes string gives empty bytes, which leaves the post text to be sent.
        Bytes postBytes(c.postBytes, c.postBytes + strlen(c.postBytes));
        HttpRequestOptions options;
        options.method = c.method;
        options.postText = c.postText;
        options.postBytes = &postBytes;
        EXPECT_EQ(HttpRequest(Url("/form"), options), "done");
        const HttpRecordedRequest request = OnlyRequest();
        EXPECT_EQ(request.Method(), c.verb) << c.method;
        EXPECT_EQ(request.body, c.body) << c.method;
        // For a method that sends a body, the bytes variable comes back holding the body that went
        // out.
        if (c.method != 0) {
            EXPECT_EQ(AsText(postBytes), c.body);
        } else {
            EXPECT_TRUE(postBytes.empty());
        }
    }
}

TEST_F(HttpRequestTest, UserAgentFromHeaders) {
    struct Case {
        const char* given;
        const char* agent;
    };
    const Case cases[] = {
        // A lone lower-case line without a line break: the value after its ":".
        {"user-agent: MyAgent/1.0", "MyAgent/1.0"},
        {"User-Agent: Custom/2\r\nX-Shop: 1", "Custom/2"},
    };
    for (const Case& c : cases) {
        server_.ClearRequests();
        server_.Enqueue(HttpScriptedResponse::Ok(""));
        std::string headers = c.given;
        HttpRequestOptions options;
        options.extraHeaders = &headers;
        HttpRequest(Url("/ua"), options);
        EXPECT_EQ(OnlyRequest().Header("User-Agent"), c.agent);
        // The given header text is kept in front, and the routine's own Referer and default lines
        // are appended after a line break.
        EXPECT_EQ(headers,
                  std::string(c.given) + "\r\nReferer: " + Url("/ua") + kDefaultHeadersTail);
    }
}

TEST_F(HttpRequestTest, LowerCaseRefererGetsARefererLineOfItsOwn) {
    server_.Enqueue(HttpScriptedResponse::Ok(""));
    std::string headers = "referer: http://elsewhere/";
    HttpRequestOptions options;
    options.extraHeaders = &headers;
    HttpRequest(Url("/r"), options);
    // Only "Referer" in that spelling is recognised, so the routine adds its own line and the
    // request carries both.
    EXPECT_EQ(headers, "referer: http://elsewhere/\r\nReferer: " + Url("/r") + kDefaultHeadersTail);
    EXPECT_TRUE(OnlyRequest().HasHeader("Referer"));
}

TEST_F(HttpRequestTest, UpperCaseSchemeAndPath) {
    server_.Enqueue(HttpScriptedResponse::Ok("upper"));
    // The scheme is recognised whatever its case, while the path and query go out exactly as
    // written.
    const std::string url =
        "HTTP://127.0.0.1:" + std::to_string(server_.port()) + "/Upper/Path?Q=Ab";
    EXPECT_EQ(HttpRequest(url), "upper");
    EXPECT_EQ(OnlyRequest().requestLine, "GET /Upper/Path?Q=Ab HTTP/1.1");
}

TEST(HttpRequestFlags, ForEveryKindOfAddress) {
    struct Case {
        const char* url;
        bool cookiesGiven;
        bool noRedirect;
        DWORD flags;
    };
    // Schemes match whatever their case, an address with no scheme gets the same flags as plain
    // http, and giving cookies or refusing redirects each changes the flags.
    const Case cases[] = {
        {"https://login.example.com/member/login.jhtml", false, false, 0x80800010},
        {"http://127.0.0.1:8710/", false, false, 0x80004010},
        {"https://x/", true, false, 0x80880010},
        {"https://x/", true, true, 0x80A80010},
        {"HTTPS://X/", false, false, 0x80800010},
        {"Https://x/", false, true, 0x80A00010},
        {"http://x/", true, true, 0x80284010},
        {"x/path", false, false, 0x80004010},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpRequestFlags(c.url, c.cookiesGiven, c.noRedirect), c.flags) << c.url;
    }
}

TEST_F(HttpRequestTest, ReplyHeadersGiveLocationCookiesAndRawText) {
    // Location and Content-Location are both present, so the first request shows which one wins.
    server_.Enqueue(HttpScriptedResponse::Ok(
        "body",
        {"Set-Cookie: sid=abc; path=/; HttpOnly", "Content-Location: /first",
         "Set-Cookie: shop=12; expires=Thu, 01-Jan-2037 00:00:00 GMT", "Location: /second"}));
    std::string location;
    std::string replyCookies = "stale";
    std::string rawHeaders;
    HttpRequestOptions options;
    options.location = &location;
    options.replyCookies = &replyCookies;
    options.rawHeaders = &rawHeaders;
    EXPECT_EQ(HttpRequest(Url("/h"), options), "body");
    EXPECT_EQ(location, "/second");
    // The stale value is replaced: each cookie becomes its name and value, attributes are dropped,
    // and they are joined with "; ".
    EXPECT_EQ(replyCookies, "sid=abc; shop=12");
    EXPECT_EQ(rawHeaders.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << rawHeaders;
    EXPECT_TRUE(ContainsText(rawHeaders, "\r\nContent-Location: /first\r\n"));

    // Without a Location line: the raw headers, unless the variable held something.
    server_.Enqueue(HttpScriptedResponse::Ok("", {"Content-Location: /only"}));
    HttpRequest(Url("/h"), options);
    // With no Location line, Content-Location supplies the value.
    EXPECT_EQ(location, "/only");
    server_.Enqueue(HttpScriptedResponse::Ok(""));
    location.clear();
    HttpRequest(Url("/h"), options);
    // With neither line and an empty variable, the raw header text is stored there, and a reply
    // that sets no cookies empties the reply cookies.
    EXPECT_EQ(location, rawHeaders);
    EXPECT_EQ(replyCookies, "");
    server_.Enqueue(HttpScriptedResponse::Ok(""));
    location = "kept";
    HttpRequest(Url("/h"), options);
    EXPECT_EQ(location, "kept");
}

TEST_F(HttpRequestTest, RedirectsFollowedOrNot) {
    server_.Enqueue(HttpScriptedResponse::Redirect(302, Url("/next")));
    std::string location;
    HttpRequestOptions options;
    options.location = &location;
    options.noRedirect = true;
    // With redirects refused, the body is empty, the target lands in location, and only the first
    // request reaches the server.
    EXPECT_EQ(HttpRequest(Url("/start"), options), "");
    EXPECT_EQ(location, Url("/next"));
    EXPECT_EQ(server_.Requests().size(), 1u);

    server_.ClearRequests();
    options.noRedirect = false;
    location.clear();
    server_.Enqueue(HttpScriptedResponse::Redirect(302, Url("/next")));
    server_.Enqueue(HttpScriptedResponse::Ok("arrived"));
    EXPECT_EQ(HttpRequest(Url("/start"), options), "arrived");
    const std::vector<HttpRecordedRequest> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // When redirects are followed, WinINet makes the second request itself and the body of its
    // reply is returned.
    EXPECT_EQ(requests[1].requestLine, "GET /next HTTP/1.1");
}

TEST_F(HttpRequestTest, GivenCookiesReplaceTheSharedStore) {
    // Stores a cookie for the whole server so the test can see whether requests use the store or
    // the caller's cookies.
    ASSERT_TRUE(InternetSetCookieA(Url("/").c_str(), "shared", "yes"));
    ASSERT_EQ(StoredCookies(Url("/")), "shared=yes");

    // Not given: the shared store travels with the request.
    server_.Enqueue(HttpScriptedResponse::Ok(""));
    HttpRequest(Url("/c"));
    EXPECT_EQ(OnlyRequest().Header("Cookie"), "shared=yes");

    // Given but empty: no Cookie line, and afterwards the reply cookies alone.
    server_.ClearRequests();
    server_.Enqueue(HttpScriptedResponse::Ok("", {"Set-Cookie: a=1; path=/", "Set-Cookie: b=2"}));
    std::string cookies;
    HttpRequestOptions options;
    options.cookies = &cookies;
    HttpRequest(Url("/c"), options);
    EXPECT_FALSE(OnlyRequest().HasHeader("Cookie"));
    // "b=2" has no ";" after it and so gives an empty item.
    EXPECT_EQ(cookies, "a=1");

    // Given: sent as they are, merged with what the reply sets.
    server_.ClearRequests();
    server_.Enqueue(HttpScriptedResponse::Ok(
        "", {"Set-Cookie: b=3; path=/", "Set-Cookie: c=4; HttpOnly", "Set-Cookie: a=deleted;"}));
    cookies = "a=1; b=2; d=5";
    std::string replyCookies;
    options.replyCookies = &replyCookies;
    HttpRequest(Url("/c"), options);
    EXPECT_EQ(OnlyRequest().Header("Cookie"), "a=1; b=2; d=5");
    // In the merge, b takes its new value, c is added, d is kept, and a is removed because the
    // reply set it to "deleted".
    EXPECT_EQ(cookies, "b=3; c=4; d=5");
    // Unlike the form returned when no cookies are given, here the reply's cookies are joined by
    // ";" with no space.
    EXPECT_EQ(replyCookies, "b=3;c=4;a=deleted");
    // Cookies the reply set did not reach the shared store.
    EXPECT_EQ(StoredCookies(Url("/")), "shared=yes");
}

TEST_F(HttpRequestTest, ReplyCookiesReachTheSharedStore) {
    server_.Enqueue(HttpScriptedResponse::Ok("", {"Set-Cookie: login=ok; path=/"}));
    HttpRequest(Url("/login"));
    // With no caller cookies given, the reply's cookie is written to the shared store, and the
    // next request sends it.
    EXPECT_EQ(StoredCookies(Url("/")), "login=ok");
    server_.ClearRequests();
    server_.Enqueue(HttpScriptedResponse::Ok(""));
    HttpRequest(Url("/after"));
    EXPECT_EQ(OnlyRequest().Header("Cookie"), "login=ok");
}

TEST_F(HttpRequestTest, Utf8PagesAreConvertedWhenMarked) {
    const std::string chinese = "会员标签";
    const std::string chineseUtf8 = GbkToUtf8(chinese);
    struct Case {
        int markPosition;  // 1-based position of the mark in the body; 0 for none
        const char* mark;
        std::vector<std::string> headers;
        bool converted;
    };
    // A body mark counts only if it is written in lower case and begins within its first 499
    // bytes; a header charset counts whatever its case, wherever a body mark might stand, and a
    // charset other than UTF-8 leaves the body as received.
    const Case cases[] = {
        {499, "utf-8", {}, true},
        {500, "utf-8", {}, false},
        {1, "UTF-8", {}, false},
        {0, "", {"Content-Type: text/html; charset=UTF-8"}, true},
        {700, "utf-8", {"Content-Type: text/html; charset=Utf-8"}, true},
        {0, "", {"Content-Type: text/html; charset=gbk"}, false},
    };
    for (const Case& c : cases) {
        const std::string prefix =
            c.markPosition > 0 ? std::string(static_cast<size_t>(c.markPosition - 1), 'a') : "";
        const std::string head = prefix + c.mark;
        server_.Enqueue(HttpScriptedResponse::Ok(head + chineseUtf8, c.headers));
        EXPECT_EQ(HttpRequest(Url("/page")), head + (c.converted ? chinese : chineseUtf8))
            << c.markPosition << " " << c.mark;
    }
}

TEST_F(HttpRequestTest, TextStopsAtZeroBytesButBytesDoNot) {
    const std::string body("abc\0def\0", 8);
    server_.Enqueue(HttpScriptedResponse::Ok(body));
    server_.Enqueue(HttpScriptedResponse::Ok(body));
    // The text form stops at the first zero byte, while the byte form keeps all eight bytes.
    EXPECT_EQ(HttpRequest(Url("/z")), "abc");
    EXPECT_EQ(HttpRequestBytes(Url("/z")), Bytes(body.begin(), body.end()));
}

TEST_F(HttpRequestTest, BodyInManySmallPieces) {
    std::string body;
    // The numbers 0 to 699, each followed by a comma, make 20 + 270 + 2400 = 2690 bytes, which go
    // out in 385 pieces of 7 bytes.
    for (int i = 0; i < 700; ++i) {
        body += std::to_string(i) + ",";
    }
    HttpScriptedResponse response = HttpScriptedResponse::Ok(body);
    response.pieceSize = 7;
    server_.Enqueue(response);
    response.addContentLength = false;  // the body then ends where the connection closes
    server_.Enqueue(response);
    EXPECT_EQ(HttpRequest(Url("/pieces")), body);
    EXPECT_EQ(AsText(HttpRequestBytes(Url("/pieces"))), body);
}

TEST_F(HttpRequestTest, ABodyShortOfTheLengthItsHeaderClaimsFails) {
    const std::string body = "twenty bytes of body";
    // Lengths above the body's, up to beyond the largest a number can hold,
    // are cut short where the server closes the connection.
    const struct {
        const char* claimed;
        bool taken;
    } cases[] = {
        {"20", true},
        {"4096", false},
        {"4294967295", false},
        {"18446744073709551615", false},
        {"99999999999999999999999", false},
    };
    // Only a claim equal to the 20 bytes sent is taken; every larger claim, including ones beyond
    // what 64 bits can hold, ends with an empty result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimed);
        HttpScriptedResponse response =
            HttpScriptedResponse::Ok(body, {std::string("Content-Length: ") + c.claimed});
        server_.Enqueue(response);
        EXPECT_EQ(AsText(HttpRequestBytes(Url("/claimed"))), c.taken ? body : "");
    }
}

TEST_F(HttpRequestTest, HeaderBlockLongerThanTheUsualBuffer) {
    // Four 1500-byte padding lines push the header block past 6000 bytes, and the Location and
    // cookie lines come after them, so they are found only if the whole block is read.
    server_.Enqueue(HttpScriptedResponse::Ok(
        "long", {"X-Padding-1: " + std::string(1500, 'p'), "X-Padding-2: " + std::string(1500, 'p'),
                 "X-Padding-3: " + std::string(1500, 'p'), "X-Padding-4: " + std::string(1500, 'p'),
                 "Set-Cookie: big=1; path=/", "Location: /after-padding",
                 "Content-Type: text/html; charset=utf-8"}));
    std::string location;
    std::string replyCookies;
    std::string rawHeaders;
    HttpRequestOptions options;
    options.location = &location;
    options.replyCookies = &replyCookies;
    options.rawHeaders = &rawHeaders;
    EXPECT_EQ(HttpRequest(Url("/long"), options), "long");
    EXPECT_GT(rawHeaders.size(), 6000u) << rawHeaders.substr(0, 200);
    EXPECT_EQ(location, "/after-padding");
    EXPECT_EQ(replyCookies, "big=1");
}

TEST_F(HttpRequestTest, ClosedPortLeavesTheCallersVariables) {
    const std::string url =
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/closed-port";
    std::string cookies = "mine=1";
    std::string replyCookies = "r";
    std::string headers = "X-Mine: 1";
    std::string location = "l";
    std::string rawHeaders = "h";
    Bytes postBytes;
    HttpRequestOptions options;
    options.method = 1;
    options.postText = "a=1";
    options.cookies = &cookies;
    options.replyCookies = &replyCookies;
    options.extraHeaders = &headers;
    options.location = &location;
    options.postBytes = &postBytes;
    options.rawHeaders = &rawHeaders;
    // When nothing answers on the port, both forms return empty and every variable the caller
    // passed keeps its value; the bytes to post stay empty, unlike after a request that was sent.
    EXPECT_EQ(HttpRequest(url, options), "");
    EXPECT_EQ(HttpRequestBytes(url, options), Bytes());
    EXPECT_EQ(cookies, "mine=1");
    EXPECT_EQ(replyCookies, "r");
    EXPECT_EQ(headers, "X-Mine: 1");
    EXPECT_EQ(location, "l");
    EXPECT_EQ(rawHeaders, "h");
    EXPECT_TRUE(postBytes.empty());
}

TEST_F(HttpRequestTest, ConnectionClosedWithoutReplyGivesNoBody) {
    // WinINet tries a request again on a connection closed without a reply,
    // so this server hangs up on every request.
    LoopbackHttpServer hangingUp;
    // Every request is answered by closing the connection, so retries meet the same end.
    hangingUp.SetHandler([](const HttpRecordedRequest&) {
        HttpScriptedResponse hangUp;
        hangUp.closeWithoutReply = true;
        return hangUp;
    });
    const std::string url = hangingUp.BaseUrl() + "/hang-up";
    HttpRequestOptions options;
    options.method = 1;
    options.postText = "a=1";
    EXPECT_EQ(HttpRequest(url, options), "");
    EXPECT_EQ(HttpRequestBytes(url, options), Bytes());
    ASSERT_FALSE(hangingUp.Requests().empty());
    // The body did go out before the hang-up, though no reply came back.
    EXPECT_EQ(hangingUp.Requests().front().body, "a=1");
}

TEST_F(HttpRequestTest, ProxyCarriesTheRequest) {
    server_.Enqueue(HttpScriptedResponse::Ok("via proxy"));
    HttpRequestOptions options;
    options.proxy = "127.0.0.1:" + std::to_string(server_.port());
    // Port 1 is never contacted: the proxy receives the full address in its request line and
    // answers for it.
    EXPECT_EQ(HttpRequest("http://127.0.0.1:1/behind?x=1", options), "via proxy");
    EXPECT_EQ(OnlyRequest().requestLine, "GET http://127.0.0.1:1/behind?x=1 HTTP/1.1");
}

}  // namespace
}  // namespace vendaxo::web
