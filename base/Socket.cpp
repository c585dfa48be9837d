// Winsock must come before windows.h, which the header brings in.
#include <winsock2.h>

#include "base/Socket.h"

#include <type_traits>

namespace vendaxo::base {

static_assert(std::is_same_v<SOCKET, SocketTraits::Handle>);
static_assert(INVALID_SOCKET == SocketTraits::Null());

void detail::CloseSocket(UINT_PTR socket) noexcept {
    closesocket(socket);
}

}  // namespace vendaxo::base
