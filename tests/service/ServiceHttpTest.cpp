// The local service over HTTP: the bridge in the process, and the standalone
// program with its port choices.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "base/KernelHandles.h"
#include "service/HttpBridge.h"
#include "web/HttpRequest.h"

namespace vendaxo::service {
namespace {

// Copies the reply body byte for byte into a std::string, so UTF-8 pages pass through unconverted.
// A non-null headers pointer is handed on as rawHeaders, and the tests find the status line and
// Content-Type there.
std::string Get(const std::string& url, std::string* headers = nullptr) {
    web::HttpRequestOptions options;
    options.rawHeaders = headers;
    const web::Bytes body = web::HttpRequestBytes(url, options);
    return std::string(body.begin(), body.end());
}

// Sets method to 1 with body as postText and returns the reply body as text; the tests compare it
// to short answers such as "1".
std::string Post(const std::string& url, const std::string& body) {
    web::HttpRequestOptions options;
    options.method = 1;
    options.postText = body;
    const web::Bytes reply = web::HttpRequestBytes(url, options);
    return std::string(reply.begin(), reply.end());
}

TEST(ServiceHttp, RequestsReachTheServiceAndPagesComeBackInUtf8) {
    LocalCouponServer server;
    // Every request below goes to this server, so the test stops here if it is not listening.
    ASSERT_TRUE(server.listening());
    std::string headers;
    const std::string tags = Get(server.BaseUrl() + "/tb/member/Tags.aspx", &headers);
    // The u8 literal keeps the expected text in UTF-8, so this byte search matches only if the
    // page was sent as UTF-8.
    EXPECT_NE(tags.find(u8"<option value=\"12,120\">老客户</option>"), std::string::npos) << tags;
    EXPECT_NE(headers.find("Content-Type: text/html; charset=utf-8"), std::string::npos) << headers;

    // Standard URL form encoding: "+" stands for a space and %3A for a colon in the start time.
    const std::string form =
        "cname=a&coupontype=10&stime=2015-01-05+08%3A00%3A00"
        "&etime=2015-02-05&iswhole=0";
    EXPECT_EQ(Post(server.BaseUrl() + "/tb/coupon/CouponAdd.aspx", form), "1");
    // The first add is expected to answer "1" and this second one, which carries only coupontype,
    // "2".
    EXPECT_EQ(Post(server.BaseUrl() + "/tb/coupon/CouponAdd.aspx", "coupontype=7"), "2");
    // The query chooses the page: the coupon ended in 2015 is expired.
    EXPECT_NE(Get(server.BaseUrl() + "/tb/coupon/List.aspx?state=expired").find("2015-02-05"),
              std::string::npos);
    // The same list path with state=valid must not show the coupon that ended on 2015-02-05.
    EXPECT_EQ(Get(server.BaseUrl() + "/tb/coupon/List.aspx?state=valid").find("2015-02-05"),
              std::string::npos);

    const auto requests = server.server().Requests();
    // Five requests in order: the tag page, two adds and two lists. Index 1 is the first add,
    // whose body must arrive exactly as sent.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[1].body, form);
}

TEST(ServiceHttp, UnknownPathsAreNotFound) {
    LocalCouponServer server;
    std::string headers;
    Get(server.BaseUrl() + "/nothing/here", &headers);
    // rfind with position 0 matches only at the start, so the header block must begin with the 404
    // status line.
    EXPECT_EQ(headers.rfind("HTTP/1.1 404", 0), 0u) << headers;
}

// The request line splits at its spaces and at '?': the method, the path before '?', the query
// after it without the '?', and the HTTP version is dropped. The body is carried over unchanged.
TEST(ServiceHttp, ToServiceRequestSplitsPathAndQuery) {
    HttpRecordedRequest request;
    request.requestLine = "GET /tb/coupon/List.aspx?state=valid&x=1 HTTP/1.1";
    request.body = "b";
    const ServiceRequest converted = ToServiceRequest(request);
    EXPECT_EQ(converted.method, "GET");
    EXPECT_EQ(converted.path, "/tb/coupon/List.aspx");
    EXPECT_EQ(converted.query, "state=valid&x=1");
    EXPECT_EQ(converted.body, "b");
}

// The standalone program, started beside this test program's build folder.
class StandaloneService {
public:
    StandaloneService(const std::string& arguments, const char* portVariable) {
        char self[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, self, MAX_PATH);
        std::string folder = self;
        // Cuts the executable's path at its last backslash, which leaves its folder.
        folder.resize(folder.find_last_of('\\'));
        std::string command =
            "\"" + folder + "\\..\\..\\service\\vendaxo-service.exe\" " + arguments;
        // The child inherits this process's environment because no environment block is passed. A
        // null portVariable removes the variable instead.
        SetEnvironmentVariableA("VENDAXO_SERVICE_PORT", portVariable);
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        // command.data() gives a writable buffer, which CreateProcessA requires for its command
        // line.
        if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                           nullptr, nullptr, &startup, &process)) {
            // Handles are stored only on success, so started() is false when the program could not
            // be launched.
            process_.reset(process.hProcess);
            thread_.reset(process.hThread);
        }
        // The variable is cleared once the child has its copy, so later launches and tests don't
        // inherit it.
        SetEnvironmentVariableA("VENDAXO_SERVICE_PORT", nullptr);
    }
    ~StandaloneService() {
        if (process_) {
            // Ends the program and waits up to ten seconds, so the next block starts after this
            // one has gone.
            TerminateProcess(process_.get(), 0);
            WaitForSingleObject(process_.get(), 10000);
        }
    }
    bool started() const { return static_cast<bool>(process_); }
    // The exit code once the program has ended within `timeoutMs`, else -2.
    long ExitCode(DWORD timeoutMs) const {
        // Any wait result other than WAIT_OBJECT_0 gives -2, not only a timeout.
        if (WaitForSingleObject(process_.get(), timeoutMs) != WAIT_OBJECT_0) {
            return -2;
        }
        DWORD code = 0;
        GetExitCodeProcess(process_.get(), &code);
        return static_cast<long>(code);
    }

private:
    base::UniqueKernelHandle process_;
    // Held only so the thread handle is closed with the object.
    base::UniqueKernelHandle thread_;
};

