#pragma once

// Request threads whose callers gave up on them and that still run. Nothing
// interrupts WinINet inside some calls (connecting, the TLS handshake, waiting
// for a reply's head), so such a thread lives until WinINet's own wait ends;
// their number is bounded so that a service that keeps them there cannot pile
// up threads, sockets and memory.

#include <cstddef>

namespace vendaxo::web {

// While this many given-up requests run, a new request fails at once.
inline constexpr size_t kMostGivenUpRequests = 8;

size_t GivenUpRequestsRunning();
bool TooManyGivenUpRequests();

// A request thread counts from when its caller gives up on it until it ends.
void CountGivenUpRequest();
void ForgetGivenUpRequest();

}  // namespace vendaxo::web
