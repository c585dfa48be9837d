#pragma once

// Lets one thread abort the requests that another thread makes: the request
// routine lends its request handle here while the request runs, and Cancel
// closes it, which is how a blocking WinINet call is made to return.

#include <mutex>

#include "base/InternetHandle.h"

namespace vendaxo::web {

class RequestCancellation {
public:
    RequestCancellation() = default;
    RequestCancellation(const RequestCancellation&) = delete;
    RequestCancellation& operator=(const RequestCancellation&) = delete;

    // Closes the request in progress, if any; every later request through this
    // object fails before it starts. Callable from any thread, more than once.
    void Cancel();
    bool IsCancelled() const;

    // For the request routine. Lend keeps the request while it runs, or closes it
    // and answers false when the cancellation came first; TakeBack returns it,
    // empty when Cancel has closed it meanwhile.
    bool Lend(base::UniqueInternetHandle request);
    base::UniqueInternetHandle TakeBack();

private:
    mutable std::mutex mutex_;
    bool cancelled_ = false;
    base::UniqueInternetHandle lent_;
};

}  // namespace vendaxo::web
