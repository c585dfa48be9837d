#pragma once

// The threads that run requests, whether their callers still wait for them or
// gave up on them. Nothing interrupts WinINet inside some calls (connecting,
// the TLS handshake, waiting for a reply's head), so a thread given up on
// lives until WinINet's own wait ends. Their number is bounded so that a
// service that keeps them there cannot pile up threads, sockets and memory;
// the bound counts every running thread, since any of them may be given up on
// at any moment.

#include <cstddef>

namespace vendaxo::web {

// While this many request threads run, a new request fails at once.
inline constexpr size_t kMostRequestThreads = 8;

size_t RequestThreadsRunning();

// Takes a place for a new request thread; false while every place is taken.
bool TakeRequestThreadPlace();
// A thread gives its place back as it ends, or when it could not be started.
void ReleaseRequestThreadPlace();

}  // namespace vendaxo::web
