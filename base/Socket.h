#pragma once

// The owner of a Winsock socket. A SOCKET is a UINT_PTR; it is named so here,
// and closed in Socket.cpp, so that users of this header need not order their
// includes around winsock2.h.

#include <windows.h>

#include "base/UniqueHandle.h"

namespace vendaxo::base {

namespace detail {
void CloseSocket(UINT_PTR socket) noexcept;
}  // namespace detail

struct SocketTraits {
    using Handle = UINT_PTR;
    // INVALID_SOCKET.
    static constexpr Handle Null() noexcept { return ~Handle(0); }
    static bool IsValid(Handle socket) noexcept { return socket != Null(); }
    static void Free(Handle socket) noexcept { detail::CloseSocket(socket); }
};

using UniqueSocket = UniqueHandle<SocketTraits>;

}  // namespace vendaxo::base
