// The loopback server against clients that misbehave: slow, idle, not reading,
// or sending a head that never ends. None of them holds up another client.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/KernelHandles.h"
#include "base/Socket.h"
#include "service/HttpBridge.h"
#include "web/HttpRequest.h"

namespace vendaxo::service {
namespace {

// Room for Wine and a busy machine.
constexpr DWORD kMarginMs = 3000;

// A client on a socket of its own, which does only what the test tells it.
class RawClient {
public:
    explicit RawClient(std::uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        connected_ =
            connect(socket_.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    bool connected() const { return connected_; }
    bool Send(const std::string& data) {
        return send(socket_.get(), data.data(), static_cast<int>(data.size()), 0) ==
               static_cast<int>(data.size());
    }
    // Whether the server closed the connection within `timeoutMs`; what it
    // sent before goes to `received` when given.
    bool ClosedByServerWithin(DWORD timeoutMs, std::string* received = nullptr) {
        const DWORD start = GetTickCount();
        for (;;) {
            const DWORD waited = GetTickCount() - start;
            if (waited >= timeoutMs) {
                return false;
            }
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(socket_.get(), &readable);
            const DWORD left = timeoutMs - waited;
            timeval wait{static_cast<long>(left / 1000), static_cast<long>(left % 1000) * 1000};
            if (select(0, &readable, nullptr, nullptr, &wait) <= 0) {
                return false;
            }
            char buffer[65536];
            const int length = recv(socket_.get(), buffer, sizeof(buffer), 0);
            if (length <= 0) {
                return true;
            }
            if (received) {
                received->append(buffer, static_cast<size_t>(length));
            }
        }
    }
    void Close() { socket_.reset(); }

private:
    base::UniqueSocket socket_;
    bool connected_ = false;
};

class LoopbackServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WSADATA winsock{};
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &winsock), 0);
        ASSERT_TRUE(server_.listening());
    }
    void TearDown() override { WSACleanup(); }

    // Milliseconds a plain tag-page request takes; 0 when it failed.
    DWORD TimedTagRequest() {
        const DWORD start = GetTickCount();
        const std::string page = web::HttpRequest(server_.BaseUrl() + "/tb/member/Tags.aspx");
        const DWORD took = GetTickCount() - start;
        return page.find("<option") == std::string::npos ? 0 : std::max<DWORD>(took, 1);
    }

    LocalCouponServer server_;
};

TEST_F(LoopbackServerTest, IdleAndTricklingClientsDoNotDelayOthersAndAreCutOff) {
    RawClient idle(server_.server().port());
    RawClient trickling(server_.server().port());
    ASSERT_TRUE(idle.connected() && trickling.connected());
    const base::UniqueKernelHandle stopTrickling(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    std::thread trickle([&] {
        const std::string head = "GET /tb/member/Tags.aspx HTTP/1.1\r\nX-Slow: ";
        for (size_t sent = 0; WaitForSingleObject(stopTrickling.get(), 1000) == WAIT_TIMEOUT;
             ++sent) {
            if (!trickling.Send(std::string(1, head[sent % head.size()]))) {
                return;
            }
        }
    });
    for (int round = 0; round < 3; ++round) {
        const DWORD took = TimedTagRequest();
        EXPECT_GT(took, 0u);
        EXPECT_LT(took, 1000u);
    }
    // Neither delivers a request in time, so the server lets both go.
    EXPECT_TRUE(idle.ClosedByServerWithin(LoopbackHttpServer::kRequestDeadlineMs + kMarginMs));
    EXPECT_TRUE(trickling.ClosedByServerWithin(kMarginMs));
    SetEvent(stopTrickling.get());
    trickle.join();
}

TEST_F(LoopbackServerTest, AClientThatDoesNotReadDoesNotBlockOthers) {
    server_.server().Enqueue(HttpScriptedResponse::Ok(std::string(32u << 20, 'p')));
    RawClient stalled(server_.server().port());
    ASSERT_TRUE(stalled.connected());
    ASSERT_TRUE(stalled.Send("GET /big HTTP/1.1\r\nHost: x\r\n\r\n"));
    // The big reply fills the socket's buffers; the next request is still served.
    for (int round = 0; round < 3; ++round) {
        const DWORD took = TimedTagRequest();
        EXPECT_GT(took, 0u);
        EXPECT_LT(took, 1000u);
    }
    // The server's end gives up the stalled reply at once.
}

// User and kernel time of this process so far, in milliseconds.
ULONGLONG ProcessCpuMs() {
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ms = [](const FILETIME& time) {
        return ((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 10000;
    };
    return ms(kernel) + ms(user);
}

TEST_F(LoopbackServerTest, AHeadThatNeverEndsCostsLittleAndIsDropped) {
    RawClient endless(server_.server().port());
    ASSERT_TRUE(endless.connected());
    const std::string piece(1u << 20, 'h');
    const ULONGLONG cpuBefore = ProcessCpuMs();
    bool dropped = false;
    for (int megabyte = 0; megabyte < 20 && !dropped; ++megabyte) {
        dropped = !endless.Send(piece);
    }
    EXPECT_TRUE(dropped || endless.ClosedByServerWithin(kMarginMs));
    EXPECT_LT(ProcessCpuMs() - cpuBefore, 1000u);
    EXPECT_GT(TimedTagRequest(), 0u);
}

TEST_F(LoopbackServerTest, ConnectionsPastTheCapAreClosedAtOnce) {
    std::vector<RawClient> held;
    for (size_t i = 0; i < LoopbackHttpServer::kMaxOpenConnections; ++i) {
        held.emplace_back(server_.server().port());
        ASSERT_TRUE(held.back().connected());
    }
    RawClient extra(server_.server().port());
    ASSERT_TRUE(extra.connected());
    ASSERT_TRUE(extra.Send("GET /tb/member/Tags.aspx HTTP/1.1\r\n\r\n"));
    std::string reply;
    EXPECT_TRUE(extra.ClosedByServerWithin(kMarginMs, &reply));
    EXPECT_EQ(reply, "");
    EXPECT_FALSE(held.front().ClosedByServerWithin(100));
    // A closed connection frees its place for the next client.
    held.front().Close();
    for (int attempt = 0; attempt < 50 && reply.empty(); ++attempt) {
        RawClient next(server_.server().port());
        next.Send("GET /tb/member/Tags.aspx HTTP/1.1\r\n\r\n");
        next.ClosedByServerWithin(kMarginMs, &reply);
    }
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK", 0), 0u) << reply.substr(0, 100);
}

}  // namespace
}  // namespace vendaxo::service
