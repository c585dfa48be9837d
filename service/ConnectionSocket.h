#pragma once

// One accepted connection of the loopback server. Every wait on it ends at a
// deadline, when the peer closes, or when the server closes the connection, so
// that no client can hold a server thread for longer than the server allows.

// Winsock must come before windows.h.
#include <winsock2.h>

#include <string_view>

#include "base/KernelHandles.h"
#include "base/Socket.h"

namespace vendaxo::service {

class ConnectionSocket {
public:
    // `closeEvent` belongs to the server: once it is set, every wait returns.
    ConnectionSocket(base::UniqueSocket socket, HANDLE closeEvent);
    ConnectionSocket(const ConnectionSocket&) = delete;
    ConnectionSocket& operator=(const ConnectionSocket&) = delete;

    // Whether the connection could be set up for bounded waits.
    bool usable() const { return usable_; }

    // Some bytes, at most `size`; 0 when the peer closed, `deadline` (a
    // GetTickCount64 time) passed, the server closes it or the connection failed.
    size_t Receive(char* buffer, size_t size, ULONGLONG deadline);
    // False when the data could not all be sent: the peer took nothing for
    // `stallTimeoutMs`, the server closes it or the connection failed.
    bool SendAll(std::string_view data, DWORD stallTimeoutMs);
    // Sends nothing and reads nothing until the peer closes, `timeoutMs`
    // passes (INFINITE: never) or the server closes the connection.
    void KeepSilent(DWORD timeoutMs);
    // Waits `ms`; false when the server closes the connection first.
    bool Pause(DWORD ms);
    void ShutdownSending();
    // Closes the connection at once with a reset, not a clean close.
    void Reset();

private:
    // True when a network event came; false at the deadline or the server's close.
    bool WaitForNetworkEvent(ULONGLONG deadline);

    base::UniqueSocket socket_;
    base::UniqueKernelHandle networkEvent_;
    HANDLE closeEvent_;
    bool usable_ = false;
    bool peerClosed_ = false;
};

}  // namespace vendaxo::service
