#include "web/RequestCancellation.h"

#include <utility>

namespace vendaxo::web {

void RequestCancellation::Cancel() {
    base::UniqueInternetHandle closing;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        cancelled_ = true;
        closing = std::move(lent_);
    }
    // Closed outside the lock: the routine's TakeBack must never wait for WinINet.
}

bool RequestCancellation::IsCancelled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cancelled_;
}

bool RequestCancellation::Lend(base::UniqueInternetHandle request) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (cancelled_) {
        return false;
    }
    lent_ = std::move(request);
    return true;
}

base::UniqueInternetHandle RequestCancellation::TakeBack() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::move(lent_);
}

}  // namespace vendaxo::web
