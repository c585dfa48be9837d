#pragma once

// The WinINet side of one request, run on a thread of its own: it sends the
// request, follows redirects, and reads the reply's head and body within the
// limits. It works on copies of the caller's values only, so a request whose
// caller has given up on it can run on without touching anything of the caller's.

#include <windows.h>

#include <atomic>
#include <optional>
#include <string>

#include "web/CacheTraces.h"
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

// What a request's thread and the side that waits for it share. Only the
// request's thread touches its WinINet handles: WinINet gives a freed handle's
// value to the next handle opened, so a handle closed from another thread
// between a check and a call could be some other request's.
class ExchangeLink {
public:
    // `deadline` is a GetTickCount64 time.
    explicit ExchangeLink(ULONGLONG deadline) : deadline_(deadline) {}
    ExchangeLink(const ExchangeLink&) = delete;
    ExchangeLink& operator=(const ExchangeLink&) = delete;

    // The waiting side gives up: the exchange stops after its current step.
    void Abandon() { abandoned_ = true; }
    // For the request's thread: whether it was given up on or its deadline has passed.
    bool ShouldStop() const { return abandoned_ || GetTickCount64() >= deadline_; }

private:
    const ULONGLONG deadline_;
    std::atomic<bool> abandoned_{false};
};

// The whole request; nothing when it could not be made, failed, ran into a
// limit or was given up on. `traces` receives the cache file of every reply;
// its handles are all closed when it returns.
std::optional<HttpExchangeOutput> RunHttpExchange(HttpExchangeInput input, ExchangeLink& link,
                                                  CacheTraces& traces);

}  // namespace vendaxo::web
