#pragma once

// Lets one thread stop the requests that another thread makes: a request
// waiting for its reply gives up on it as soon as the cancellation comes. The
// request's own thread stops after the step it is in: at the next bytes of the
// reply, or when WinINet's own wait ends, by its deadline at the latest.

#include <windows.h>

#include <atomic>

#include "base/KernelHandles.h"

namespace vendaxo::web {

class RequestCancellation {
public:
    RequestCancellation();
    RequestCancellation(const RequestCancellation&) = delete;
    RequestCancellation& operator=(const RequestCancellation&) = delete;

    // Stops the request in progress, if any; every later request through this
    // object fails before it starts. Callable from any thread, more than once.
    void Cancel();
    bool IsCancelled() const;

    // Signalled by Cancel, for the waits of the request routine.
    HANDLE cancelledEvent() const { return cancelledEvent_.get(); }

private:
    std::atomic<bool> cancelled_{false};
    base::UniqueKernelHandle cancelledEvent_;
};

}  // namespace vendaxo::web
