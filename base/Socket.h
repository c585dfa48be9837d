#pragma once

// Winsock must come before windows.h.
#include <winsock2.h>

#include "base/UniqueHandle.h"

namespace vendaxo::base {

struct SocketTraits {
    using Handle = SOCKET;
    static constexpr Handle Null() noexcept { return INVALID_SOCKET; }
    static bool IsValid(Handle socket) noexcept { return socket != INVALID_SOCKET; }
    static void Free(Handle socket) noexcept { closesocket(socket); }
};

using UniqueSocket = UniqueHandle<SocketTraits>;

}  // namespace vendaxo::base
