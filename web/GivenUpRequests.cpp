/*
 * Counts given-up request threads that still run, in one atomic, so a new request can be refused
 * once the limit is reached.
 */
#include "web/GivenUpRequests.h"

#include <atomic>

namespace vendaxo::web {
namespace {

std::atomic<size_t> givenUpRequests{0};

}  // namespace

size_t GivenUpRequestsRunning() {
    return givenUpRequests.load();
}

bool TooManyGivenUpRequests() {
    return GivenUpRequestsRunning() >= kMostGivenUpRequests;
}

void CountGivenUpRequest() {
    ++givenUpRequests;
}

void ForgetGivenUpRequest() {
    --givenUpRequests;
}

}  // namespace vendaxo::web
