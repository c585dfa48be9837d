/*
 * Wraps one accepted socket so that every blocking step becomes a wait on two events: the socket's
 * network event and the server's close event. Receive takes an absolute deadline, while SendAll
 * and KeepSilent turn millisecond timeouts into deadlines with DeadlineAfter. WaitForNetworkEvent
 * is the one place that sleeps; it also records an FD_CLOSE from the peer. Later sends and silent
 * waits read that record.
 */
#include "service/ConnectionSocket.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace vendaxo::service {
namespace {

// Stands for "no deadline" and makes WaitForNetworkEvent wait with INFINITE.
constexpr ULONGLONG kNoDeadline = std::numeric_limits<ULONGLONG>::max();
// Pieces are capped at 1 MiB so that a size_t length always fits the int that recv and send take.
constexpr int kLargestPiece = 1 << 20;

ULONGLONG DeadlineAfter(DWORD ms) {
    // INFINITE maps to no deadline rather than to about 49 days from now.
    return ms == INFINITE ? kNoDeadline : GetTickCount64() + ms;
}

}  // namespace

ConnectionSocket::ConnectionSocket(base::UniqueSocket socket, HANDLE closeEvent)
    : socket_(std::move(socket)), closeEvent_(closeEvent) {
    BOOL noDelay = TRUE;
    // Turns off Nagle's algorithm so small replies go out at once; a failure here is ignored.
    setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay),
               sizeof(noDelay));
    // The event makes the socket non-blocking: each call that finds nothing to
    // do waits on the event together with the server's close.
    networkEvent_.reset(WSACreateEvent());
    // Usable only when the event exists and WSAEventSelect succeeded, which also makes the socket
    // non-blocking.
    usable_ = networkEvent_ && WSAEventSelect(socket_.get(), networkEvent_.get(),
                                              FD_READ | FD_WRITE | FD_CLOSE) == 0;
}

bool ConnectionSocket::WaitForNetworkEvent(ULONGLONG deadline) {
    const ULONGLONG now = GetTickCount64();
    // A deadline already passed fails without waiting.
    if (now >= deadline) {
        return false;
    }
    const DWORD timeout =
        deadline == kNoDeadline
            ? INFINITE
            : static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, INFINITE - 1));
    const HANDLE events[] = {networkEvent_.get(), closeEvent_};
    // Only index 0, the network event, counts as success; the close event, a timeout or a failed
    // wait all return false.
    if (WaitForMultipleObjects(2, events, FALSE, timeout) != WAIT_OBJECT_0) {
        return false;
    }
    WSANETWORKEVENTS happened{};
    // Enumerating also resets the network event, so the next wait sleeps until new activity.
    WSAEnumNetworkEvents(socket_.get(), networkEvent_.get(), &happened);
    if (happened.lNetworkEvents & FD_CLOSE) {
        peerClosed_ = true;
    }
    return true;
}

size_t ConnectionSocket::Receive(char* buffer, size_t size, ULONGLONG deadline) {
    const int wanted = static_cast<int>(std::min<size_t>(size, kLargestPiece));
    for (;;) {
        const int received = recv(socket_.get(), buffer, wanted, 0);
        if (received > 0) {
            return static_cast<size_t>(received);
        }
        // A zero return is the peer's orderly close; an error other than WSAEWOULDBLOCK fails at
        // once. The deadline is absolute, so retries never extend it.
        if (received == 0 || WSAGetLastError() != WSAEWOULDBLOCK ||
            !WaitForNetworkEvent(deadline)) {
            return 0;
        }
    }
}

bool ConnectionSocket::SendAll(std::string_view data, DWORD stallTimeoutMs) {
    // The deadline restarts after every piece accepted, so the timeout bounds a stall, not the
    // whole transfer: with 5000 ms, a 3 MiB reply taken a piece every few seconds still succeeds.
    ULONGLONG deadline = DeadlineAfter(stallTimeoutMs);
    while (!data.empty()) {
        const int piece = static_cast<int>(std::min<size_t>(data.size(), kLargestPiece));
        const int sent = send(socket_.get(), data.data(), piece, 0);
        if (sent > 0) {
            data.remove_prefix(static_cast<size_t>(sent));
            deadline = DeadlineAfter(stallTimeoutMs);
        } else if (WSAGetLastError() != WSAEWOULDBLOCK || peerClosed_ ||
                   !WaitForNetworkEvent(deadline)) {
            return false;
        }
    }
    return true;
}

void ConnectionSocket::KeepSilent(DWORD timeoutMs) {
    const ULONGLONG deadline = DeadlineAfter(timeoutMs);
    // Bytes the peer sends meanwhile stay unread, so they wake this wait once.
    while (!peerClosed_ && WaitForNetworkEvent(deadline)) {
    }
}

bool ConnectionSocket::Pause(DWORD ms) {
    // Only a full timeout counts as a pause; a set close event ends it early with false.
    return WaitForSingleObject(closeEvent_, ms) == WAIT_TIMEOUT;
}

void ConnectionSocket::ShutdownSending() {
    // Half-close: the peer sees the end of the stream while this side can still read.
    shutdown(socket_.get(), SD_SEND);
}

void ConnectionSocket::Reset() {
    // A zero linger time makes the close abortive.
    const linger abortive{1, 0};
    setsockopt(socket_.get(), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&abortive),
               sizeof(abortive));
    // Closing now, with the zero linger set, sends the reset.
    socket_.reset();
}

}  // namespace vendaxo::service
