// What a request leaves behind once it has failed or been given up on: its
// thread ends soon after its deadline and closes its connection, its replies
// leave nothing in WinINet's cache, threads that WinINet holds are bounded in
// number, and a reply's claimed length reserves no memory ahead of its bytes.
#include <windows.h>

#include <shlobj.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/KernelHandles.h"
#include "service/LoopbackHttpServer.h"
#include "tests/support/HostileService.h"
#include "tests/support/ImportHook.h"
#include "tests/support/MessagePump.h"
#include "web/HttpRequest.h"
#include "web/RequestCancellation.h"
#include "web/RequestThreads.h"

namespace vendaxo::web {
namespace {

using service::HttpRecordedRequest;
using service::HttpScriptedResponse;
using service::LoopbackHttpServer;
using test::Hostility;

constexpr DWORD kTimeoutMs = 1000;
constexpr DWORD kDeadlineMs = kTimeoutsPerDeadline * kTimeoutMs;
// Room for Wine and a busy machine.
constexpr DWORD kMarginMs = 2000;

bool NoRequestThreadRuns(DWORD withinMs) {
    return test::PumpUntil([] { return RequestThreadsRunning() == 0; }, withinMs);
}

HttpRequestOptions OptionsWithTimeout() {
    HttpRequestOptions options;
    options.timeoutMs = kTimeoutMs;
    return options;
}

TEST(RequestThreads, ATrickledBodyEndsItsThreadAndConnectionSoonAfterTheDeadline) {
    ASSERT_TRUE(NoRequestThreadRuns(kDeadlineMs + kMarginMs));
    LoopbackHttpServer server;
    // A byte every half per-wait limit: no wait runs out, the deadline does.
    test::ActHostile(server, Hostility::Trickle);
    const DWORD start = GetTickCount();
    EXPECT_EQ(HttpRequest(server.BaseUrl() + "/trickle", OptionsWithTimeout()), "");
    EXPECT_TRUE(
        NoRequestThreadRuns(kDeadlineMs + kTimeoutMs + kMarginMs - (GetTickCount() - start)));
    EXPECT_LT(GetTickCount() - start, kDeadlineMs + kTimeoutMs + kMarginMs);

    // Its connection is closed: the server soon serves a request with no other open.
    server.SetHandler(nullptr);
    EXPECT_TRUE(test::PumpUntil(
        [&] {
            HttpRequest(server.BaseUrl() + "/after", OptionsWithTimeout());
            return server.Requests().back().otherOpenConnections == 0;
        },
        kMarginMs));
}

TEST(RequestThreads, WhileEightGivenUpRequestsRunTheNinthFailsAtOnce) {
    ASSERT_TRUE(NoRequestThreadRuns(kDeadlineMs + kMarginMs));
    LoopbackHttpServer healthy;
    healthy.Enqueue(HttpScriptedResponse::Ok("page"));
    {
        // WinINet waits for the head of a silent service until its own timeout,
        // long after each caller's deadline.
        LoopbackHttpServer silent;
        test::ActHostile(silent, Hostility::Silent);
        HttpRequestOptions held;
        held.timeoutMs = 60000;
        held.deadlineMs = 200;
        for (size_t request = 0; request < kMostRequestThreads; ++request) {
            EXPECT_EQ(HttpRequest(silent.BaseUrl() + "/held", held), "");
        }
        EXPECT_EQ(RequestThreadsRunning(), kMostRequestThreads);

        const DWORD start = GetTickCount();
        EXPECT_EQ(HttpRequest(healthy.BaseUrl() + "/page", OptionsWithTimeout()), "");
        EXPECT_LT(GetTickCount() - start, 500u);
        EXPECT_TRUE(healthy.Requests().empty());
    }
    // The silent service has gone and closed its connections: the threads end.
    EXPECT_TRUE(NoRequestThreadRuns(kTimeoutMs + kMarginMs));
    EXPECT_EQ(HttpRequest(healthy.BaseUrl() + "/page", OptionsWithTimeout()), "page");
}

TEST(RequestThreads, RequestsGivenUpAtTheSameMomentStayWithinTheBound) {
    ASSERT_TRUE(NoRequestThreadRuns(kDeadlineMs + kMarginMs));
    constexpr size_t kCallers = kMostRequestThreads + 4;
    {
        LoopbackHttpServer silent;
        test::ActHostile(silent, Hostility::Silent);
        HttpRequestOptions held;
        held.timeoutMs = 60000;
        held.deadlineMs = 1000;
        // Every caller's request is on its way before any is given up on.
        std::vector<std::thread> callers;
        for (size_t caller = 0; caller < kCallers; ++caller) {
            callers.emplace_back([&] { HttpRequest(silent.BaseUrl() + "/held", held); });
        }
        for (std::thread& caller : callers) {
            caller.join();
        }
        EXPECT_LE(RequestThreadsRunning(), kMostRequestThreads);
        EXPECT_LE(silent.Requests().size(), kMostRequestThreads);
    }
    EXPECT_TRUE(NoRequestThreadRuns(kTimeoutMs + kMarginMs));
}

// The largest block the program's own code asked for, of the heap or of
// pages, while the hooks lived.
std::atomic<size_t> largestAllocation{0};

// The allocators the hooks pass on to, known before any hook is in place:
// every thread of the program, the servers' among them, calls through them.
template <typename Function>
Function ExportOf(const char* dll, const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(dll), name)));
}