// Polls the tag page until it answers or ten seconds pass.
std::string WaitForTagPage(std::uint16_t port) {
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/tb/member/Tags.aspx";
    // 100 attempts with 100 ms between them is about ten seconds. An empty page counts as not
    // answering yet.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string page = Get(url);
        if (!page.empty()) {
            return page;
        }
        Sleep(100);
    }
    return {};
}

TEST(StandaloneServiceProgram, ListensOnThePortOfItsArgumentOrOfTheEnvironment) {
    const std::uint16_t argumentPort = LoopbackHttpServer::UnusedPort();
    const std::uint16_t variablePort = LoopbackHttpServer::UnusedPort();
    {
        // The port is given as an argument while the variable holds "1", so the argument has to
        // win over the variable.
        StandaloneService byArgument(std::to_string(argumentPort), "1");
        ASSERT_TRUE(byArgument.started());
        EXPECT_NE(WaitForTagPage(argumentPort).find(u8"老客户"), std::string::npos);
    }
    {
        // No argument, so the port can only come from the variable.
        StandaloneService byVariable("", std::to_string(variablePort).c_str());
        ASSERT_TRUE(byVariable.started());
        EXPECT_NE(WaitForTagPage(variablePort).find(u8"老客户"), std::string::npos);
    }
}

TEST(StandaloneServiceProgram, RefusesAPortThatIsNoNumber) {
    // Non-numeric text, zero, a value above 65535 and trailing characters must each make the
    // program exit with code 2 within ten seconds.
    for (const char* port : {"abc", "0", "70000", "87x"}) {
        StandaloneService service(port, nullptr);
        ASSERT_TRUE(service.started());
        EXPECT_EQ(service.ExitCode(10000), 2) << port;
    }
}

}  // namespace
}  // namespace vendaxo::service
