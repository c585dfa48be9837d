// The loopback server against clients that misbehave: slow, idle, not reading,
// or sending a head that never ends, alone or by the dozen. None of them holds
// up another client.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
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
// The longest a normal request may take while others misbehave: room for a
// loaded machine, and still half the time in which the server drops a request
// that has not arrived, the least a server that queued newcomers behind
// misbehaving clients would keep them out.
constexpr DWORD kServedWithinMs = LoopbackHttpServer::kRequestDeadlineMs / 2;
// A request head that never ends.
constexpr char kEndlessHead[] = "GET /tb/member/Tags.aspx HTTP/1.1\r\nX-Slow: ";

// A client on a socket of its own, which does only what the test tells it.
class RawClient {
public:
    // A `receiveBuffer` other than 0 bounds what the system takes in for the
    // client before it reads.
    explicit RawClient(std::uint16_t port, int receiveBuffer = 0)
        : socket_(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {
        if (receiveBuffer != 0) {
            setsockopt(socket_.get(), SOL_SOCKET, SO_RCVBUF,
                       reinterpret_cast<const char*>(&receiveBuffer), sizeof(receiveBuffer));
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        connected_ =
            connect(socket_.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    bool connected() const { return connected_; }
    SOCKET handle() const { return socket_.get(); }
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
    // Takes at most `most` bytes of what the server sent, waiting for some;
    // 0 once the server has closed.
    size_t TakeSome(size_t most, std::string* taken = nullptr) {
        char buffer[16384];
        const int length =
            recv(socket_.get(), buffer, static_cast<int>(std::min(most, sizeof(buffer))), 0);
        if (length <= 0) {
            return 0;
        }
        if (taken) {
            taken->append(buffer, static_cast<size_t>(length));
        }
        return static_cast<size_t>(length);
    }
    void Close() { socket_.reset(); }

private:
    base::UniqueSocket socket_;
    bool connected_ = false;
};

// Clients that send an endless request head one byte a second each and,
// as soon as the server closes one, connect again.
class TricklingClients {
public:
    TricklingClients(std::uint16_t port, size_t count)
        : port_(port), stop_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        for (size_t i = 0; i < count; ++i) {
            clients_.push_back(std::make_unique<RawClient>(port_));
        }
        thread_ = std::thread([this] { Run(); });
    }
    ~TricklingClients() {
        SetEvent(stop_.get());
        thread_.join();
    }
    TricklingClients(const TricklingClients&) = delete;
    TricklingClients& operator=(const TricklingClients&) = delete;

    size_t reconnections() const { return reconnections_; }

private:
    void Reconnect(std::unique_ptr<RawClient>& client) {
        client = std::make_unique<RawClient>(port_);
        ++reconnections_;
    }

    // Reconnects every client the server has closed.
    void ReconnectClosed(DWORD waitMs) {
        fd_set readable;
        FD_ZERO(&readable);
        for (const auto& client : clients_) {
            FD_SET(client->handle(), &readable);
        }
        timeval wait{0, static_cast<long>(waitMs) * 1000};
        if (select(0, &readable, nullptr, nullptr, &wait) <= 0) {
            return;
        }
        for (auto& client : clients_) {
            char byte = 0;
            if (FD_ISSET(client->handle(), &readable) && recv(client->handle(), &byte, 1, 0) <= 0) {
                Reconnect(client);
            }
        }
    }

    void Run() {
        const std::string head = kEndlessHead;
        ULONGLONG nextByte = GetTickCount64();
        for (size_t sent = 0; WaitForSingleObject(stop_.get(), 0) == WAIT_TIMEOUT;) {
            if (GetTickCount64() >= nextByte) {
                for (auto& client : clients_) {
                    if (!client->Send(std::string(1, head[sent % head.size()]))) {
                        Reconnect(client);
                    }
                }
                ++sent;
                nextByte += 1000;
            }
            ReconnectClosed(50);
        }
    }

    std::uint16_t port_;
    base::UniqueKernelHandle stop_;
    std::vector<std::unique_ptr<RawClient>> clients_;
    std::atomic<size_t> reconnections_{0};
    std::thread thread_;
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
        const std::string head = kEndlessHead;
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
        EXPECT_LT(took, kServedWithinMs);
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
    // The big reply is the stalled client's, not the next request's.
    for (int wait = 0; wait < 100 && server_.server().Requests().empty(); ++wait) {
        Sleep(20);
    }
    ASSERT_EQ(server_.server().Requests().size(), 1u);
    // The big reply fills the socket's buffers; the next request is still served.
    for (int round = 0; round < 3; ++round) {
        const DWORD took = TimedTagRequest();
        EXPECT_GT(took, 0u);
        EXPECT_LT(took, kServedWithinMs);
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

TEST_F(LoopbackServerTest, FortySlowClientsThatReconnectLeaveEveryRequestServedPromptly) {
    TricklingClients slow(server_.server().port(), 40);
    // Past the request deadline, so that every slow client is cut off and comes back.
    const ULONGLONG end = GetTickCount64() + LoopbackHttpServer::kRequestDeadlineMs + kMarginMs;
    int served = 0;
    while (GetTickCount64() < end) {
        const DWORD took = TimedTagRequest();
        EXPECT_GT(took, 0u) << "request " << served;
        EXPECT_LT(took, kServedWithinMs) << "request " << served;
        ++served;
        Sleep(250);
    }
    EXPECT_GE(served, 20);
    EXPECT_GE(slow.reconnections(), 40u);
}

TEST_F(LoopbackServerTest, IdleConnectionsPastThePlacesMakeRoomLongestWaitingFirst) {
    constexpr size_t kBeyond = 8;
    std::vector<RawClient> idle;
    idle.reserve(LoopbackHttpServer::kConnectionPlaces + kBeyond);
    for (size_t i = 0; i < LoopbackHttpServer::kConnectionPlaces + kBeyond; ++i) {
        idle.emplace_back(server_.server().port());
        ASSERT_TRUE(idle.back().connected());
    }
    for (int round = 0; round < 3; ++round) {
        const DWORD took = TimedTagRequest();
        EXPECT_GT(took, 0u);
        EXPECT_LT(took, kServedWithinMs);
    }
    // Each newcomer that found every place taken closed the connection that
    // had waited longest: the idle ones, then the first request's.
    for (size_t i = 0; i <= kBeyond; ++i) {
        EXPECT_TRUE(idle[i].ClosedByServerWithin(kMarginMs)) << "connection " << i;
    }
    EXPECT_FALSE(idle.back().ClosedByServerWithin(100));
}

TEST_F(LoopbackServerTest, ANewcomerIsTurnedAwayOnlyWhileEveryPlaceIsBeingAnswered) {
    std::vector<RawClient> answered;
    answered.reserve(LoopbackHttpServer::kConnectionPlaces);
    for (size_t i = 0; i < LoopbackHttpServer::kConnectionPlaces; ++i) {
        HttpScriptedResponse silent;
        silent.silenceMs = INFINITE;
        server_.server().Enqueue(silent);
        answered.emplace_back(server_.server().port());
        ASSERT_TRUE(answered.back().connected());
        ASSERT_TRUE(answered.back().Send("GET /held HTTP/1.1\r\n\r\n"));
    }
    for (int wait = 0; wait < 100 && server_.server().Requests().size() < answered.size(); ++wait) {
        Sleep(50);
    }
    ASSERT_EQ(server_.server().Requests().size(), answered.size());
    RawClient extra(server_.server().port());
    ASSERT_TRUE(extra.connected());
    ASSERT_TRUE(extra.Send("GET /tb/member/Tags.aspx HTTP/1.1\r\n\r\n"));
    std::string reply;
    EXPECT_TRUE(extra.ClosedByServerWithin(kMarginMs, &reply));
    EXPECT_EQ(reply, "");
    EXPECT_FALSE(answered.front().ClosedByServerWithin(100));
    // A connection that ends frees its place for the next client.
    answered.front().Close();
    for (int attempt = 0; attempt < 50 && reply.empty(); ++attempt) {
        RawClient next(server_.server().port());
        next.Send("GET /tb/member/Tags.aspx HTTP/1.1\r\n\r\n");
        next.ClosedByServerWithin(kMarginMs, &reply);
    }
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK", 0), 0u) << reply.substr(0, 100);
}

// A client that has sent its whole request and takes the reply slowly. Its
// small receive buffer keeps the server writing the reply while it reads.
struct SlowReader {
    explicit SlowReader(std::uint16_t port) : client(port, 16384) {}

    RawClient client;
    // The reply's start, up to its head's end at least.
    std::string start;
    size_t taken = 0;

    void TakeAFewKilobytes() {
        const bool headWhole = start.find("\r\n\r\n") != std::string::npos;
        taken += client.TakeSome(4096, headWhole ? nullptr : &start);
    }
    // Takes the rest until the server closes; false when it does not close
    // within `timeoutMs`.
    bool TakeTheRest(DWORD timeoutMs) {
        std::string rest;
        const bool closed = client.ClosedByServerWithin(timeoutMs, &rest);
        taken += rest.size();
        return closed;
    }
    bool TookWholeReply(size_t bodySize) const {
        const size_t headEnd = start.find("\r\n\r\n");
        return headEnd != std::string::npos && taken == headEnd + 4 + bodySize;
    }
};

TEST_F(LoopbackServerTest, ReadersSlowPastTheReplyDeadlineMakeRoomLongestAnsweredFirst) {
    constexpr DWORD kShortReplyDeadlineMs = 500;
    // More than the system buffers for a connection (4 MiB at most), so that
    // every reply is still being written while its reader takes it.
    constexpr size_t kBodySize = 6u << 20;
    server_.server().SetReplyDeadline(kShortReplyDeadlineMs);
    const HttpScriptedResponse largePage = HttpScriptedResponse::Ok(std::string(kBodySize, 'p'));
    for (size_t i = 0; i < LoopbackHttpServer::kConnectionPlaces; ++i) {
        server_.server().Enqueue(largePage);
    }
    std::vector<SlowReader> readers;
    readers.reserve(LoopbackHttpServer::kConnectionPlaces);
    for (size_t i = 0; i < LoopbackHttpServer::kConnectionPlaces; ++i) {
        readers.emplace_back(server_.server().port());
        ASSERT_TRUE(readers.back().client.connected());
    }
    const auto sendRequest = [&](size_t reader) {
        return readers[reader].client.Send("GET /big HTTP/1.1\r\nHost: x\r\n\r\n");
    };
    const auto waitForRequests = [&](size_t count) {
        // Generous, for a busy machine.
        const ULONGLONG end = GetTickCount64() + kMarginMs * 3;
        while (GetTickCount64() < end && server_.server().Requests().size() < count) {
            Sleep(20);
        }
        return server_.server().Requests().size() == count;
    };
    // The second connection is answered first and the first one next, so the
    // one answered longest is not the one that came first.
    ASSERT_TRUE(sendRequest(1));
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(sendRequest(0));
    ASSERT_TRUE(waitForRequests(2));
    for (size_t i = 2; i < readers.size(); ++i) {
        ASSERT_TRUE(sendRequest(i));
    }
    ASSERT_TRUE(waitForRequests(readers.size()));

    // Each takes a few kilobytes now and then, past the deadline of every reply.
    const ULONGLONG readUntil = GetTickCount64() + kShortReplyDeadlineMs * 2;
    while (GetTickCount64() < readUntil) {
        for (SlowReader& reader : readers) {
            reader.TakeAFewKilobytes();
        }
        Sleep(100);
    }
    const DWORD took = TimedTagRequest();
    EXPECT_GT(took, 0u);
    EXPECT_LT(took, kServedWithinMs);

    // The one answered longest was closed before its reply was whole; the one
    // that came first but was answered next was not.
    ASSERT_TRUE(readers[1].TakeTheRest(kMarginMs));
    EXPECT_FALSE(readers[1].TookWholeReply(kBodySize)) << "took " << readers[1].taken;
    ASSERT_TRUE(readers[0].TakeTheRest(kMarginMs));
    EXPECT_TRUE(readers[0].TookWholeReply(kBodySize)) << "took " << readers[0].taken;
}

}  // namespace
}  // namespace vendaxo::service
