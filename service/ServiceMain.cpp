// vendaxo-service: the local coupon service as a program of its own, for the
// program to talk to on this machine. Listens on 127.0.0.1 only; the port is
// the first argument, else VENDAXO_SERVICE_PORT, else 8710.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/KernelHandles.h"
#include "service/HttpBridge.h"

namespace {

constexpr std::uint16_t kDefaultPort = 8710;

// A port number 1-65535, or 0 when the text is none.
std::uint16_t ParsePort(const char* text) {
    if (!text || !*text) {
        return 0;
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return (*end == '\0' && value >= 1 && value <= 65535) ? static_cast<std::uint16_t>(value) : 0;
}

vendaxo::base::UniqueKernelHandle stopEvent;

BOOL WINAPI OnConsoleControl(DWORD) {
    SetEvent(stopEvent.get());
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    const char* portText = argc > 1 ? argv[1] : std::getenv("VENDAXO_SERVICE_PORT");
    std::uint16_t port = kDefaultPort;
    if (portText && *portText) {
        port = ParsePort(portText);
        if (port == 0) {
            std::fprintf(stderr, "vendaxo-service: not a port number: %s\n", portText);
            return 2;
        }
    }

    vendaxo::service::LocalCouponServer server(port);
    if (!server.listening()) {
        std::fprintf(stderr, "vendaxo-service: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // Runs for as long as the program does: nothing reads the requests back.
    server.server().KeepRequests(false);
    std::printf("vendaxo-service: listening on %s\n", server.BaseUrl().c_str());
    std::fflush(stdout);

    stopEvent.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
    WaitForSingleObject(stopEvent.get(), INFINITE);
    return 0;
}
