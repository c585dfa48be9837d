#pragma once

// A request of the request routine on a thread of its own, so that the side
// that started it decides how to wait: the request routine blocks until the
// reply or the deadline, a window goes on answering its messages meanwhile.
// A request given up on runs on to the end of its current step, on its own
// thread, which alone closes its handles; nothing it would have written
// reaches the caller's variables, and nothing it received stays in the cache.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "web/Charset.h"
#include "web/HttpExchange.h"
#include "web/HttpRequest.h"

namespace vendaxo::web {

class PendingHttpRequest {
public:
    enum class BodyForm { Text, Bytes };

    // Starts the request. The output variables of `options` must live until
    // TakeText or TakeBytes; its cancellation is left to the caller.
    PendingHttpRequest(std::string_view url, const HttpRequestOptions& options, BodyForm form);
    // Gives up a request that has not finished.
    ~PendingHttpRequest();
    PendingHttpRequest(const PendingHttpRequest&) = delete;
    PendingHttpRequest& operator=(const PendingHttpRequest&) = delete;

    // Signalled once the request has finished, well or not, and at once when
    // no thread could be started for it or every request thread's place is taken.
    HANDLE finishedEvent() const;
    // Milliseconds left until the request's whole deadline; 0 once it has passed.
    DWORD RemainingMs() const;

    // From now on the outcome is thrown away; the request's thread stops
    // after the step it is in.
    void GiveUp();

    // The reply as HttpRequest or HttpRequestBytes gives it, with the output
    // variables written, when the request finished well; otherwise empty, the
    // variables untouched, and a request still running given up.
    std::string TakeText();
    Bytes TakeBytes();

private:
    // What the request's thread and this side share.
    struct Shared;

    // The request's thread: the request, then its outcome handed over unless
    // this side has given up on it.
    static void Run(const std::shared_ptr<Shared>& shared, HttpExchangeInput input);

    // The caller's output variables (null: not given).
    struct Outputs {
        std::string* cookies;
        std::string* replyCookies;
        std::string* extraHeaders;
        std::string* location;
        Bytes* postBytes;
        std::string* rawHeaders;
    };

    // The outcome of a request that finished well, once; otherwise nothing,
    // and a request still running is given up on.
    std::optional<HttpExchangeOutput> Collect();
    void WriteOutputs(HttpExchangeOutput& output) const;

    Outputs outputs_;
    ULONGLONG deadline_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace vendaxo::web
