#pragma once

#include <windows.h>

#include <wininet.h>

#include "base/UniqueHandle.h"

namespace vendaxo::base {

namespace detail {
inline void CloseInternetHandle(HINTERNET handle) noexcept {
    InternetCloseHandle(handle);
}
}  // namespace detail

// One WinINet handle (root, connection or request).
using UniqueInternetHandle =
    UniqueHandle<NullIsEmptyTraits<HINTERNET, &detail::CloseInternetHandle>>;

}  // namespace vendaxo::base
