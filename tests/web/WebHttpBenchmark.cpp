// Fetches a 20 MB body from the loopback server with HttpRequestBytes and with a
// plain WinINet loop of the same 1024-byte reads into a buffer sized in advance,
// and prints both times and their ratio.
#include <windows.h>

#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "base/InternetHandle.h"
#include "service/LoopbackHttpServer.h"
#include "web/HttpRequest.h"

namespace {

using vendaxo::base::UniqueInternetHandle;
using vendaxo::service::HttpScriptedResponse;
using vendaxo::service::LoopbackHttpServer;
using vendaxo::web::Bytes;

constexpr size_t kBodySize = 20 * 1024 * 1024;
constexpr int kRounds = 5;

Bytes PlainWinInetFetch(std::uint16_t port, size_t expectedSize) {
    const UniqueInternetHandle root(
        InternetOpenA("bench", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    const UniqueInternetHandle connection(InternetConnectA(root.get(), "127.0.0.1", port, nullptr,
                                                           nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    const UniqueInternetHandle request(
        HttpOpenRequestA(connection.get(), "GET", "/big", "HTTP/1.1", nullptr, nullptr,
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

// Milliseconds one fetch takes; -1 when it got the wrong size.
double TimeOf(const std::function<size_t()>& fetch) {
    const auto start = std::chrono::steady_clock::now();
    const size_t size = fetch();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return size == kBodySize ? elapsed.count() : -1;
}

}  // namespace

int main() {
    std::string body(kBodySize, '\0');
    for (size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>('a' + i % 26);
    }
    LoopbackHttpServer server;
    if (!server.listening()) {
        std::printf("the loopback server did not start\n");
        return 1;
    }
    server.SetHandler([&body](const vendaxo::service::HttpRecordedRequest&) {
        return HttpScriptedResponse::Ok(body);
    });
    const std::string url = server.BaseUrl() + "/big";
    // The two ways take turns, so that both see the same state of the machine.
    double routine = 1e300;
    double plain = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const double routineRound =
            TimeOf([&] { return vendaxo::web::HttpRequestBytes(url).size(); });
        const double plainRound =
            TimeOf([&] { return PlainWinInetFetch(server.port(), kBodySize).size(); });
        if (routineRound < 0 || plainRound < 0) {
            std::printf("a fetch returned the wrong number of bytes\n");
            return 1;
        }
        routine = std::min(routine, routineRound);
        plain = std::min(plain, plainRound);
    }
    std::printf("20 MB body, 1024-byte reads, best of %d rounds\n", kRounds);
    std::printf("HttpRequestBytes:  %.1f ms\n", routine);
    std::printf("plain WinINet loop: %.1f ms\n", plain);
    std::printf("ratio: %.2f\n", routine / plain);
    return 0;
}
