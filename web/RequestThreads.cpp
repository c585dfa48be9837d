/*
 * Keeps the number of running request threads in one atomic counter, from which places are taken
 * and given back.
 */
#include "web/RequestThreads.h"

#include <atomic>

namespace vendaxo::web {
namespace {

std::atomic<size_t> requestThreads{0};

}  // namespace

size_t RequestThreadsRunning() {
    return requestThreads.load();
}

bool TakeRequestThreadPlace() {
    size_t running = requestThreads.load();
    // A failed exchange reloads `running`, so the bound is checked again against the newest count.
    do {
        if (running >= kMostRequestThreads) {
            return false;
        }
    } while (!requestThreads.compare_exchange_weak(running, running + 1));
    return true;
}

void ReleaseRequestThreadPlace() {
    --requestThreads;
}

}  // namespace vendaxo::web
