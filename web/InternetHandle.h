#pragma once

#include <windows.h>

#include <wininet.h>

#include "web/UniqueHandle.h"

namespace vendaxo::web {

// Owns one WinINet handle (root, connection or request).
using InternetHandle = UniqueHandle<HINTERNET, &InternetCloseHandle>;

}  // namespace vendaxo::web
