#pragma once

#include <windows.h>

#include <functional>

namespace vendaxo::test {

// Dispatches this thread's messages until `done` holds or `timeoutMs` passes.
// Returns whether `done` held.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);

// Dispatches this thread's messages for `durationMs`.
void PumpFor(DWORD durationMs);

}  // namespace vendaxo::test
