#pragma once

// Picture work started on a thread of its own, for a caller that goes on meanwhile.

#include "base/Com.h"

#include <future>
#include <type_traits>
#include <utility>

namespace vendaxo::skin {

// Runs `work` on a new thread with COM initialised there: the picture codecs GDI+ uses
// are COM objects. GDI+ must stay started until the result has been waited for.
template <typename Work>
std::future<std::invoke_result_t<Work>> StartPictureWork(Work work) {
    return std::async(std::launch::async, [work = std::move(work)] {
        const base::ComInitialization com;
        return work();
    });
}

// Waits for work still running and forgets it.
template <typename Result>
void WaitForPictureWork(std::future<Result>& pending) {
    if (pending.valid()) {
        pending.wait();
    }
    pending = {};
}

}  // namespace vendaxo::skin