const auto realMalloc = ExportOf<void*(__cdecl*)(size_t)>("msvcrt.dll", "malloc");
const auto realVirtualAlloc = ExportOf<decltype(&VirtualAlloc)>("kernel32.dll", "VirtualAlloc");

void RecordAllocation(size_t size) {
    size_t largest = largestAllocation.load();
    while (size > largest && !largestAllocation.compare_exchange_weak(largest, size)) {
    }
}

void* __cdecl RecordingMalloc(size_t size) {
    RecordAllocation(size);
    return realMalloc(size);
}

LPVOID WINAPI RecordingVirtualAlloc(LPVOID address, SIZE_T size, DWORD type, DWORD protection) {
    RecordAllocation(size);
    return realVirtualAlloc(address, size, type, protection);
}

TEST(ReplyMemory, AClaimedLengthReservesNothingAheadOfTheBytes) {
    LoopbackHttpServer server;
    // 100 bytes that claim to be 1 GiB, read under the largest body limit:
    // the request fails once the connection closes short of the claim.
    test::ActHostile(server, Hostility::FalseLength);
    HttpRequestOptions options = OptionsWithTimeout();
    options.replyBodyLimit = kMostReplyBodyLimit;
    const test::ImportHook heap("msvcrt.dll", "malloc", reinterpret_cast<void*>(RecordingMalloc));
    const test::ImportHook pages("kernel32.dll", "VirtualAlloc",
                                 reinterpret_cast<void*>(RecordingVirtualAlloc));
    ASSERT_TRUE(realMalloc && realVirtualAlloc && heap.installed() && pages.installed());
    for (const bool asBytes : {false, true}) {
        SCOPED_TRACE(asBytes);
        largestAllocation = 0;
        server.ClearRequests();
        const std::string url = server.BaseUrl() + "/claims";
        const size_t length =
            asBytes ? HttpRequestBytes(url, options).size() : HttpRequest(url, options).size();
        EXPECT_EQ(length, 0u);
        EXPECT_EQ(server.Requests().size(), 1u);
        EXPECT_LE(largestAllocation.load(), size_t{1} << 20);
    }
}

LPVOID WINAPI RefusingVirtualAlloc(LPVOID, SIZE_T, DWORD, DWORD) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

TEST(ReplyMemory, MemoryThatCannotBeHadFailsTheRequestAndNothingElse) {
    LoopbackHttpServer server;
    server.Enqueue(HttpScriptedResponse::Ok("page"));
    {
        const test::ImportHook hook("kernel32.dll", "VirtualAlloc",
                                    reinterpret_cast<void*>(RefusingVirtualAlloc));
        ASSERT_TRUE(hook.installed());
        EXPECT_EQ(HttpRequest(server.BaseUrl() + "/page", OptionsWithTimeout()), "");
    }
    server.Enqueue(HttpScriptedResponse::Ok("page"));
    EXPECT_EQ(HttpRequest(server.BaseUrl() + "/page", OptionsWithTimeout()), "page");
}

TEST(ReplyMemory, ABodyOfManyBlocksArrivesWholeAndInOrder) {
    LoopbackHttpServer server;
    std::string body(5 * (1u << 20) / 2, '\0');
    for (size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>('a' + i % 23);
    }
    for (const bool claimed : {true, false}) {
        SCOPED_TRACE(claimed);
        HttpScriptedResponse response = HttpScriptedResponse::Ok(body);
        response.addContentLength = claimed;
        server.Enqueue(response);
        server.Enqueue(response);
        EXPECT_TRUE(HttpRequest(server.BaseUrl() + "/text") == body);
        const Bytes bytes = HttpRequestBytes(server.BaseUrl() + "/bytes");
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), body.begin(), body.end()));
    }
}

// The cache entries and files that WinINet keeps for the paths of a server's
// port that begin with a stem, whatever the spelling of its host; file names
// begin with the address's last part.
class CacheView {
public:
    explicit CacheView(std::uint16_t port) : portPrefix_(":" + std::to_string(port) + "/") {}

    std::set<std::string> Entries(const std::string& stem) const {
        std::set<std::string> found;
        std::string buffer(16384, '\0');
        auto* entry = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(buffer.data());
        DWORD size = static_cast<DWORD>(buffer.size());
        const HANDLE search = FindFirstUrlCacheEntryA(nullptr, entry, &size);
        if (!search) {
            return found;
        }
        do {
            const std::string url = entry->lpszSourceUrlName;
            if (url.find(portPrefix_ + stem) != std::string::npos) {
                found.insert(url);
            }
            size = static_cast<DWORD>(buffer.size());
        } while (FindNextUrlCacheEntryA(search, entry, &size));
        FindCloseUrlCache(search);
        return found;
    }

