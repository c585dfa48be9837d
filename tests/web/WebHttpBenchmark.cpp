// Fetches a 20 MB body from the loopback server with HttpRequestBytes and with a
// plain WinINet loop of the same 1024-byte reads into a buffer sized in advance,
// and prints both times and their ratio. Then, for each way, a child process of
// this program makes one fetch and reports how far its working set peaked above
// where it stood before: the server's own copies of the body stay in this process.
#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>
#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "base/InternetHandle.h"
#include "base/KernelHandles.h"
#include "service/LoopbackHttpServer.h"
#include "tests/support/ChildProcess.h"
#include "web/HttpRequest.h"

namespace {

using vendaxo::base::UniqueInternetHandle;
using vendaxo::service::HttpScriptedResponse;
using vendaxo::service::LoopbackHttpServer;
using vendaxo::web::Bytes;

constexpr size_t kBodySize = 20 * 1024 * 1024;
constexpr size_t kSmallBodySize = 4096;
constexpr int kRounds = 6;
constexpr char kPeakOption[] = "--peak";

Bytes PlainWinInetFetch(std::uint16_t port, const char* path, size_t expectedSize) {
    const UniqueInternetHandle root(
        InternetOpenA("bench", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    const UniqueInternetHandle connection(InternetConnectA(root.get(), "127.0.0.1", port, nullptr,
                                                           nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    const UniqueInternetHandle request(
        HttpOpenRequestA(connection.get(), "GET", path, "HTTP/1.1", nullptr, nullptr,
                         INTERNET_FLAG_RELOAD | INTERNET_FLAG_NEED_FILE, 0));
    Bytes body(expectedSize);
    if (!HttpSendRequestA(request.get(), nullptr, 0, nullptr, 0)) {
        return {};
    }
    size_t filled = 0;
    for (;;) {
        DWORD read = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<size_t>(1024, body.size() - filled));
        if (wanted == 0 || !InternetReadFile(request.get(), body.data() + filled, wanted, &read) ||
            read == 0) {
            break;
        }
        filled += read;
    }
    body.resize(filled);
    return body;
}

std::string UrlOf(std::uint16_t port, const char* path) {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

// One fetch of `path` the named way ("routine" or "plain"); its size.
size_t Fetch(const std::string& way, std::uint16_t port, const char* path, size_t expectedSize) {
    if (way == "routine") {
        return vendaxo::web::HttpRequestBytes(UrlOf(port, path)).size();
    }
    return PlainWinInetFetch(port, path, expectedSize).size();
}

// Milliseconds one fetch takes; -1 when it got the wrong size.
double TimeOf(const std::function<size_t()>& fetch) {
    const auto start = std::chrono::steady_clock::now();
    const size_t size = fetch();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return size == kBodySize ? elapsed.count() : -1;
}

PROCESS_MEMORY_COUNTERS MemoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters;
}

// The threads of this process.
size_t ThreadCount() {
    const vendaxo::base::UniqueKernelHandle snapshot(
        CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{};
    thread.dwSize = sizeof(thread);
    size_t count = 0;
    for (BOOL more = Thread32First(snapshot.get(), &thread); more;
         more = Thread32Next(snapshot.get(), &thread)) {
        count += thread.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    }
    return count;
}

// Waits, for at most two seconds, until no more threads run than `count`.
void WaitForThreadsDownTo(size_t count) {
    for (int wait = 0; wait < 100 && ThreadCount() > count; ++wait) {
        Sleep(20);
    }
}

// The child's side: a small fetch first, so that WinINet is loaded and set up,
// then the big one; prints the peak working set above the level before it.
// The level is taken once the small fetch's thread has gone, which may be a
// moment after its reply came: else the big fetch's own thread would look free.
int ReportPeakGrowth(const std::string& way, std::uint16_t port) {
    const size_t threads = ThreadCount();
    if (Fetch(way, port, "/small", kSmallBodySize) != kSmallBodySize) {
        return 1;
    }
    WaitForThreadsDownTo(threads);
    const SIZE_T before = MemoryCounters().WorkingSetSize;
    const size_t size = Fetch(way, port, "/big", kBodySize);
    const SIZE_T peak = MemoryCounters().PeakWorkingSetSize;
    if (size != kBodySize) {
        return 1;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(peak > before ? peak - before : 0));
    return 0;
}

// The peak growth over the body size of one fetch the named way; -1 on failure.
double PeakGrowthRatio(const std::string& way, std::uint16_t port) {
    const std::string output = vendaxo::test::OutputOfThisProgram(std::string(kPeakOption) + " " +
                                                                  way + " " + std::to_string(port));
    if (output.empty()) {
        return -1;
    }
    return std::strtod(output.c_str(), nullptr) / static_cast<double>(kBodySize);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kPeakOption) == 0) {
        return ReportPeakGrowth(argv[2], static_cast<std::uint16_t>(std::atoi(argv[3])));
    }
    std::string body(kBodySize, '\0');
    for (size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>('a' + i % 26);
    }
    const std::string smallBody(kSmallBodySize, 's');
    LoopbackHttpServer server;
    if (!server.listening()) {
        std::printf("the loopback server did not start\n");
        return 1;
    }
    server.SetHandler([&](const vendaxo::service::HttpRecordedRequest& request) {
        return HttpScriptedResponse::Ok(request.Target() == "/small" ? smallBody : body);
    });
    const std::uint16_t port = server.port();
    // The two ways take turns, each going first in every other round, so that
    // both see the same state of the machine.
    double routine = 1e300;
    double plain = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const auto timeRoutine = [&] {
            return TimeOf([&] { return Fetch("routine", port, "/big", kBodySize); });
        };
        const auto timePlain = [&] {
            return TimeOf([&] { return Fetch("plain", port, "/big", kBodySize); });
        };
        double routineRound = 0;
        double plainRound = 0;
        if (round % 2 == 0) {
            routineRound = timeRoutine();
            plainRound = timePlain();
        } else {
            plainRound = timePlain();
            routineRound = timeRoutine();
        }
        if (routineRound < 0 || plainRound < 0) {
            std::printf("a fetch returned the wrong number of bytes\n");
            return 1;
        }
        routine = std::min(routine, routineRound);
        plain = std::min(plain, plainRound);
    }
    const double routinePeak = PeakGrowthRatio("routine", port);
    const double plainPeak = PeakGrowthRatio("plain", port);
    if (routinePeak < 0 || plainPeak < 0) {
        std::printf("a child fetch failed\n");
        return 1;
    }
    std::printf("20 MB body, 1024-byte reads, best of %d rounds\n", kRounds);
    std::printf("HttpRequestBytes:   %.1f ms\n", routine);
    std::printf("plain WinINet loop: %.1f ms\n", plain);
    std::printf("time ratio: %.2f (goal at most 1.10)\n", routine / plain);
    std::printf("peak working-set growth / body, HttpRequestBytes:   %.2f (goal at most 1.10)\n",
                routinePeak);
    std::printf("peak working-set growth / body, plain WinINet loop: %.2f\n", plainPeak);
    return 0;
}
