#pragma once

// The WinINet side of one request, run on a thread of its own: it sends the
// request, follows redirects, and reads the reply's head and body within the
// limits. It works on copies of the caller's values only, so a request whose
// caller has given up on it can run on without touching anything of the caller's.

#include <windows.h>

#include <mutex>
#include <optional>
#include <string>

#include "base/InternetHandle.h"
#include "web/Charset.h"

namespace vendaxo::web {

// The request routine's arguments, as values.
struct HttpExchangeInput {
    std::string url;
    int method = 0;
    std::string postText;
    bool cookiesGiven = false;
    std::string cookies;
    std::string headers;
    // The caller's `location` as it was: it stays when the reply has none.
    std::string location;
    bool noRedirect = false;
    Bytes postBytes;
    std::optional<std::string> proxy;
    DWORD timeoutMs = 0;
    size_t replyBodyLimit = 0;
    // The body is read into `text` rather than `bytes`.
    bool bodyAsText = false;
};

// The reply and every output of the request routine.
struct HttpExchangeOutput {
    std::string text;
    Bytes bytes;
    std::string rawHeaders;
    std::string headers;
    std::string cookies;
    std::string replyCookies;
    std::string location;
    Bytes postBytes;
};

// What a request's thread and the side that waits for it share.
class ExchangeLink {
public:
    // `deadline` is a GetTickCount64 time.
    explicit ExchangeLink(ULONGLONG deadline) : deadline_(deadline) {}
    ExchangeLink(const ExchangeLink&) = delete;
    ExchangeLink& operator=(const ExchangeLink&) = delete;

    // The waiting side gives up: the exchange stops at its next step, and the
    // request handle lent now is closed, which ends a blocking call wherever
    // WinINet allows that.
    void Abandon();

    // For the request's thread: whether it was given up on or its deadline has passed.
    bool ShouldStop() const;
    // Lend keeps the request handle while a call may block on it, or closes it
    // and answers false when the exchange was given up on; TakeBack returns
    // it, empty when Abandon has closed it meanwhile.
    bool Lend(base::UniqueInternetHandle request);
    base::UniqueInternetHandle TakeBack();

private:
    mutable std::mutex mutex_;
    const ULONGLONG deadline_;
    bool abandoned_ = false;
    base::UniqueInternetHandle lent_;
};

// The whole request; nothing when it could not be made, failed, ran into a
// limit or was given up on.
std::optional<HttpExchangeOutput> RunHttpExchange(HttpExchangeInput input, ExchangeLink& link);

}  // namespace vendaxo::web
