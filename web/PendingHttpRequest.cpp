#include "web/PendingHttpRequest.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "base/KernelHandles.h"
#include "web/CacheTraces.h"
#include "web/HttpExchange.h"
#include "web/RequestThreads.h"
#include "web/TextRules.h"

namespace vendaxo::web {

struct PendingHttpRequest::Shared {
    explicit Shared(ULONGLONG deadline)
        : link(deadline), finished(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

    ExchangeLink link;
    base::UniqueKernelHandle finished;
    std::mutex mutex;
    // Set once this side has taken the outcome or given up: the thread then
    // keeps what it read to itself.
    bool collected = false;
    // From the thread's start until it has cleaned up after itself.
    bool threadRunning = false;
    std::optional<HttpExchangeOutput> output;
};

namespace {

// A charset mark counts in the body when it begins within its first 499 bytes.
constexpr int kUtf8MarkLimit = 500;
constexpr std::string_view kUtf8Mark = "utf-8";

bool SaysUtf8(const std::string& body, const std::string& rawHeaders) {
    // Only a mark that begins before the limit counts, so the scan ends there.
    const size_t scanned = std::min(body.size(), kUtf8MarkLimit - 1 + kUtf8Mark.size() - 1);
    const int mark = FindInText(std::string_view(body).substr(0, scanned), kUtf8Mark);
    if (mark != -1 && mark < kUtf8MarkLimit) {
        return true;
    }
    return ContainsText(rawHeaders, kUtf8Mark, true);
}

ULONGLONG DeadlineOf(const HttpRequestOptions& options) {
    const ULONGLONG timeoutMs =
        options.timeoutMs != 0 ? options.timeoutMs : kDefaultRequestTimeoutMs;
    const ULONGLONG wholeMs =
        options.deadlineMs != 0 ? options.deadlineMs : kTimeoutsPerDeadline * timeoutMs;
    return GetTickCount64() + wholeMs;
}

HttpExchangeInput InputOf(std::string_view url, const HttpRequestOptions& options,
                          PendingHttpRequest::BodyForm form) {
    HttpExchangeInput input;
    input.url = std::string(url);
    input.method = options.method;
    input.postText = options.postText;
    input.cookiesGiven = options.cookies != nullptr;
    input.cookies = options.cookies ? *options.cookies : std::string();
    input.headers = options.extraHeaders ? *options.extraHeaders : std::string();
    input.location = options.location ? *options.location : std::string();
    input.noRedirect = options.noRedirect;
    input.postBytes = options.postBytes ? *options.postBytes : Bytes();
    input.proxy = options.proxy;
    input.timeoutMs = options.timeoutMs != 0 ? options.timeoutMs : kDefaultRequestTimeoutMs;
    input.replyBodyLimit = std::min(options.replyBodyLimit, kMostReplyBodyLimit);
    input.bodyAsText = form == PendingHttpRequest::BodyForm::Text;
    return input;
}

template <typename Value>
void WriteBack(Value* variable, Value& value) {
    if (variable) {
        *variable = std::move(value);
    }
}

}  // namespace

PendingHttpRequest::PendingHttpRequest(std::string_view url, const HttpRequestOptions& options,
                                       BodyForm form)
    : outputs_{options.cookies,  options.replyCookies, options.extraHeaders,
               options.location, options.postBytes,    options.rawHeaders},
      deadline_(DeadlineOf(options)),
      shared_(std::make_shared<Shared>(deadline_)) {
    if (!shared_->finished) {
        return;
    }
    // Every place is taken, most likely by threads that were given up on and
    // still run: this request fails as if the service could not be reached.
    if (!TakeRequestThreadPlace()) {
        SetEvent(shared_->finished.get());
        return;
    }
    shared_->threadRunning = true;
    try {
        // The thread holds the shared part, so a request given up on ends on its own.
        std::thread(Run, shared_, InputOf(url, options, form)).detach();
    } catch (const std::exception&) {
        shared_->threadRunning = false;
        ReleaseRequestThreadPlace();
        SetEvent(shared_->finished.get());
    }
}

void PendingHttpRequest::Run(const std::shared_ptr<Shared>& shared, HttpExchangeInput input) {
    CacheTraces traces;
    std::optional<HttpExchangeOutput> output;
    // No failure, an allocation's among them, leaves the thread: it fails the request.
    try {
        output = RunHttpExchange(std::move(input), shared->link, traces);
    } catch (...) {
        output.reset();
    }
    bool handedOver = false;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (output && !shared->collected) {
            shared->output = std::move(output);
            handedOver = true;
        }
    }
    // A reply nobody takes is not kept in the cache either.
    if (!handedOver) {
        try {
            traces.Remove();
        } catch (...) {
            // Out of memory for a file's name: its file stays, the thread still ends well.
        }
    }
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->threadRunning = false;
    ReleaseRequestThreadPlace();
    SetEvent(shared->finished.get());
}

PendingHttpRequest::~PendingHttpRequest() {
    GiveUp();
}

void PendingHttpRequest::GiveUp() {
    // An outcome nobody took is dropped; a request still running is given up on.
    Collect();
}

HANDLE PendingHttpRequest::finishedEvent() const {
    return shared_->finished.get();
}

DWORD PendingHttpRequest::RemainingMs() const {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline_) {
        return 0;
    }
    return static_cast<DWORD>(std::min<ULONGLONG>(deadline_ - now, INFINITE - 1));
}

std::string PendingHttpRequest::TakeText() {
    std::optional<HttpExchangeOutput> output = Collect();
    if (!output) {
        return {};
    }
    if (SaysUtf8(output->text, output->rawHeaders)) {
        ConvertCharsetInPlace(output->text);
    }
    WriteOutputs(*output);
    std::string text = std::move(output->text);
    // The text ends at its first zero byte.
    text.resize(std::min(text.find('\0'), text.size()));
    return text;
}

Bytes PendingHttpRequest::TakeBytes() {
    std::optional<HttpExchangeOutput> output = Collect();
    if (!output) {
        return {};
    }
    WriteOutputs(*output);
    return std::move(output->bytes);
}

std::optional<HttpExchangeOutput> PendingHttpRequest::Collect() {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    if (shared_->collected) {
        return std::nullopt;
    }
    shared_->collected = true;
    std::optional<HttpExchangeOutput> output = std::move(shared_->output);
    if (!output && shared_->threadRunning) {
        shared_->link.Abandon();
    }
    return output;
}

void PendingHttpRequest::WriteOutputs(HttpExchangeOutput& output) const {
    WriteBack(outputs_.extraHeaders, output.headers);
    WriteBack(outputs_.cookies, output.cookies);
    WriteBack(outputs_.replyCookies, output.replyCookies);
    WriteBack(outputs_.location, output.location);
    WriteBack(outputs_.postBytes, output.postBytes);
    WriteBack(outputs_.rawHeaders, output.rawHeaders);
}

}  // namespace vendaxo::web
