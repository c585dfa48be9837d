/*
 * Cancel sets the flag before it signals the manual-reset event, so a waiter woken by the event
 * already sees IsCancelled true.
 */
#include "web/RequestCancellation.h"

namespace vendaxo::web {

RequestCancellation::RequestCancellation()
    : cancelledEvent_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

void RequestCancellation::Cancel() {
    cancelled_ = true;
    SetEvent(cancelledEvent_.get());
}

bool RequestCancellation::IsCancelled() const {
    return cancelled_;
}

}  // namespace vendaxo::web
