/*
 * Each request runs on its own thread through PendingHttpRequest, and the calling thread blocks
 * here until that thread finishes, the deadline passes or the cancellation is set. Afterwards the
 * reply is taken as text or bytes; the caller's output variables are written only if the request
 * finished well.
 */
#include "web/HttpRequest.h"

#include <wininet.h>

#include "web/PendingHttpRequest.h"
#include "web/RequestCancellation.h"
#include "web/TextRules.h"

namespace vendaxo::web {

const char kDefaultUserAgent[] =
    "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1; Quorl; .NET CLR 2.0.50727; .NET CLR "
    "3.0.04506.648; .NET CLR 3.5.21022)";

namespace {

// A request cancelled before it starts opens no thread and writes none of its outputs.
bool AlreadyCancelled(const HttpRequestOptions& options) {
    return options.cancellation && options.cancellation->IsCancelled();
}

// Blocks until the request has finished or its deadline has passed. A
// cancelled request is given up on, and still waited for: its caller's next
// request never overlaps it.
void WaitForEnd(PendingHttpRequest& pending, const RequestCancellation* cancellation) {
    const HANDLE events[] = {pending.finishedEvent(),
                             cancellation ? cancellation->cancelledEvent() : nullptr};
    // No finished event means no thread was started, so the Take call that follows finds no
    // outcome.
    if (!events[0]) {
        return;
    }
    // With no cancellation event only the finished event is waited on, so the result can never be
    // WAIT_OBJECT_0 + 1. On a timeout, nothing happens here; the Take call gives the request up.
    if (WaitForMultipleObjects(events[1] ? 2 : 1, events, FALSE, pending.RemainingMs()) ==
        WAIT_OBJECT_0 + 1) {
        pending.GiveUp();
        // Once the deadline has passed, RemainingMs is 0 and this wait returns at once.
        WaitForSingleObject(events[0], pending.RemainingMs());
    }
}

}  // namespace

DWORD HttpRequestFlags(std::string_view url, bool cookiesGiven, bool noRedirect) {
    DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NEED_FILE;
    if (cookiesGiven) {
        flags |= INTERNET_FLAG_NO_COOKIES;
    }
    if (noRedirect) {
        flags |= INTERNET_FLAG_NO_AUTO_REDIRECT;
    }
    if (LowerAscii(LeftBytes(url, 5)) == "https") {
        flags |= INTERNET_FLAG_SECURE;
    } else {
        flags |= INTERNET_FLAG_IGNORE_REDIRECT_TO_HTTPS;
    }
    return flags;
}

std::string HttpRequest(std::string_view url, const HttpRequestOptions& options) {
    if (AlreadyCancelled(options)) {
        return {};
    }
    PendingHttpRequest pending(url, options, PendingHttpRequest::BodyForm::Text);
    WaitForEnd(pending, options.cancellation);
    return pending.TakeText();
}

Bytes HttpRequestBytes(std::string_view url, const HttpRequestOptions& options) {
    if (AlreadyCancelled(options)) {
        return {};
    }
    PendingHttpRequest pending(url, options, PendingHttpRequest::BodyForm::Bytes);
    WaitForEnd(pending, options.cancellation);
    return pending.TakeBytes();
}

}  // namespace vendaxo::web