    std::set<std::string> Files(const std::string& stem) const {
        char folder[MAX_PATH] = {};
        std::set<std::string> found;
        if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_INTERNET_CACHE, nullptr, 0, folder))) {
            CollectFiles(folder, stem, found);
        }
        return found;
    }

private:
    static void CollectFiles(const std::string& folder, const std::string& stem,
                             std::set<std::string>& found) {
        WIN32_FIND_DATAA data;
        const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &data);
        if (search == INVALID_HANDLE_VALUE) {
            return;
        }
        do {
            const std::string name = data.cFileName;
            if (name == "." || name == "..") {
                continue;
            }
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                CollectFiles(folder + "\\" + name, stem, found);
            } else if (name.rfind(stem, 0) == 0) {
                found.insert(folder + "\\" + name);
            }
        } while (FindNextFileA(search, &data));
        FindClose(search);
    }

    std::string portPrefix_;
};

TEST(ReplyCache, RefusedRepliesLeaveNothingAndAWholeOneIsKept) {
    ASSERT_TRUE(NoRequestThreadRuns(kDeadlineMs + kMarginMs));
    LoopbackHttpServer server;
    const std::string base = server.BaseUrl();
    // WinINet keys its entries with the scheme and host in lower case.
    const std::string otherwiseWritten = "HTTP://LocalHost:" + std::to_string(server.port());
    // Names of their own, so that no earlier run's files count.
    const std::string stem = "leftover" + std::to_string(GetTickCount()) + "-";
    const CacheView cache(server.port());
    const base::UniqueKernelHandle arrived(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    const std::string cutPage(4000, 'c');
    server.SetHandler([&](const HttpRecordedRequest& request) {
        const std::string name = request.Target().substr(1 + stem.size());
        HttpScriptedResponse trickle = HttpScriptedResponse::Ok(std::string(100, 't'));
        trickle.pieceSize = 1;
        trickle.pieceDelayMs = kTimeoutMs / 2;
        if (name == "limit") {
            return HttpScriptedResponse::Ok(std::string((1u << 20) + 1, 'x'));
        }
        if (name == "head") {
            return HttpScriptedResponse::Ok("x", {"X-Long: " + std::string(1u << 20, 'l')});
        }
        if (name == "redirect") {
            return HttpScriptedResponse::Redirect(302, "/" + stem + "limit");
        }
        if (name == "late") {
            Sleep(kTimeoutMs / 2);
            return HttpScriptedResponse::Ok("late");
        }
        if (name == "cut" || name == "cased") {
            HttpScriptedResponse cut =
                HttpScriptedResponse::Ok(cutPage.substr(0, cutPage.size() / 2),
                                         {"Content-Length: " + std::to_string(cutPage.size())});
            cut.addContentLength = false;
            return cut;
        }
        if (name == "stop") {
            SetEvent(arrived.get());
        }
        if (name == "deadline" || name == "stop") {
            return trickle;
        }
        return HttpScriptedResponse::Ok("whole");
    });
    HttpRequestOptions options = OptionsWithTimeout();
    options.replyBodyLimit = 1u << 20;
    HttpRequestOptions late = options;
    late.deadlineMs = kTimeoutMs / 4;
    const struct {
        const char* name;
        const std::string& address;
        const HttpRequestOptions& options;
    } refusals[] = {
        {"limit", base, options},
        {"head", base, options},
        {"redirect", base, options},
        {"deadline", base, options},
        {"late", base, late},
        {"cut", base, options},
        {"cased", otherwiseWritten, options},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        EXPECT_EQ(HttpRequest(refusal.address + "/" + stem + refusal.name, refusal.options), "");
    }
    RequestCancellation stop;
    std::thread stopper([&] {
        WaitForSingleObject(arrived.get(), 10000);
        Sleep(kTimeoutMs);
        stop.Cancel();
    });
    HttpRequestOptions stopped = options;
    stopped.cancellation = &stop;
    EXPECT_EQ(HttpRequest(base + "/" + stem + "stop", stopped), "");
    stopper.join();
    // The threads given up on clean up as they end.
    EXPECT_TRUE(NoRequestThreadRuns(kTimeoutMs + kMarginMs));
    EXPECT_EQ(server.Requests().size(), std::size(refusals) + 2);
    EXPECT_EQ(cache.Entries(stem), std::set<std::string>{});
    EXPECT_EQ(cache.Files(stem), std::set<std::string>{});

    EXPECT_EQ(HttpRequest(base + "/" + stem + "whole", options), "whole");
    EXPECT_EQ(cache.Entries(stem), std::set<std::string>{base + "/" + stem + "whole"});
    EXPECT_EQ(cache.Files(stem).size(), 1u);
}

}  // namespace
}  // namespace vendaxo::web
